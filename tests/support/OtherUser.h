#pragma once
// Acts as another user (nobody) for a while: files and folders of the user
// running the tests are then refused as they would be to a stranger. Only
// possible when the tests run as root; skip the test otherwise.
#include <unistd.h>

namespace testsupport {

inline constexpr uid_t kNobody = 65534;

class AsOtherUser {
public:
    AsOtherUser() : m_active(::geteuid() == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0) {}
    ~AsOtherUser()
    {
        if (m_active) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;

    bool active() const { return m_active; }

private:
    bool m_active;
};

} // namespace testsupport
