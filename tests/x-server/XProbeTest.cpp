// The probe run as the checks run it, against windows this test makes and marks through Xlib
// itself on an X server with no window manager: each answer read back as the checks read it.

#include <array>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// After the rest: Xlib's macros (None, Bool, Status) break GoogleTest's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

struct Answer {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(fd);
    return text;
}

// Standard error is small, so reading it after all of standard output cannot stall the probe.
Answer probe(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZARVO_X_PROBE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Answer answer;
    answer.out = readAll(out[0]);
    answer.err = readAll(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    answer.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return answer;
}

// Nothing on standard output; the status, and the words on standard error.
void expectRefused(const Answer& answer, int status, const std::string& words) {
    EXPECT_EQ(answer.status, status) << answer.err;
    EXPECT_EQ(answer.out, "");
    EXPECT_NE(answer.err.find(words), std::string::npos) << answer.err;
}

std::string id(Window window) {
    return std::to_string(window);
}

class XProbeTest : public testing::Test {
protected:
    void SetUp() override {
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr) << "cannot open the X display";
        m_root = DefaultRootWindow(m_display);
    }
    void TearDown() override {
        if (m_display != nullptr) {
            // The root outlives this connection; what a test put on it goes with the test.
            XDeleteProperty(m_display, m_root, atom("_NET_CLIENT_LIST_STACKING"));
            XDeleteProperty(m_display, m_root, atom("_NET_SUPPORTING_WM_CHECK"));
            XCloseDisplay(m_display);
        }
    }

    Atom atom(const char* name) { return XInternAtom(m_display, name, False); }

    Window window(Window parent, int x, int y, unsigned width, unsigned height,
                  unsigned border = 0) {
        return XCreateSimpleWindow(m_display, parent, x, y, width, height, border, 0, 0);
    }
    Window shown(const char* caption, int x = 10, int y = 10) {
        const Window made = window(m_root, x, y, 120, 80);
        XStoreName(m_display, made, caption);
        XMapWindow(m_display, made);
        XSync(m_display, False);
        return made;
    }
    void set32(Window on, const char* name, Atom type, const std::vector<long>& values) {
        XChangeProperty(m_display, on, atom(name), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
        XSync(m_display, False);
    }

    // The next event of the kinds on the window, waited for a few seconds at most.
    bool nextEvent(Window on, long mask, XEvent& event) {
        for (int polls = 0; polls < 500; ++polls) {
            if (XCheckWindowEvent(m_display, on, mask, &event)) {
                return true;
            }
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, 10);
        }
        return false;
    }

    Display* m_display = nullptr;
    Window m_root = 0;
};

TEST_F(XProbeTest, FindsTheOneViewableWindowWithExactlyTheCaption) {
    const Window table = shown("Probe table");
    shown("Probe table 2");
    shown("A Probe table");
    const Window hidden = window(m_root, 0, 0, 50, 50);
    XStoreName(m_display, hidden, "Probe table");
    // Mapped, but inside an unmapped parent: not viewable.
    const Window parked = window(m_root, 0, 0, 50, 50);
    const Window inside = window(parked, 0, 0, 50, 50);
    XStoreName(m_display, inside, "Probe table");
    XMapWindow(m_display, inside);
    XSync(m_display, False);

    const Answer found = probe({"find", "Probe table"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, id(table) + "\n");
}

TEST_F(XProbeTest, SaysWhichCaptionItDidNotFind) {
    shown("Probe table");
    expectRefused(probe({"find", "Probe"}), 1, "no viewable window titled 'Probe'");
}

TEST_F(XProbeTest, RefusesACaptionTwoWindowsCarry) {
    shown("Twice");
    shown("Twice");
    expectRefused(probe({"find", "Twice"}), 3, "2 viewable windows are titled 'Twice'");
}

// A window manager's frame, made by hand: a top-level without WM_STATE holding, two levels
// down, the client that has it.
TEST_F(XProbeTest, FollowsFramesToTheClientAndBack) {
    const Window frame = window(m_root, 100, 50, 300, 200, 2);
    const Window holder = window(frame, 0, 16, 300, 184);
    const Window client = window(holder, 5, 4, 290, 176);
    XStoreName(m_display, frame, "Framed frame");
    XStoreName(m_display, client, "Framed");
    set32(client, "WM_STATE", atom("WM_STATE"), {NormalState, 0});
    XMapWindow(m_display, client);
    XMapWindow(m_display, holder);
    XMapWindow(m_display, frame);
    XSync(m_display, False);

    const Answer found = probe({"find", "Framed"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, id(client) + "\n");
    EXPECT_EQ(probe({"find", "Framed frame"}).status, 1);
    // The client area inside the frame's border of 2; the frame with its border.
    EXPECT_EQ(probe({"geometry", id(client)}).out, "107 72 290 176\n");
    EXPECT_EQ(probe({"frame", id(client)}).out, "100 50 304 204\n");
}

TEST_F(XProbeTest, AWindowWithoutAFrameIsItsOwnFrame) {
    const Window alone = shown("Alone", 30, 40);
    EXPECT_EQ(probe({"geometry", id(alone)}).out, "30 40 120 80\n");
    EXPECT_EQ(probe({"frame", id(alone)}).out, "30 40 120 80\n");
}

TEST_F(XProbeTest, MeasuresTheScreen) {
    const int screen = DefaultScreen(m_display);
    EXPECT_EQ(probe({"screen"}).out, "0 0 " + std::to_string(DisplayWidth(m_display, screen)) +
                                         " " + std::to_string(DisplayHeight(m_display, screen)) +
                                         "\n");
}

TEST_F(XProbeTest, NamesAWindowThatIsNotThere) {
    const Window gone = shown("Gone");
    XDestroyWindow(m_display, gone);
    XSync(m_display, False);
    for (const char* command : {"geometry", "frame", "states", "class", "icon"}) {
        SCOPED_TRACE(command);
        expectRefused(probe({command, id(gone)}), 1, "no window " + id(gone));
    }
}

TEST_F(XProbeTest, ReadsTheOwner) {
    const Window table = shown("Table");
    const Window dialog = shown("Dialog");
    EXPECT_EQ(probe({"transient-for", id(dialog)}).status, 1);
    XSetTransientForHint(m_display, dialog, table);
    XSync(m_display, False);
    // Written in hex, as the X tools write ids.
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", dialog);
    const Answer owner = probe({"transient-for", hex});
    EXPECT_EQ(owner.status, 0) << owner.err;
    EXPECT_EQ(owner.out, id(table) + "\n");
}

TEST_F(XProbeTest, NamesTheStates) {
    const Window dialog = shown("Dialog");
    EXPECT_EQ(probe({"states", id(dialog)}).out, "");
    set32(dialog, "_NET_WM_STATE", XA_ATOM,
          {static_cast<long>(atom("_NET_WM_STATE_SKIP_TASKBAR")),
           static_cast<long>(atom("_NET_WM_STATE_SKIP_PAGER"))});
    EXPECT_EQ(probe({"states", id(dialog)}).out,
              "_NET_WM_STATE_SKIP_TASKBAR\n_NET_WM_STATE_SKIP_PAGER\n");
}

TEST_F(XProbeTest, ListsTheStackingBottomFirst) {
    EXPECT_EQ(probe({"stacking"}).status, 1);
    const Window lower = shown("Lower");
    const Window upper = shown("Upper");
    set32(m_root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW,
          {static_cast<long>(lower), static_cast<long>(upper)});
    EXPECT_EQ(probe({"stacking"}).out, id(lower) + "\n" + id(upper) + "\n");
}

TEST_F(XProbeTest, ReadsTheWindowManagersMark) {
    expectRefused(probe({"window-manager"}), 1, "no window manager");
    const Window check = window(m_root, 0, 0, 1, 1);
    set32(m_root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, {static_cast<long>(check)});
    EXPECT_EQ(probe({"window-manager"}).out, id(check) + "\n");
}

TEST_F(XProbeTest, ReadsTheMotifHints) {
    const Window dialog = shown("Dialog");
    expectRefused(probe({"motif-hints", id(dialog)}), 1, "no _MOTIF_WM_HINTS");
    set32(dialog, "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"), {3, 0x24, 0x3a, 0, 0});
    EXPECT_EQ(probe({"motif-hints", id(dialog)}).out, "3 36 58 0 0\n");
}

TEST_F(XProbeTest, ReadsTheSizeLimitsThatAreSet) {
    const Window dialog = shown("Dialog");
    EXPECT_EQ(probe({"size-hints", id(dialog)}).status, 1);
    XSizeHints hints{};
    hints.flags = PMinSize;
    hints.min_width = 300;
    hints.min_height = 200;
    XSetWMNormalHints(m_display, dialog, &hints);
    XSync(m_display, False);
    EXPECT_EQ(probe({"size-hints", id(dialog)}).out, "minimum 300 200\n");
    hints.flags = PMinSize | PMaxSize;
    hints.max_width = 301;
    hints.max_height = 202;
    XSetWMNormalHints(m_display, dialog, &hints);
    XSync(m_display, False);
    EXPECT_EQ(probe({"size-hints", id(dialog)}).out, "minimum 300 200\nmaximum 301 202\n");
}

TEST_F(XProbeTest, WritesEachIconImageOnALine) {
    const Window table = shown("Table");
    set32(table, "_NET_WM_ICON", XA_CARDINAL, {2, 1, 0xff102030L, 0x80ffffffL, 1, 1, 7});
    const Answer icon = probe({"icon", id(table)});
    EXPECT_EQ(icon.status, 0) << icon.err;
    EXPECT_EQ(icon.out, "2 1 4279246896 2164260863\n1 1 7\n");
    // Larger than one request of the old tools' usual size.
    std::vector<long> big = {256, 256};
    big.resize(2 + 256 * 256, 0x01020304L);
    set32(table, "_NET_WM_ICON", XA_CARDINAL, big);
    EXPECT_EQ(probe({"icon", id(table)}).out.size(),
              std::string("256 256").size() + 256 * 256 * std::string(" 16909060").size() + 1);
    set32(table, "_NET_WM_ICON", XA_CARDINAL, {2, 2, 1, 2, 3});
    expectRefused(probe({"icon", id(table)}), 2, "ends inside an image");
}

TEST_F(XProbeTest, ReadsTheClass) {
    const Window table = shown("Table");
    EXPECT_EQ(probe({"class", id(table)}).status, 1);
    XClassHint hint{const_cast<char*>("zarvo"), const_cast<char*>("Zarvo")};
    XSetClassHint(m_display, table, &hint);
    XSync(m_display, False);
    EXPECT_EQ(probe({"class", id(table)}).out, "zarvo\nZarvo\n");
}

TEST_F(XProbeTest, ClicksAtThePointOfTheClientArea) {
    const Window table = shown("Table", 200, 100);
    XSelectInput(m_display, table, ButtonPressMask | ButtonReleaseMask);
    XSync(m_display, False);
    const Answer click = probe({"click-in", id(table), "17", "29"});
    ASSERT_EQ(click.status, 0) << click.err;
    XEvent event{};
    ASSERT_TRUE(nextEvent(table, ButtonPressMask, event));
    EXPECT_EQ(event.xbutton.button, 1U);
    EXPECT_EQ(event.xbutton.x, 17);
    EXPECT_EQ(event.xbutton.y, 29);
    EXPECT_EQ(event.xbutton.x_root, 217);
    EXPECT_EQ(event.xbutton.y_root, 129);
    EXPECT_TRUE(nextEvent(table, ButtonReleaseMask, event));

    ASSERT_EQ(probe({"click", "250", "160"}).status, 0);
    ASSERT_TRUE(nextEvent(table, ButtonPressMask, event));
    EXPECT_EQ(event.xbutton.x, 50);
    EXPECT_EQ(event.xbutton.y, 60);
}

TEST_F(XProbeTest, TapsTheChordsInTurn) {
    const Window table = shown("Table");
    XSelectInput(m_display, table, KeyPressMask | KeyReleaseMask);
    XSetInputFocus(m_display, table, RevertToParent, CurrentTime);
    XSync(m_display, False);
    ASSERT_EQ(probe({"keys", "Shift_L+Tab", "2"}).status, 0);
    const std::vector<std::pair<int, KeySym>> expected = {
        {KeyPress, XK_Shift_L},   {KeyPress, XK_Tab}, {KeyRelease, XK_Tab},
        {KeyRelease, XK_Shift_L}, {KeyPress, XK_2},   {KeyRelease, XK_2}};
    for (const auto& [type, symbol] : expected) {
        XEvent event{};
        ASSERT_TRUE(nextEvent(table, KeyPressMask | KeyReleaseMask, event));
        EXPECT_EQ(event.type, type);
        EXPECT_EQ(XLookupKeysym(&event.xkey, 0), symbol);
    }
}

TEST_F(XProbeTest, WaitsForTheFocusToComeOrSaysItDidNot) {
    const Window table = shown("Table");
    const Window other = shown("Other");
    XSetInputFocus(m_display, other, RevertToParent, CurrentTime);
    XSync(m_display, False);
    expectRefused(probe({"await-focus", id(table)}), 1, "no keyboard focus on window " + id(table));
    XSetInputFocus(m_display, table, RevertToParent, CurrentTime);
    XSync(m_display, False);
    EXPECT_EQ(probe({"await-focus", id(table)}).status, 0);
}

TEST_F(XProbeTest, TypesTextWithShiftWhereTheKeyboardNeedsIt) {
    const Window table = shown("Table");
    XSelectInput(m_display, table, KeyPressMask);
    XSetInputFocus(m_display, table, RevertToParent, CurrentTime);
    XSync(m_display, False);
    const std::string text = "You win $20, Don't Pass! :-(";
    ASSERT_EQ(probe({"type", text}).status, 0);
    std::string typed;
    for (XEvent event{}; typed.size() < text.size() && nextEvent(table, KeyPressMask, event);) {
        char character = 0;
        if (XLookupString(&event.xkey, &character, 1, nullptr, nullptr) == 1) {
            typed += character;
        }
    }
    EXPECT_EQ(typed, text);
    expectRefused(probe({"type", "tab\there"}), 2, "no key types '\t'");
}

TEST_F(XProbeTest, SaysWhichKeyIsNoKey) {
    expectRefused(probe({"keys", "Return", "NoSuchKey"}), 2, "no key NoSuchKey");
}

// What a window manager would be sent: each request reaches the root as a client message about
// the window, the states named by their atoms and the request marked as a pager's.
TEST_F(XProbeTest, SendsTheWindowManagerItsRequests) {
    const Window table = shown("Table");
    XSelectInput(m_display, m_root, SubstructureRedirectMask);
    XSync(m_display, False);
    struct Request {
        std::vector<std::string> arguments;
        const char* type;
        std::vector<long> data;
    };
    const long pager = 2;
    const std::vector<Request> requests = {
        {{"request-state", id(table), "add", "_NET_WM_STATE_FULLSCREEN"},
         "_NET_WM_STATE",
         {1, static_cast<long>(atom("_NET_WM_STATE_FULLSCREEN")), 0, pager}},
        {{"request-state", id(table), "toggle", "_NET_WM_STATE_MAXIMIZED_VERT",
          "_NET_WM_STATE_MAXIMIZED_HORZ"},
         "_NET_WM_STATE",
         {2, static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
          static_cast<long>(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), pager}},
        {{"request-iconic", id(table)}, "WM_CHANGE_STATE", {IconicState}},
        {{"request-active", id(table)}, "_NET_ACTIVE_WINDOW", {pager}},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.arguments.front());
        const Answer sent = probe(request.arguments);
        ASSERT_EQ(sent.status, 0) << sent.err;
        XEvent event{};
        bool received = false;
        for (int polls = 0; polls < 500 && !received; ++polls) {
            received = XCheckTypedWindowEvent(m_display, table, ClientMessage, &event);
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, received ? 0 : 10);
        }
        ASSERT_TRUE(received);
        EXPECT_EQ(event.xclient.message_type, atom(request.type));
        for (std::size_t i = 0; i < request.data.size(); ++i) {
            EXPECT_EQ(event.xclient.data.l[i], request.data[i]) << "item " << i;
        }
    }
    XSelectInput(m_display, m_root, NoEventMask);
    expectRefused(probe({"request-state", id(table), "set", "_NET_WM_STATE_FULLSCREEN"}), 2,
                  "no state change set");
    expectRefused(probe({"request-state", id(table), "add", "A", "B", "C"}), 2,
                  "at most two states");
}

TEST_F(XProbeTest, ReadsTheWindowManagersStateOfTheWindow) {
    const Window table = shown("Table");
    expectRefused(probe({"wm-state", id(table)}), 1, "no WM_STATE");
    for (const auto& [state, name] : std::vector<std::pair<long, std::string>>{
             {NormalState, "normal"}, {IconicState, "iconic"}, {WithdrawnState, "withdrawn"}}) {
        set32(table, "WM_STATE", atom("WM_STATE"), {state, 0});
        EXPECT_EQ(probe({"wm-state", id(table)}).out, name + "\n");
    }
}

TEST_F(XProbeTest, RefusesWhatItDoesNotKnow) {
    expectRefused(probe({}), 2, "usage: zarvo_xprobe COMMAND");
    expectRefused(probe({"measure"}), 2, "usage: zarvo_xprobe COMMAND");
    expectRefused(probe({"find"}), 2, "find: 0 arguments given, 1 wanted");
    expectRefused(probe({"find", "a", "b"}), 2, "find: 2 arguments given, 1 wanted");
    expectRefused(probe({"keys"}), 2, "keys: 0 arguments given, one or more wanted");
    expectRefused(probe({"request-state", "1", "add"}), 2,
                  "request-state: 2 arguments given, 3 or more wanted");
    expectRefused(probe({"geometry", "12x"}), 2, "not a number: 12x");
}

} // namespace
