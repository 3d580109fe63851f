// Fields an operation changes for its own duration and gives back on every
// path: the values are saved when the guard is made and written back when it
// ends (after an early return or ESC too), or earlier by Restore.
#pragma once
#include <tuple>

namespace hilalix {

template <class... T>
class ScopedRestore {
public:
    explicit ScopedRestore(T&... fields) : fields_(fields...), saved_(fields...) {}
    ~ScopedRestore() {
        if (guarding_) Restore();
    }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

    // Writes the saved values back now; the guard writes them again when it ends.
    void Restore() { fields_ = saved_; }
    // Writes the saved values back now and lets the fields go: what the
    // operation sets afterwards stays.
    void RestoreAndRelease() {
        Restore();
        guarding_ = false;
    }

private:
    std::tuple<T&...> fields_;
    std::tuple<T...> saved_;
    bool guarding_ = true;
};

}  // namespace hilalix
