#include "ui/platform/RunningMark.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace {

// The folder of the running executable, in lower case with forward slashes: a kernel object's
// name holds no backslash, and Windows' paths ignore case.
std::wstring programFolderForName() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    path.erase(std::min(path.rfind(L'\\'), path.size()));
    CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return path;
}

} // namespace

// A mutex named after the app id and the program's folder, in the session's namespace, where the
// installer runs too: the installer looks for the copy in the folders it will change, so a copy
// run from elsewhere, a portable one, holds up no install. Its handle is never closed: the mutex
// goes when the process ends, however it ends.
void markProgramRunning(const char* appId) {
    const std::string id(appId);
    const std::wstring name = std::wstring(id.begin(), id.end()) + L":" + programFolderForName();
    CreateMutexW(nullptr, FALSE, name.c_str());
}
