// The dialogs' geometry on every page: each control inside the dialog with a
// margin, none squeezed below what it needs, none over another. ctest runs
// these once more on screens scaled to 150 % and 200 % (QT_SCALE_FACTOR).

#include "LayoutCheck.h"
#include "support/FakeDesktop.h"

#include "about/uAbout.h"
#include "settings/TFileNameEdit.h"
#include "settings/uDLGSettings.h"
#include "timekeeping/uDLGTimer.h"

#include "ui_uDLGSettings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The room every control keeps from the dialog's edges: the button strip's.
constexpr int kMargin = 6;

void settle(QWidget& dialog) {
    dialog.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

void expectFits(QWidget& dialog, const QString& what) {
    settle(dialog);
    const QStringList faults = testing_support::layoutFaults(dialog, kMargin);
    EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

class DialogLayout : public ::testing::Test {
protected:
    testing_support::FakeDesktop desk;

    void SetUp() override {
        // The run's scale is the one asked for: a check at the wrong scale
        // would pass for nothing.
        const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
        if (!asked.isEmpty()) {
            ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), asked.toDouble());
        }
    }
};

} // namespace

TEST_F(DialogLayout, EveryPageOfTheSettingsDialog) {
    TfrmDLGSettings dlg(nullptr, desk);
    const Ui::TfrmDLGSettings& ui = *dlg.ui;
    // Without hints, then with a hint under every file field.
    for (const QString& value : {QString(), QStringLiteral("https://example.org/missing.wav")}) {
        for (TFileNameEdit* field : dlg.findChildren<TFileNameEdit*>())
            field->setFileName(value);
        for (int page = 0; page < ui.nbSettings->count(); ++page) {
            ui.nbSettings->setCurrentIndex(page);
            expectFits(dlg, ui.nbSettings->currentWidget()->objectName() + " with \"" + value +
                                "\" in the file fields");
        }
    }
}

TEST_F(DialogLayout, TheSetTimerDialog) {
    TfrmDLGTimer dlg(nullptr);
    expectFits(dlg, QStringLiteral("Edit Timer"));
}

TEST_F(DialogLayout, TheAboutBox) {
    TfrmAbout dlg(nullptr, desk);
    expectFits(dlg, QStringLiteral("About Kestrine"));
}
