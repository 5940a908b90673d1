#include "util/Processes.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kReadSize = 16384;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Where the started program's standard streams go; -1 means /dev/null.
struct StandardStreams
{
    int output = -1;
    int error = -1;
};

/// Owns the attributes and file actions of one spawn.
class SpawnSetup
{
public:
    SpawnSetup()
    {
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_init(&m_actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

enum class Session { OwnGroup, OwnSession };

// Starts the program found by the first word on PATH with a clean signal state, the given
// standard streams and no other descriptor of ours. -1 when it cannot be started.
pid_t spawnProgram(const QList<QByteArray>& arguments, StandardStreams streams, Session session)
{
    if (arguments.isEmpty())
        return -1;
    std::vector<char*> argv;
    for (const QByteArray& word : arguments)
        argv.push_back(const_cast<char*>(word.constData()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&setup.m_attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&setup.m_attributes, &signals);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (session == Session::OwnSession) {
        flags |= POSIX_SPAWN_SETSID;
    } else {
        flags |= POSIX_SPAWN_SETPGROUP; // a group of its own, so that a cancel reaches its children
        posix_spawnattr_setpgroup(&setup.m_attributes, 0);
    }
    posix_spawnattr_setflags(&setup.m_attributes, flags);

    posix_spawn_file_actions_addopen(&setup.m_actions, 0, "/dev/null", O_RDONLY, 0);
    if (streams.output >= 0)
        posix_spawn_file_actions_adddup2(&setup.m_actions, streams.output, 1);
    else
        posix_spawn_file_actions_addopen(&setup.m_actions, 1, "/dev/null", O_WRONLY, 0);
    if (streams.error >= 0)
        posix_spawn_file_actions_adddup2(&setup.m_actions, streams.error, 2);
    else
        posix_spawn_file_actions_addopen(&setup.m_actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&setup.m_actions, 3);

    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &setup.m_actions, &setup.m_attributes, argv.data(), environ) != 0)
        return -1;
    return pid;
}

constexpr int kCancelPollMs = 50;

bool stopped(const StopToken* stop) { return stop && stop->Requested(); }

int openProcessFd(pid_t pid)
{
    // Called directly: the C library header of this release lacks C linkage for C++.
    return int(syscall(SYS_pidfd_open, pid, 0));
}

// Waits until the program has ended or the stop token is pressed; then the program and the
// rest of its process group are killed. Reaping is left to waitForExitCode.
void waitOrCancel(pid_t pid, const StopToken* stop)
{
    if (!stop)
        return;
    const int processFd = openProcessFd(pid);
    if (processFd < 0)
        return;
    pollfd watched{processFd, POLLIN, 0};
    while (!stopped(stop)) {
        const int ready = poll(&watched, 1, kCancelPollMs);
        if (ready > 0 || (ready < 0 && errno != EINTR))
            break;
    }
    if (stopped(stop))
        kill(-pid, SIGKILL);
    close(processFd);
}

std::uint32_t waitForExitCode(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return kProgramNotStarted;
    }
    if (WIFEXITED(status))
        return std::uint32_t(WEXITSTATUS(status));
    return std::uint32_t(128 + WTERMSIG(status));
}

// Appends what one read gave, up to its first zero byte. False at the end of the stream
// or when nothing is waiting on a non-blocking pipe.
bool readChunk(int fd, QByteArray& output)
{
    char buffer[kReadSize];
    ssize_t count;
    do {
        count = read(fd, buffer, sizeof buffer);
    } while (count < 0 && errno == EINTR);
    if (count <= 0)
        return false;
    output.append(buffer, qstrnlen(buffer, uint(count)));
    return true;
}

// Reads the pipe until the program has ended and what it left in the pipe is read, or until
// the pipe closes. A descendant that inherited the pipe may keep it open long after.
void collectOutput(int pipeFd, pid_t pid, QByteArray& output, const StopToken* stop)
{
    const int processFd = openProcessFd(pid);
    if (processFd < 0) {
        while (readChunk(pipeFd, output)) {
        }
        return;
    }
    pollfd watched[2] = {{pipeFd, POLLIN, 0}, {processFd, POLLIN, 0}};
    for (;;) {
        const int ready = poll(watched, 2, stop ? kCancelPollMs : -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (stopped(stop)) {
            kill(-pid, SIGKILL);
            break;
        }
        if (ready == 0)
            continue;
        if (watched[0].revents != 0) {
            if (!readChunk(pipeFd, output))
                break;
            continue;
        }
        if (watched[1].revents != 0) {
            fcntl(pipeFd, F_SETFL, fcntl(pipeFd, F_GETFL) | O_NONBLOCK);
            while (readChunk(pipeFd, output)) {
            }
            break;
        }
    }
    close(processFd);
}

} // namespace

std::optional<QList<QByteArray>> SplitCommandWords(const QByteArray& commandLine)
{
    QList<QByteArray> words;
    QByteArray word;
    bool inWord = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (isBlank(c)) {
            if (inWord)
                words.append(std::exchange(word, QByteArray()));
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (++i < commandLine.size() && commandLine[i] != '\n')
                word.append(commandLine[i]);
        } else if (c == '\'') {
            const qsizetype end = commandLine.indexOf('\'', i + 1);
            if (end < 0)
                return std::nullopt;
            word.append(commandLine.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= commandLine.size())
                    return std::nullopt;
                const char q = commandLine[i];
                if (q == '"')
                    break;
                if (q == '\\' && i + 1 < commandLine.size()
                    && QByteArrayView("$`\"\\\n").contains(commandLine[i + 1])) {
                    if (commandLine[++i] != '\n')
                        word.append(commandLine[i]);
                } else {
                    word.append(q);
                }
            }
        } else {
            word.append(c);
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

std::uint32_t ExecuteProgram(const QByteArray& command, bool waitForProgram, const StopToken* stop)
{
    const std::optional<QList<QByteArray>> words = SplitCommandWords(command);
    return words ? RunProgram(*words, waitForProgram, stop) : kProgramNotStarted;
}

std::uint32_t RunProgram(const QList<QByteArray>& arguments, bool waitForProgram, const StopToken* stop)
{
    const pid_t pid = spawnProgram(arguments, {}, Session::OwnSession);
    if (pid < 0)
        return kProgramNotStarted;
    if (waitForProgram) {
        waitOrCancel(pid, stop);
        return waitForExitCode(pid);
    }
    // Nobody else reaps it, and it must not linger as a zombie of ours.
    std::thread([pid] { waitForExitCode(pid); }).detach();
    return 0;
}

std::uint32_t ExecConsoleApp(const QByteArray& commandLine, QByteArray& output, const StopToken* stop)
{
    output.clear();
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return kProgramNotStarted;
    const std::optional<QList<QByteArray>> words = SplitCommandWords(commandLine);
    const pid_t pid = words ? spawnProgram(*words, {pipeFds[1], pipeFds[1]}, Session::OwnGroup) : -1;
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return kProgramNotStarted;
    }
    collectOutput(pipeFds[0], pid, output, stop);
    close(pipeFds[0]);
    return waitForExitCode(pid);
}
