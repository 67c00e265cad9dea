#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

// A frame request (_NET_REQUEST_FRAME_EXTENTS) for a window that is made but not mapped, and the
// window manager's answer waited for as it comes: the toolkit's own connection hands its events
// to the toolkit's reader thread, so the answer is watched for on a connection of this one's own
// to the same server, opened once a run.
class FrameRequest {
public:
    // Sends the request for `window`, made on the toolkit's `connection`.
    FrameRequest(xcb_connection_t* connection, xcb_window_t window);
    // Stops watching the window.
    ~FrameRequest();
    FrameRequest(const FrameRequest&) = delete;
    FrameRequest& operator=(const FrameRequest&) = delete;

    // The frame the manager set on the window (_NET_FRAME_EXTENTS: left, right, top, bottom, in
    // device pixels) once it does; none where it has not by `deadline`.
    std::optional<std::array<uint32_t, 4>> answer(std::chrono::steady_clock::time_point deadline);

private:
    xcb_connection_t* m_watch;
    xcb_window_t m_window;
    xcb_atom_t m_extents;
};
