#pragma once

// A disk that fills up, for the tests of what a write does when it fails half-way: while a
// FullDisk lives, this process cannot make any file larger than the given size (the file-size
// limit of the system, which binds root too, so it needs no mount). A write past it fails with
// EFBIG as a write to a full disk fails with ENOSPC: the file keeps what was written before.
// The signal the system sends on such a write is ignored, as a full disk sends none.

#include <csignal>
#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(rlim_t room)
    {
        m_valid = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = room;
        m_valid = m_valid && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isValid() const { return m_valid; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_valid = false;
};
