#include "Services.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <lmcons.h>
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace torivane::platform {

std::optional<QString> SystemLoginName::loginName() {
#ifdef Q_OS_WIN
    wchar_t buffer[UNLEN + 1] = {};
    DWORD size = UNLEN + 1;
    if (!::GetUserNameW(buffer, &size))
        return std::nullopt;
    return QString::fromWCharArray(buffer);
#else
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name)
        return std::nullopt;
    return QString::fromLocal8Bit(found->pw_name);
#endif
}

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

bool runningUnderWine() {
#ifdef Q_OS_WIN
    // Wine's ntdll answers to a name that Windows' does not have.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace torivane::platform
