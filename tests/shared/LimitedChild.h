#pragma once

// Runs a piece of a test in a child process under a real resource limit, so that the
// limit bites the code under test and nothing of the test runner.

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace LimitedChild {

/// The child's exit code when the limit could not be set up or did not hold.
constexpr int kNoLimit = 77;
/// The child's exit code when the body raised.
constexpr int kRaised = 78;

/// Forks, runs setup and then body in the child and gives body's exit code; kNoLimit
/// when setup fails, -1 when the child did not end of its own.
inline int Run(const std::function<bool()>& setup, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        int code = kNoLimit;
        try {
            if (setup())
                code = body();
        } catch (...) {
            code = kRaised;
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

/// No new thread can start in the child: its user may run no more processes. Root
/// is exempt from that limit, so a root child first becomes nobody.
inline int RunWithoutNewThreads(const std::function<int()>& body)
{
    return Run(
        [] {
            constexpr uid_t kNobody = 65534;
            if (geteuid() == 0
                && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0
                    || setresuid(kNobody, kNobody, kNobody) != 0))
                return false;
            const rlimit none = {0, 0};
            if (setrlimit(RLIMIT_NPROC, &none) != 0)
                return false;
            try {
                std::thread([] {}).join();
                return false; // the limit does not hold here
            } catch (const std::exception&) {
                return true;
            }
        },
        body);
}

/// The child may open exactly `free` more file descriptors: the limit is set low and
/// every number below it that is still free is taken up, but for `free` of them.
inline int RunWithFreeDescriptors(int free, const std::function<int()>& body)
{
    return Run(
        [free] {
            constexpr rlim_t kLimit = 64;
            const rlimit low = {kLimit, kLimit};
            if (setrlimit(RLIMIT_NOFILE, &low) != 0)
                return false;
            std::vector<int> taken;
            for (int fd = open("/", O_RDONLY | O_CLOEXEC); fd >= 0; fd = open("/", O_RDONLY | O_CLOEXEC))
                taken.push_back(fd);
            if (int(taken.size()) < free)
                return false;
            for (int i = 0; i < free; ++i) {
                close(taken.back());
                taken.pop_back();
            }
            return true;
        },
        body);
}

} // namespace LimitedChild
