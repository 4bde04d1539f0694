#pragma once

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

// A full disk for the test's files, without root: while an instance lives, a file that this
// process (or a program it starts meanwhile, which inherits the limit) writes past the
// given size fails with EFBIG ("File too large") instead of raising SIGXFSZ. Only the soft
// limit is lowered, so the destructor can raise it back unprivileged; it also brings back
// the signal's previous handling.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &m_previousAction);
        getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        rlimit lowered = m_previousLimit;
        lowered.rlim_cur = bytes < m_previousLimit.rlim_max ? bytes : m_previousLimit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previousLimit = {};
    struct sigaction m_previousAction = {};
};

// Starts process, when it is started, under a file-size limit of its own, with SIGXFSZ at
// its default handling as a shell under `ulimit -f` leaves it: a program that does not
// ignore the signal is killed by its first write past the limit. This test process keeps
// its own limit and handling.
inline void limitFileSizeOfChild(QProcess &process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit = {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes < limit.rlim_max ? bytes : limit.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}
