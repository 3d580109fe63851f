// Entry point: chooses the backend, runs the main loop.
#include <cstdio>

int main() {
    std::puts("Hilalix");
    return 0;
}
