#pragma once
// A controller on a fake desktop with its settings in a temporary folder, for
// the tests of the forms.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "support/ControllerFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class FormsTest : public ControllerTest {
protected:
    void TearDown() override {
        ControllerTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string settingsFile() const { return settingsPath().toStdString(); }
    std::string positionPath() const { return (settingsFolder() + "/Kestrine.cfg").toStdString(); }

    static int readInt(const std::string& path, const char* section, const char* key, int def) {
        TBigIniFile ini(path);
        return ini.ReadInteger(section, key, def);
    }
    static bool hasKey(const std::string& path, const char* section, const char* key) {
        TBigIniFile ini(path);
        return ini.ReadString(section, key, "<none>") != "<none>";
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
