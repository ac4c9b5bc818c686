// Kestrine on a German desktop: its own texts from its translation, Qt's
// standard buttons from Qt's, and the settings file as it always was.
// Every other test runs in English (the pinned locale); these switch to
// de_DE for their own run and back.

#include "WidgetFixture.h"

#include "alerts/uMessage.h"
#include "app/Components.h"
#include "platform/Translations.h"
#include "settings/uBigIni.h"
#include "settings/uDLGSettings.h"

#include "ui_uDLGSettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include <string_view>

namespace {

const QString kTranslations = QStringLiteral(KESTRINE_TRANSLATIONS_DIR);

class GermanTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_EQ(
            platform::installTranslations(QLocale(QLocale::German, QLocale::Germany), kTranslations)
                .toStdString(),
            "de");
    }
    void TearDown() override {
        FormsTest::TearDown();
        platform::installTranslations(QLocale::system(), kTranslations);
    }
};

} // namespace

TEST_F(GermanTest, TheTrayMenuAndItsHintAreGerman) {
    TfrmMain& m = start();
    QStringList items;
    for (QAction* action : m.popMain->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_EQ(items, QStringList({"Timer-Fenster zeigen/verbergen", "Uhr zeigen/verbergen",
                                  "&Starten", "&Anhalten", "Timer zurücksetzen", "Timer stellen",
                                  "Über Kestrine", "Einstellungen", "Beenden"}));
    EXPECT_EQ(desk.trayIcon.hint(), "Klick: Timer stellen, Rechtsklick: Menü");
    m.actTimerStartExecute(&m);
    tick();
    EXPECT_EQ(desk.trayIcon.hint(), "Noch 00:00:30.\nRechtsklick: Menü\nLinksklick: Timer stellen");
}

// Qt's own words for its standard buttons come from Qt's translations
// (Debian's qt6-translations-l10n), in the same language as Kestrine's.
TEST_F(GermanTest, TheSettingsDialogAndQtsOwnButtonsAreGerman) {
    start();
    TfrmDLGSettings dlg(form.get(), desk);
    EXPECT_EQ(dlg.windowTitle(), "Einstellungen");
    EXPECT_EQ(dlg.ui->StaticText7->text(), "Timer-Einstellungen");
    EXPECT_EQ(dlg.ui->feSound->browseButton()->toolTip(), "Klang des Timers auswählen…");
    QPushButton* cancel = dlg.ui->ButtonPanel1->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().remove('&'), "Abbrechen")
        << "Qt's German translation (qtbase_de.qm) did not load";
}

// A default that is only shown, because the file lacks the key, is German
// and is not written; the settings dialog proposes its defaults in German
// too, and OK stores what the user read, so the next alert stays German.
TEST_F(GermanTest, ShownAndProposedDefaultsAreGerman) {
    TfrmMain& m = start();
    m.FTimerRemaining = 1000;
    m.actTimerStartExecute(&m);
    desk.log.clear();
    tick();
    EXPECT_EQ(desk.entries("alert"),
              QStringList({"alert \"Kestrine – Zeit abgelaufen!\" \"Dies ist eine Timer-Meldung "
                           "von Kestrine!\""}));
    EXPECT_EQ(TBigIniFile(settingsFile()).ReadString("Timer", "Title", "<none>"), "<none>");

    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<TfrmDLGSettings*>(QApplication::activeModalWidget()))
            dlg->ui->ButtonPanel1->button(QDialogButtonBox::Ok)->click();
    });
    m.guarded([&m] { m.actApplicationSettingsExecute(&m); });
    TBigIniFile ini(settingsFile());
    EXPECT_EQ(ini.ReadString("Timer", "Title", "<none>"), "Kestrine-Timer!");
    EXPECT_EQ(ini.ReadString("Timer", "Message", "<none>"),
              "Dies ist eine Timer-Meldung von Kestrine!");
    EXPECT_EQ(ini.ReadString("Alarm", "Title", "<none>"), "Wecker!");
    EXPECT_EQ(ini.ReadString("Alarm", "Message", "<none>"),
              "Dies ist eine Wecker-Meldung von Kestrine!");
    m.FTimerRemaining = 1000;
    desk.log.clear();
    tick();
    EXPECT_EQ(
        desk.entries("alert"),
        QStringList({"alert \"Kestrine-Timer!\" \"Dies ist eine Timer-Meldung von Kestrine!\""}));
}

TEST_F(GermanTest, AlertCountsTakeGermanPluralForms) {
    EXPECT_EQ(AlertCountText(1, 3), "1 Meldung offen und 3 weitere");
    EXPECT_EQ(AlertCountText(2, 0), "2 Meldungen offen");
}

// A settings file that cannot be read is reported in German; the path and
// the system's own words for the error are kept as they are.
TEST_F(GermanTest, ASettingsErrorIsReportedInGerman) {
    const std::exception_ptr error = std::make_exception_ptr(
        EInOutError("Cannot save \"%1\": %2", {"/x/Velmor.cfg"},
                    "another program holds its lock file \"%1\" and did not release it within %2",
                    {"/x/Velmor.cfg.lock", "5 s"}, EWOULDBLOCK));
    EXPECT_EQ(describeError(error),
              "„/x/Velmor.cfg“ kann nicht gespeichert werden: ein anderes Programm hält die "
              "Sperrdatei „/x/Velmor.cfg.lock“ und hat sie nicht innerhalb von 5 s freigegeben");
}

// The first of the user's languages that Kestrine speaks decides, English
// included; where it speaks none of them, everything stays English, Qt's
// buttons too: a dialog never mixes two languages.
TEST(Translations, TheFirstLanguageKestrineSpeaksDecides) {
    const struct {
        QStringList languages;
        const char* spoken;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "en"}, "de"},
        {{"en-US", "de"}, "en"},
        {{"fr-FR", "de-CH"}, "de"},
        {{"fr-FR"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(':').toStdString());
        EXPECT_EQ(platform::installTranslations(c.languages, kTranslations).toStdString(),
                  c.spoken);
        const bool german = std::string_view(c.spoken) == "de";
        EXPECT_EQ(QCoreApplication::translate("TfrmMain", "Exit"), german ? "Beenden" : "Exit");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  german ? "Abbrechen" : "Cancel");
        EXPECT_EQ(AlertCountText(1, 3),
                  german ? "1 Meldung offen und 3 weitere" : "1 alert open and 3 more");
    }
    platform::installTranslations(QLocale::system(), kTranslations);
}
