// GNOME's Do Not Disturb, read through the gsettings command: only on GNOME,
// and only what the command says for sure counts. A stand-in gsettings
// first on PATH answers as the test tells it.

#include "QStringPrinter.h"
#include "platform/DoNotDisturb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the life of the object.
class Env {
public:
    Env(const char* name, const QByteArray& value)
        : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name)) {
        qputenv(name, value);
    }
    ~Env() {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

} // namespace

TEST(DoNotDisturb, GnomeIsOneOfTheDesktopsNamed) {
    EXPECT_TRUE(platform::isGnomeDesktop("GNOME"));
    EXPECT_TRUE(platform::isGnomeDesktop("ubuntu:GNOME"));
    EXPECT_TRUE(platform::isGnomeDesktop("gnome"));
    EXPECT_FALSE(platform::isGnomeDesktop("KDE"));
    EXPECT_FALSE(platform::isGnomeDesktop("GNOME-Flashback-x"));
    EXPECT_FALSE(platform::isGnomeDesktop(""));
}

TEST(DoNotDisturb, GnomesBannerSettingThroughGsettings) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString answerFile = bin.filePath("answer");
    {
        QFile script(bin.filePath("gsettings"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Answers only the one question, with what the answer file says.
        script.write("#!/bin/sh\n"
                     "[ \"$1 $2 $3\" = 'get org.gnome.desktop.notifications show-banners' ] "
                     "|| exit 1\n"
                     "exec cat \"" +
                     answerFile.toUtf8() + "\"\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const Env path("PATH", bin.path().toUtf8() + ":" + qgetenv("PATH"));
    const struct {
        const char* desktop;
        const char* answer; // nullptr: gsettings fails
        std::optional<bool> dnd;
    } cases[] = {
        {"GNOME", "false\n", true},
        {"ubuntu:GNOME", "true\n", false},
        {"GNOME", "nonsense\n", std::nullopt},
        {"GNOME", nullptr, std::nullopt},
        {"KDE", "false\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.desktop) + " " + (c.answer ? c.answer : "(fails)"));
        QFile::remove(answerFile);
        if (c.answer) {
            QFile answer(answerFile);
            ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
            answer.write(c.answer);
        }
        const Env desktop("XDG_CURRENT_DESKTOP", c.desktop);
        EXPECT_EQ(platform::gnomeDoNotDisturb(), c.dnd);
    }
}
