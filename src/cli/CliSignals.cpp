#include "cli/CliSignals.h"

#include "util/StopToken.h"

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace {

// Only lock-free atomics may be touched from a signal handler.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free
              && std::atomic<StopToken*>::is_always_lock_free);

std::atomic<bool> g_recordOnly{false};
std::atomic<StopToken*> g_stop{nullptr};
std::atomic<int> g_received{0};
std::atomic<bool> g_progressLineShown{false};

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onStopSignal(int signal)
{
    if (!g_recordOnly.load()) {
        if (g_progressLineShown.load()) {
            static constexpr char kEndLine[] = "\r\033[K";
            [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kEndLine, sizeof kEndLine - 1);
        }
        _exit(128 + signal);
    }
    int none = 0;
    if (!g_received.compare_exchange_strong(none, signal))
        return; // a second signal is ignored
    if (StopToken* stop = g_stop.load())
        stop->Request();
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a write or read in progress goes on
    for (const int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

namespace cli_signals {

void EndAtOnce()
{
    g_recordOnly = false;
    setHandler(onStopSignal);
}

void IgnoreClosedPipes()
{
    // A reader gone from standard error or output must not end a run before its
    // renames, nor halfway through them.
    std::signal(SIGPIPE, SIG_IGN);
}

void RecordOnly(StopToken& stop)
{
    g_stop = &stop;
    g_recordOnly = true;
}

void Restore()
{
    setHandler(SIG_DFL);
    g_recordOnly = false;
    g_stop = nullptr;
}

int Received() { return g_received.load(); }

void SetProgressLineShown(bool shown) { g_progressLineShown = shown; }

} // namespace cli_signals
