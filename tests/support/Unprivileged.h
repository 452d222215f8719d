#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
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

    // True when the tests run as root, so that files can belong to a user other than the one
    // that acts in an Unprivileged scope.
    static bool canDrop() {
#ifdef Q_OS_UNIX
        return ::geteuid() == 0;
#else
        return false;
#endif
    }

#ifdef Q_OS_UNIX
    // Gives a file to the user an Unprivileged scope acts as.
    static bool giveToUser(const QString& path) {
        return ::chown(QFile::encodeName(path).constData(), NobodyUid, NobodyGid) == 0;
    }

    // A folder in which everyone may make files but only a file's owner may delete, rename or
    // replace it, as in /tmp (the sticky bit): a file that root made there before the scope can
    // be neither removed nor replaced in it, while new files can be made beside it.
    static bool shareFolder(const QString& folder) {
        return ::chmod(QFile::encodeName(folder).constData(),
                       S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO) == 0;
    }
#endif

private:
#ifdef Q_OS_UNIX
    static constexpr uid_t NobodyUid = 65534;
    static constexpr gid_t NobodyGid = 65534;
#endif
    bool m_dropped = false;
};

} // namespace torivane::tests
