// How Kestrine picks its window system before Qt starts, and when it gives
// up with a message instead of letting Qt abort.

#include "platform/GraphicalSession.h"

#include <gtest/gtest.h>

using platform::SessionChoice;
using platform::SessionEnvironment;

TEST(GraphicalSession, ChoosesAReachableDisplayOrSaysWhyThereIsNone) {
    struct Case {
        const char* name;
        QByteArrayList arguments;
        SessionEnvironment env; // platform, DISPLAY, WAYLAND_DISPLAY, session type
        const char* platform;   // QT_QPA_PLATFORM to set; "" leaves it
        const char* problem;    // part of the message; "" for none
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
        int probes = 0;
        const SessionChoice choice =
            platform::chooseSession(c.arguments, c.env, [&probes](const QByteArray& display) {
                ++probes;
                return display == ":0";
            });
        EXPECT_EQ(choice.platform, QByteArray(c.platform));
        EXPECT_EQ(choice.wayland, c.wayland);
        if (*c.problem) {
            EXPECT_TRUE(choice.problem.contains(c.problem)) << choice.problem.toStdString();
            EXPECT_TRUE(choice.problem.contains("Kestrine needs")) << choice.problem.toStdString();
        } else {
            EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
        }
        EXPECT_FALSE(choice.problem.contains('\n'));
        EXPECT_LE(probes, 1); // one connection at most, however many platforms are listed
    }
}

TEST(GraphicalSession, LeavesWindowFramesToACompositorThatDrawsThem) {
    struct Case {
        const char* name;
        platform::WaylandFrames start; // on Wayland, the user set one of Qt's settings
        bool compositorDraws;
        bool leave;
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
                                                        return c.compositorDraws;
                                                    }),
                  c.leave);
        EXPECT_EQ(asked, c.asked);
    }
}
