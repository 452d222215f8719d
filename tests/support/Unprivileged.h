#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace torivane::tests {

// Permission checks do not apply to root, so tests of unwritable folders run their critical
// part as an ordinary user while the scope lasts. Only the user changes, not the group: such
// folders must deny writing to their group as well.
class Unprivileged {
public:
    Unprivileged() {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            m_dropped = ::seteuid(NobodyUid) == 0;
#endif
    }
    ~Unprivileged() {
#ifdef Q_OS_UNIX
        if (m_dropped)
            (void)!::seteuid(0);
#endif
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
#ifdef Q_OS_UNIX
    static constexpr uid_t NobodyUid = 65534;
#endif
    bool m_dropped = false;
};

} // namespace torivane::tests
