// What a screen reader is told of Kestrine's windows, read through Qt's
// accessibility interfaces (no bus needed): every control the keyboard can
// reach has a name, the settings tree names its column, and an alert is an
// alert.

#include "WidgetFixture.h"

#include "about/uAbout.h"
#include "alerts/uMessage.h"
#include "settings/TFileNameEdit.h"
#include "settings/uDLGSettings.h"
#include "timekeeping/uDLGTimer.h"

#include "ui_uAbout.h"
#include "ui_uDLGSettings.h"
#include "ui_uDLGTimer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace {

QString describe(QAccessibleInterface* a) {
    const QObject* o = a->object();
    return QString("%1 %2 \"%3\"")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("(part)"))
        .arg(o ? o->objectName() : QString())
        .arg(a->text(QAccessible::Name));
}

// Every accessible object under root that is shown, depth first.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        visit(child);
        walk(child, visit);
    }
}

// The shown objects under window that take the keyboard and have no name.
QStringList unnamedFocusable(QWidget& window) {
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* a) {
        if (a->state().focusable && !a->state().disabled &&
            a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(a);
    });
    return unnamed;
}

QString nameOf(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

class AccessibilityTest : public FormsTest {};

} // namespace

TEST_F(AccessibilityTest, EveryControlOfTheSettingsDialogHasAName) {
    TfrmDLGSettings dlg(nullptr, desk);
    dlg.show();
    const Ui::TfrmDLGSettings& ui = *dlg.ui;
    for (int page = 0; page < ui.nbSettings->count(); ++page) {
        ui.nbSettings->setCurrentIndex(page);
        SCOPED_TRACE(ui.nbSettings->currentWidget()->objectName().toStdString());
        const QStringList unnamed = unnamedFocusable(dlg);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join("\n").toStdString();
    }
    // The names are the captions the user sees beside the fields.
    const struct {
        QWidget* control;
        const char* name;
    } names[] = {
        {ui.txtAlarmTitle, "Timer Title"},
        {ui.txtAlarmMessage, "Timer Message"},
        {ui.feLaunch->edit(), "File To Launch"},
        {ui.feSound->edit(), "Sound to Play"},
        {ui.txtAlarmTitle1, "Alarm Title"},
        {ui.txtAlarmMessage1, "Alarm Message"},
        {ui.seAlarmHour, "Hour"},
        {ui.seAlarmMinute, "Minute"},
        {ui.txtNNTPHost, "NNTP Host"},
        {ui.tvSettings, "Settings pages"},
    };
    for (const auto& n : names)
        EXPECT_EQ(nameOf(n.control), n.name) << n.control->objectName().toStdString();
    // Each caption leads the keyboard to its field.
    EXPECT_EQ(ui.StaticText13->buddy(), ui.seAlarmHour);
    EXPECT_EQ(ui.StaticText6->buddy(), ui.feSound);
}

TEST_F(AccessibilityTest, TheSettingsTreeNamesItsColumn) {
    TfrmDLGSettings dlg(nullptr, desk);
    dlg.show();
    // The header is hidden, but a screen reader is still told of it.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(dlg.ui->tvSettings);
    QStringList headers;
    for (int i = 0; i < tree->childCount(); ++i)
        if (tree->child(i)->role() == QAccessible::ColumnHeader)
            headers << tree->child(i)->text(QAccessible::Name);
    EXPECT_EQ(headers, QStringList{"Page"});
}

TEST_F(AccessibilityTest, TheSetTimerDialogAndTheAboutBox) {
    TfrmDLGTimer timer(nullptr);
    timer.show();
    EXPECT_TRUE(unnamedFocusable(timer).isEmpty())
        << unnamedFocusable(timer).join("\n").toStdString();
    EXPECT_EQ(nameOf(timer.ui->seTimerHour), "Hours");
    EXPECT_EQ(nameOf(timer.ui->seTimerMinute), "Minutes");
    EXPECT_EQ(nameOf(timer.ui->seTimerSecond), "Seconds");

    TfrmAbout about(nullptr, desk);
    about.show();
    EXPECT_TRUE(unnamedFocusable(about).isEmpty())
        << unnamedFocusable(about).join("\n").toStdString();
    EXPECT_EQ(nameOf(about.ui->Memo1), "Description of Kestrine");
}

TEST_F(AccessibilityTest, AnAlertIsAnAlert) {
    // (That a screen reader hears of it when it opens, without the keyboard
    // moving, is checked over AT-SPI: tests/e2e/screen_reader.sh.)
    ShowAlert("Tea is ready", "Take the tea bag out.");
    const QList<TfrmDLGWarning*> open = OpenAlerts();
    ASSERT_EQ(open.size(), 1);
    TfrmDLGWarning* alert = open.first();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(alert);
    EXPECT_EQ(a->role(), QAccessible::AlertMessage);
    EXPECT_EQ(a->text(QAccessible::Name), "Tea is ready");
    EXPECT_TRUE(unnamedFocusable(*alert).isEmpty())
        << unnamedFocusable(*alert).join("\n").toStdString();
    DestroyOpenAlerts();
}
