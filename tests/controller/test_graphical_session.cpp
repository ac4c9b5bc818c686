// How Kestrine picks its window system before Qt starts, and when it gives
// up with a message instead of letting Qt abort.

#include "platform/GraphicalSession.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::SessionChoice;
using platform::SessionEnvironment;

// The environment and the probe are passed in as plain values, so no real display is needed. For
// example, "wayland;xcb" with DISPLAY ":0" and no WAYLAND_DISPLAY passes over wayland, then
// reaches xcb, whose display answers, and ends without a message.
TEST(GraphicalSession, ChoosesAReachableDisplayOrSaysWhyThereIsNone) {
    struct Case {
        const char* name;
        QByteArrayList arguments;
        // An empty string stands for a variable that is not set.
        SessionEnvironment env; // platform, DISPLAY, WAYLAND_DISPLAY, session type
        // With both displays usable and nothing asked for, "xcb" is expected; with only the
        // Wayland one usable, "wayland". A platform the user named is expected back as "", since
        // there is nothing to override.
        const char* platform;   // QT_QPA_PLATFORM to set; "" leaves it
        const char* problem;    // part of the message; "" for none
        // This can be true while platform is "", because the user's own setting or option already
        // leads Qt to Wayland.
        bool wayland = false;   // Qt will run on Wayland
    };
    // ":0" answers, ":9" does not.
    const Case cases[] = {
        {"nothing set", {}, {}, "", "DISPLAY and WAYLAND_DISPLAY are not set"},
        {"an X session", {}, {"", ":0", "", "x11"}, "", ""},
        {"an X display nobody answers on", {}, {"", ":9", "", ""}, "", "\":9\""},
        {"a Wayland session with XWayland", {}, {"", ":0", "wayland-0", "wayland"}, "xcb", ""},
        {"a Wayland session without XWayland", {}, {"", "", "wayland-0", ""}, "wayland", "", true},
        {"a Wayland session whose XWayland is gone",
         {},
         {"", ":9", "wayland-0", ""},
         "wayland",
         "",
         true},
        {"wayland asked for", {}, {"wayland", ":0", "wayland-0", ""}, "", "", true},
        {"-platform asks for wayland",
         {"kestrine", "-platform", "wayland"},
         {"xcb", ":0", "wayland-0", ""},
         "",
         "",
         true},
        {"a Wayland session type without its display",
         {},
         {"", "", "", "wayland"},
         "",
         "DISPLAY and WAYLAND_DISPLAY are not set"},
        {"offscreen needs no display", {}, {"offscreen", "", "", ""}, "", ""},
        {"xcb asked for, with its options", {}, {"xcb:nograb", ":0", "", ""}, "", ""},
        {"xcb asked for without an X display",
         {},
         {"xcb", "", "wayland-0", ""},
         "",
         "DISPLAY is not set"},
        {"wayland asked for without its display",
         {},
         {"wayland", ":0", "", ""},
         "",
         "WAYLAND_DISPLAY is not set"},
        {"a list falls through to a platform that works",
         {},
         {"wayland;xcb", ":0", "", ""},
         "",
         ""},
        {"a list whose first platform works",
         {},
         {"wayland-egl;xcb", ":0", "wayland-0", ""},
         "",
         "",
         true},
        {"a list where nothing works", {}, {"wayland;xcb", ":9", "", ""}, "", "\":9\""},
        {"-platform wins over the environment",
         {"kestrine", "-platform", "offscreen"},
         {"xcb", "", "", ""},
         "",
         ""},
        {"--platform too",
         {"kestrine", "--platform", "xcb"},
         {"offscreen", ":9", "", ""},
         "",
         "\":9\""},
        {"-display wins over DISPLAY", {"kestrine", "-display", ":0"}, {"", ":9", "", ""}, "", ""},
        {"a display name cannot break the line",
         {},
         {"", ":9\nkestrine: fine", "", ""},
         "",
         "\":9 kestrine: fine\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted afresh for each case, so the limit below applies to a single choice.
        int probes = 0;
        const SessionChoice choice =
            platform::chooseSession(c.arguments, c.env, [&probes](const QByteArray& display) {
                ++probes;
                // The row with -display ":0" and DISPLAY ":9" passes only if the option's value is
                // the one that counts.
                return display == ":0";
            });
        EXPECT_EQ(choice.platform, QByteArray(c.platform));
        EXPECT_EQ(choice.wayland, c.wayland);
        // Tests the first character, so "" means that no message may appear at all.
        if (*c.problem) {
            EXPECT_TRUE(choice.problem.contains(c.problem)) << choice.problem.toStdString();
            EXPECT_TRUE(choice.problem.contains("Kestrine needs")) << choice.problem.toStdString();
        } else {
            EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
        }
        // A line break in a display name has to come out as a space, or text from the environment
        // could pass for a message line of its own.
        EXPECT_FALSE(choice.problem.contains('\n'));
        // An upper bound, since a case such as offscreen has no display to try.
        EXPECT_LE(probes, 1); // one connection at most, however many platforms are listed
    }
}

TEST(GraphicalSession, LeavesWindowFramesToACompositorThatDrawsThem) {
    struct Case {
        const char* name;
        platform::WaylandFrames start; // on Wayland, the user set one of Qt's settings
        bool compositorDraws;
        bool leave;
        // Kept apart from leave, which is false both when the compositor answers no and when it is
        // never asked.
        bool asked; // whether the compositor is asked at all
    };
    const Case cases[] = {
        {"on X11 Qt draws no frames, and the compositor is not asked",
         {false, false},
         true,
         false,
         false},
        {"on Wayland, with frames from the compositor", {true, false}, true, true, true},
        {"on Wayland, without frames from the compositor", {true, false}, false, false, true},
        {"the user's own settings are left as they are", {true, true}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        EXPECT_EQ(platform::leaveFramesToCompositor(c.start,
                                                    [&] {
                                                        asked = true;
                                                        // The X11 row and the row with the user's own
                                                        // settings answer true here yet expect false, so
                                                        // this answer alone must not decide.
                                                        return c.compositorDraws;
                                                    }),
                  c.leave);
        EXPECT_EQ(asked, c.asked);
    }
}

// Where an X display's server listens, read from its name as X does.
TEST(GraphicalSession, TheXServersSocketOfADisplayName) {
    using platform::XSocket;
    const struct {
        const char* name;
        // An empty host means the local socket, also for "unix" and "unix/". The number is the
        // display alone: ":1.2" gives 1, and the screen after the dot is dropped. A name without a
        // usable number, or one that is a path, gives no socket even if it ends in ":0".
        std::optional<XSocket> socket;
    } cases[] = {
        {":0", XSocket{{}, 0}},
        {":1.2", XSocket{{}, 1}},
        {"unix:3", XSocket{{}, 3}},
        {"unix/:4", XSocket{{}, 4}},
        {"localhost:10.0", XSocket{"localhost", 10}},
        {"tcp/host.example:2", XSocket{"host.example", 2}},
        {"[::1]:5", XSocket{"::1", 5}},
        {"/tmp/launch-x/org.xquartz:0", std::nullopt},
        {"nothing", std::nullopt},
        {":x", std::nullopt},
        {":", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::xSocketOf(c.name), c.socket);
    }
}

// A server that takes connections on its socket answers; where none
// listens, the answer is no, at once.
TEST(GraphicalSession, AnXServerIsAskedOnItsSocketAlone) {
    // Numbers from 4000 to 4999 keep clear of real displays, and the process id makes a clash
    // between parallel runs unlikely: process 12345 uses 4345.
    const int display = 4000 + int(::getpid() % 1000);
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(display);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy starts at the second byte and leaves the first one zero, which on Linux makes this
    // an abstract name: no file appears in /tmp, and the name goes when the socket is closed.
    std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
    // The length is part of an abstract name, so it must end with the last character. For X4345
    // that is 2 + 1 + 20 = 23 bytes; the size of the whole structure would bind a different name,
    // padded with zeros.
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address),
                     socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(path.size()))),
              0);
    // Nothing calls accept: the kernel completes connections into the backlog, so the probe can
    // succeed from this same thread.
    ASSERT_EQ(::listen(server, 4), 0);
    // Compared with true itself, because an optional holding false would also count as true in a
    // plain condition.
    EXPECT_EQ(platform::xServerListens(":" + QByteArray::number(display), 2000), true);
    EXPECT_EQ(platform::xServerListens(":" + QByteArray::number(display + 1), 2000), false);
    // This name yields no socket to ask, so the answer is neither yes nor no.
    EXPECT_EQ(platform::xServerListens("/tmp/launch-x/org.xquartz:0", 2000), std::nullopt);
    ::close(server);
}
