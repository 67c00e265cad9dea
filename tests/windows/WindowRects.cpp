// Prints how Windows itself sees a shown top-level window of the given title, in physical
// pixels: its window rectangle, the bounds of the frame the compositor draws (where there is
// one to ask), and its monitor's rectangle and work area, one line each, and the DPI the window
// is drawn at. It waits up to
// SECONDS for the window, so that it catches one that shows only briefly.
//   zarvo_window_rects SECONDS TITLE   exits 1 where no such window shows, 2 where two do
#include <cstdio>
#include <cwchar>
#include <dwmapi.h>
#include <shellapi.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct Search {
    std::wstring title;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    if (IsWindowVisible(window) == FALSE) {
        return TRUE;
    }
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<size_t>(length) + 1, L'\0');
    title.resize(static_cast<size_t>(GetWindowTextW(window, title.data(), length + 1)));
    if (title == search.title) {
        search.found.push_back(window);
    }
    return TRUE;
}

void print(const char* name, const RECT& rect) {
    std::printf("%s %ld %ld %ld %ld\n", name, rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

int main() {
    // Unaware of DPI, the probe would be told coordinates scaled to 96 DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) {
        std::fprintf(stderr, "usage: zarvo_window_rects SECONDS TITLE\n");
        return 3;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000 * std::wcstoull(arguments[1], nullptr, 10);
    Search search{arguments[2], {}};
    LocalFree(arguments);
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    while (search.found.empty() && GetTickCount64() < deadline) {
        Sleep(10);
        EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    }
    if (search.found.size() != 1) {
        std::fprintf(stderr, "%zu windows shown with that title\n", search.found.size());
        return search.found.empty() ? 1 : 2;
    }
    HWND window = search.found.front();
    RECT rect{};
    GetWindowRect(window, &rect);
    print("window", rect);
    RECT bounds{};
    if (SUCCEEDED(
            DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds))) {
        print("frame", bounds);
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    print("monitor", monitor.rcMonitor);
    print("work", monitor.rcWork);
    std::printf("dpi %u\n", GetDpiForWindow(window));
    return 0;
}
