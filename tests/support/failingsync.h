#pragma once

#include "files/safewrite.h"

#include <cerrno>

// A disk that refuses the sync before the rename, as a network or thin-provisioned volume
// may after taking every write: while an instance lives, the save routine's sync fails with
// the given error (EIO unless told otherwise). The destructor puts the real sync back.
class FailingSync
{
public:
    explicit FailingSync(int error = EIO)
    {
        s_error = error;
        m_previous = SafeWrite::replaceSyncCall(&failingSync);
    }
    ~FailingSync() { SafeWrite::replaceSyncCall(m_previous); }
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;

private:
    static int failingSync(int)
    {
        errno = s_error;
        return -1;
    }

    static inline int s_error = EIO;
    SafeWrite::SyncCall m_previous = nullptr;
};
