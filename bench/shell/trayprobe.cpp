// trayprobe: starts a program and says how long it took until its icon was
// docked in an XEmbed tray (trayer's panel), in milliseconds.
//
//   trayprobe [--timeout SECONDS] [--log FILE] -- PROGRAM ARGS...
//
// Prints "<pid> <milliseconds>" and leaves the program running, its output
// going to FILE (default /dev/null) so that the probe's own output ends when
// the probe does; exits 1 when
// the icon does not dock in time (the program is then killed). An icon counts
// as docked when a viewable window carrying the program's _NET_WM_PID sits
// inside the tray's panel window.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

std::vector<xcb_window_t> children(xcb_connection_t* c, xcb_window_t w) {
    std::vector<xcb_window_t> out;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!r)
        return out;
    const xcb_window_t* kids = xcb_query_tree_children(r);
    out.assign(kids, kids + xcb_query_tree_children_length(r));
    std::free(r);
    return out;
}

// The instance part of WM_CLASS.
std::string instanceName(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
    std::string name;
    if (r && xcb_get_property_value_length(r) > 0)
        name = static_cast<const char*>(xcb_get_property_value(r));
    std::free(r);
    return name;
}

long windowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = -1;
    if (r && xcb_get_property_value_length(r) == 4)
        pid = *static_cast<const uint32_t*>(xcb_get_property_value(r));
    std::free(r);
    return pid;
}

bool viewable(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return v;
}

// A viewable window of pid anywhere under w.
bool holds(xcb_connection_t* c, xcb_window_t w, pid_t pid, xcb_atom_t pidAtom, int depth) {
    for (xcb_window_t kid : children(c, w)) {
        if (windowPid(c, kid, pidAtom) == pid && viewable(c, kid))
            return true;
        if (depth > 0 && holds(c, kid, pid, pidAtom, depth - 1))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    double timeout = 20;
    const char* log = "/dev/null";
    int first = 1;
    while (first < argc && std::strcmp(argv[first], "--") != 0) {
        if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc)
            timeout = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--log") == 0 && first + 1 < argc)
            log = argv[++first];
        ++first;
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: trayprobe [--timeout SECONDS] -- PROGRAM ARGS...\n");
        return 2;
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "trayprobe: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    xcb_window_t panel = XCB_NONE;
    for (xcb_window_t w : children(c, root))
        if (instanceName(c, w) == "panel")
            panel = w;
    if (panel == XCB_NONE) {
        std::fprintf(stderr, "trayprobe: no trayer panel on this display\n");
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        execvp(argv[first + 1], argv + first + 1);
        std::perror("trayprobe: exec");
        _exit(127);
    }
    while (true) {
        if (holds(c, panel, pid, pidAtom, 2)) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::printf("%d %.1f\n", static_cast<int>(pid), ms);
            return 0;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "trayprobe: the program ended before its icon docked\n");
            return 1;
        }
        if (std::chrono::duration<double>(Clock::now() - start).count() > timeout) {
            kill(pid, SIGKILL);
            std::fprintf(stderr, "trayprobe: no icon docked within %.0f s\n", timeout);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
