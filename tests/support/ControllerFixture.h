#pragma once
// A controller on a fake desktop, with its settings in a temporary folder.

#include "app/uMain.h"
#include "support/FakeDesktop.h"
#include "support/SimulatedTime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ControllerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    testing_support::FakeDesktop desk;
    testing_support::FakeInstance unique;
    std::unique_ptr<TfrmMain> form;
    // The controller's timers, on simulated time (see SimulatedTime).
    std::unique_ptr<testing_support::SimulatedTime> time;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        desk.appData = dir.path() + "/";
    }
    void TearDown() override {
        time.reset();
        form.reset();
    }

    QString settingsFolder() const { return dir.path() + "/Velmor"; }
    QString settingsPath() const { return settingsFolder() + "/Velmor.cfg"; }

    void writeSettings(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(settingsFolder()));
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
    QByteArray settings() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool settingsExist() const { return QFile::exists(settingsPath()); }

    TfrmMain& start() {
        time.reset();
        form.reset();
        desk.trayIcon.reset();
        form = std::make_unique<TfrmMain>(desk, unique);
        // What waits for a menu or a dialog shows in the log as it waits.
        form->interruptions().observer = [this](const QString& what) {
            desk.log << what;
        };
        time = std::make_unique<testing_support::SimulatedTime>(*form, desk);
        return *form;
    }
    // One countdown tick, one second after the last one.
    void tick() {
        desk.clock.advance(1000);
        form->tmrMainTimer(form->tmrMain);
    }
};
