#pragma once
// A controller on a fake desktop with its settings in a temporary folder, for
// the tests of the forms.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "support/FakeDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class FormsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    testing_support::FakeDesktop desk;
    testing_support::FakeInstance unique;
    std::unique_ptr<TfrmMain> form;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        desk.appData = dir.path() + "/";
    }
    void TearDown() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString folder() const { return dir.path() + "/Velmor"; }
    std::string settingsPath() const { return (folder() + "/Velmor.cfg").toStdString(); }
    std::string positionPath() const { return (folder() + "/Kestrine.cfg").toStdString(); }

    void writeSettings(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(folder() + "/Velmor.cfg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
    static int readInt(const std::string& path, const char* section, const char* key, int def) {
        TBigIniFile ini(path);
        return ini.ReadInteger(section, key, def);
    }
    static bool hasKey(const std::string& path, const char* section, const char* key) {
        TBigIniFile ini(path);
        return ini.ReadString(section, key, "<none>") != "<none>";
    }

    TfrmMain& start() {
        form.reset();
        form = std::make_unique<TfrmMain>(desk, unique);
        return *form;
    }
};

// Types text into a widget key by key, as a user would.
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}
