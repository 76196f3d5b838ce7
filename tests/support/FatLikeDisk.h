#pragma once
// A disk that refuses what FAT and exFAT (USB sticks, memory cards) refuse:
// while a FatLikeDisk lives, a second link to a file fails with EPERM and a
// file cannot be opened without a name (EOPNOTSUPP), for every replacement of
// this process. refusedLinks counts the links asked for meanwhile.
#include "platform/data/FileReplacement.h"

#include <atomic>
#include <cerrno>

namespace testsupport {

class FatLikeDisk {
public:
    FatLikeDisk() : m_previous(platform::SetLinkingCalls({&refuseLink, &refuseNameless})) { refusedLinks = 0; }
    ~FatLikeDisk() { platform::SetLinkingCalls(m_previous); }
    FatLikeDisk(const FatLikeDisk&) = delete;
    FatLikeDisk& operator=(const FatLikeDisk&) = delete;

    static inline std::atomic<int> refusedLinks = 0;

private:
    static int refuseLink(int, const char*, int, const char*, int)
    {
        ++refusedLinks;
        errno = EPERM;
        return -1;
    }
    static int refuseNameless(int, unsigned)
    {
        errno = EOPNOTSUPP;
        return -1;
    }

    platform::LinkingCalls m_previous;
};

} // namespace testsupport
