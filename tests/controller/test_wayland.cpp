// What Kestrine reads of a Wayland compositor before Qt starts, and the
// app_ids its windows are mapped with there.

#include "platform/WaylandRegistry.h"
#include "platform/WindowStates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// Messages as a compositor sends them, in this machine's byte order.
QByteArray words(std::initializer_list<uint32_t> values) {
    QByteArray bytes;
    for (uint32_t v : values)
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    return bytes;
}

QByteArray message(uint32_t sender, uint16_t opcode, const QByteArray& arguments) {
    // The second word holds the size in its upper 16 bits and the opcode in its lower 16. The size
    // counts the 8 bytes of the header too: done() has 4 bytes of arguments, so its size is 12.
    return words({sender, uint32_t(8 + arguments.size()) << 16 | opcode}) + arguments;
}

// wl_registry.global on the registry (object 2).
QByteArray global(uint32_t name, const QByteArray& interface, uint32_t version = 1) {
    QByteArray text = interface + '\0';
    // Taken before the padding, so it counts the closing zero but not the fill: "wl_compositor"
    // gives 14, though its text takes 16 bytes.
    const auto length = uint32_t(text.size());
    // Arguments start on 4-byte boundaries, so the version must follow a padded name. "wl_seat"
    // and its zero make exactly 8 bytes and get no fill.
    while (text.size() % 4)
        text += '\0';
    return message(2, 0, words({name, length}) + text + words({version}));
}

// wl_callback.done on the sync's callback (object 3).
QByteArray done() {
    return message(3, 0, words({42}));
}

} // namespace

TEST(WaylandRegistry, ReadsTheGlobalsUntilTheCompositorHasAnsweredTheSync) {
    // The delete_id stands after done(), so the scan is complete before reaching it. It shares its
    // sender, object 1, with the error event of the last case and differs in the opcode, 1 instead
    // of 0.
    const QByteArray answer = global(1, "wl_compositor", 5) + global(2, "xdg_wm_base", 4) +
                              global(3, "zxdg_decoration_manager_v1") + done() +
                              message(1, 1, words({3})); // wl_display.delete_id
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArrayList interfaces;
        bool complete;
        bool broken;
    };
    // The first global takes 36 bytes (8 header, 8 name and length, 16 text, 4 version), so the
    // cut-off case keeps it whole plus 10 bytes of the next: a full header and 2 bytes of
    // arguments. Among the broken rows, a size of 4 is less than the header's own 8, and a name
    // said to be 40 bytes long has only 12 behind it.
    const Case cases[] = {
        {"the whole answer",
         answer,
         {"wl_compositor", "xdg_wm_base", "zxdg_decoration_manager_v1"},
         true,
         false},
        {"nothing yet", {}, {}, false, false},
        {"a message cut off waits for its end",
         answer.left(global(1, "wl_compositor", 5).size() + 10),
         {"wl_compositor"},
         false,
         false},
        {"a name that fills its words with no padding",
         global(7, "wl_seat") + done(),
         {"wl_seat"},
         true,
         false},
        {"what comes after the sync's answer is not read",
         done() + QByteArray(8, '\xff'),
         {},
         true,
         false},
        {"a size that cannot be", words({2, 4u << 16}), {}, false, true},
        {"a global whose name runs past its message",
         message(2, 0, words({1, 40}) + QByteArray("wl_output") + QByteArray(3, '\0')),
         {},
         false,
         true},
        {"a global whose name does not end",
         message(2, 0, words({1, 4}) + "wl_s" + words({1})),
         {},
         false,
         true},
        {"the compositor reports an error",
         global(1, "wl_compositor") + message(1, 0, words({1, 0, 4}) + "bad" + '\0') + done(),
         {"wl_compositor"},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::RegistryScan scan = platform::scanRegistryEvents(c.bytes);
        EXPECT_EQ(scan.broken, c.broken);
        // A broken scan is judged by that flag alone; the interfaces and complete values in such
        // rows are not compared.
        if (c.broken)
            continue;
        EXPECT_EQ(scan.interfaces, c.interfaces);
        EXPECT_EQ(scan.complete, c.complete);
    }
}

TEST(WaylandAppId, AWindowWithARoleCarriesItOnWaylandOnly) {
    struct Case {
        const char* platformName;
        const char* applicationId;
        const char* role;
        const char* appId; // "": the application's own
    };
    // A trailing ".desktop" gives way to the role instead of staying in front of it. An empty role
    // or an empty application id yields an empty result even on Wayland.
    const Case cases[] = {
        {"wayland", "org.velmor.Kestrine", "timer", "org.velmor.Kestrine.timer"},
        {"wayland-egl", "org.velmor.Kestrine", "alert", "org.velmor.Kestrine.alert"},
        {"wayland", "org.velmor.Kestrine.desktop", "clock", "org.velmor.Kestrine.clock"},
        {"wayland", "org.velmor.Kestrine", "", ""},
        {"wayland", "", "timer", ""},
        {"xcb", "org.velmor.Kestrine", "timer", ""},
        {"offscreen", "org.velmor.Kestrine", "timer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platformName) + " " + c.role);
        // QString treats null and empty as equal, so either satisfies the rows that expect "".
        EXPECT_EQ(platform::roleAppId(QString::fromLatin1(c.platformName),
                                      QString::fromLatin1(c.applicationId),
                                      QString::fromLatin1(c.role)),
                  QString::fromLatin1(c.appId));
    }
}
