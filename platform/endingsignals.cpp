#include "platform/endingsignals.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// The handler may run on any of the tool's threads while the main thread waits in QProcess,
// so it only reads lock-free atomics and a fixed buffer, and makes only async-signal-safe
// calls.

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

pid_t toolPid = 0;

std::atomic<pid_t> runningGroup{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// The folder's path belongs to whoever moved folderState away from Empty: a registration
// writes it while Writing, and the handler claims it for good, reading it only when it was
// Set. So it is never read while written, nor written again once claimed.
enum FolderState : int
{
    Empty,
    Writing,
    Set,
    Claimed
};
std::atomic<int> folderState{Empty};
static_assert(std::atomic<int>::is_always_lock_free);
char folderPath[PATH_MAX];

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Unlinks the entries of the folder (files), reading them with the raw system call.
void removeEntries(const char *path)
{
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    alignas(dirent64) char entries[4096];
    long size = 0;
    while ((size = ::syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0) {
        for (long at = 0; at < size;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(entries + at);
            if (!isDotOrDotDot(entry->d_name))
                ::unlinkat(folder, entry->d_name, 0);
            at += entry->d_reclen;
        }
    }
    ::close(folder);
}

void endOnSignal(int signal)
{
    // A child between fork and exec has this handler too (exec resets it): only the tool
    // itself ends the group and removes the folder.
    if (::getpid() == toolPid) {
        if (const pid_t group = runningGroup.load(); group > 0) {
            ::kill(-group, SIGKILL);
            // The program (the group's leader) gone, it writes no more into the folder. With
            // WNOWAIT it stays for QProcess to collect; ECHILD when QProcess already has.
            siginfo_t info;
            while (::waitid(P_PID, id_t(group), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
            }
        }
        if (folderState.exchange(Claimed) == Set) {
            removeEntries(folderPath);
            ::rmdir(folderPath);
        }
    }
    // The signal, blocked while its handler runs, ends the tool as soon as the handler returns.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
}

} // namespace

void catchEndingSignals()
{
    toolPid = ::getpid();
    struct sigaction action = {};
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : EndingSignals) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

GroupEndedOnSignal::GroupEndedOnSignal(pid_t group)
{
    runningGroup.store(group);
}

GroupEndedOnSignal::~GroupEndedOnSignal()
{
    runningGroup.store(0);
}

FolderRemovedOnSignal::FolderRemovedOnSignal(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    int empty = Empty;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof folderPath) ||
        !folderState.compare_exchange_strong(empty, Writing))
        return;
    std::memcpy(folderPath, path.constData(), size_t(path.size()) + 1);
    int writing = Writing;
    m_registered = folderState.compare_exchange_strong(writing, Set);
}

FolderRemovedOnSignal::~FolderRemovedOnSignal()
{
    int set = Set;
    if (m_registered)
        folderState.compare_exchange_strong(set, Empty);
}
