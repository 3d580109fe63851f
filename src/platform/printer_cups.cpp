/*
 * Prints by feeding bytes to an lp child process and asks lpstat whether the queue can take them.
 * The first Write starts lp through StartJob, later ones go into the same pipe by way of stream_,
 * and EndJob closes the pipe and collects the exit code. job_ holds the child's pid, or -1 between
 * jobs; while it is set, Ready answers true without running lpstat.
 */
#include "platform/printer_cups.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace hilalix {

namespace {

// The environment with LC_ALL=C, so lpstat answers in English.
std::vector<std::string> PlainLocaleEnvironment() {
    std::vector<std::string> env;
    // An LC_ALL already present is left out, since with two entries of one name it is not certain
    // which the child would use.
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.emplace_back(*e);
    env.emplace_back("LC_ALL=C");
    return env;
}

// The pointers lead into the given strings, so these must stay alive and unchanged until the spawn
// is done; the closing null marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Starts program with args; its stdin is stdinFd (or /dev/null), its stdout
// goes to stdoutFd (or /dev/null), stderr always to /dev/null. -1 on failure.
// posix_spawnp rather than fork: the window backend runs threads, and a
// forked child of a threaded process may only call async-signal-safe
// functions before exec.
pid_t Spawn(std::vector<std::string> args, int stdinFd, int stdoutFd, int closeInChild) {
    std::vector<std::string> env = PlainLocaleEnvironment();
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) return -1;
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) {
        ::close(devNull);
        return -1;
    }
    if (closeInChild >= 0) ::posix_spawn_file_actions_addclose(&actions, closeInChild);
    ::posix_spawn_file_actions_adddup2(&actions, stdinFd >= 0 ? stdinFd : devNull, 0);
    ::posix_spawn_file_actions_adddup2(&actions, stdoutFd >= 0 ? stdoutFd : devNull, 1);
    ::posix_spawn_file_actions_adddup2(&actions, devNull, 2);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(devNull);
    return pid;
}

int WaitExitCode(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool IsValidQueueName(const std::string& queue) {
    if (queue.empty() || queue.size() > 127 || queue.front() == '-') return false;
    for (unsigned char c : queue)
        if (c <= ' ' || c >= 127 || c == '/' || c == '#' || c == '\\') return false;
    return true;
}

bool CupsPrinter::Ready() {
    if (job_ >= 0) return true;  // a job is under way
    // reason_ is set ahead of each step that can fail, so an early return already carries its
    // explanation.
    reason_ = "not a valid queue name";
    if (!IsValidQueueName(queue_)) return false;
    reason_ = "lpstat cannot be run";
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return false;
    const pid_t pid = Spawn({lpstat_, "-p", queue_}, -1, out[1], out[0]);
    ::close(out[1]);
    std::string text;
    if (pid > 0) {
        char buf[512];
        // Reads to end of file before waiting: lpstat could block on a full pipe if its output
        // were not drained. The end only comes because the parent has closed its own copy of
        // out[1].
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            text.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(out[0]);
    if (pid <= 0) return false;
    const int code = WaitExitCode(pid);
    if (code != 0) {
        reason_ = code == 127 ? "lpstat cannot be run" : "not known to lpstat";
        return false;
    }
    if (text.find("disabled") != std::string::npos) {
        reason_ = "disabled";
        return false;
    }
    reason_ = "not reported enabled by lpstat";
    return text.find("enabled") != std::string::npos;
}

bool CupsPrinter::StartJob() {
    if (job_ >= 0) return true;
    if (!IsValidQueueName(queue_)) return false;
    int in[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return false;
    // in[0] is closed in the parent afterwards, so that if lp dies the pipe has no reader and a
    // write fails with EPIPE.
    job_ = Spawn({lp_, "-d", queue_, "-o", "raw"}, in[0], -1, in[1]);
    ::close(in[0]);
    if (job_ <= 0) {
        ::close(in[1]);
        job_ = -1;
        return false;
    }
    stream_.Attach(in[1]);
    return true;
}

bool CupsPrinter::Write(std::uint8_t byte) { return StartJob() && stream_.Put(byte); }

bool CupsPrinter::EndJob() {
    if (job_ < 0) return true;
    const bool sent = stream_.Flush();
    stream_.Close();  // end of input: lp submits the job
    // lp reads until its input ends, so waiting before the close would never return.
    const int code = WaitExitCode(job_);
    job_ = -1;
    return sent && code == 0;
}

}  // namespace hilalix
