// Kestrine on a German desktop: its own texts from its translation, Qt's
// standard buttons from Qt's, and the settings file as it always was.
// Every other test runs in English (the pinned locale); these switch to
// de_DE for their own run and back.

#include "WidgetFixture.h"

#include "alerts/uMessage.h"
#include "app/CommandLine.h"
#include "app/Components.h"
#include "platform/Translations.h"
#include "settings/uBigIni.h"
#include "settings/uDLGSettings.h"

#include "ui_uDLGSettings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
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
        {{"eo", "de-CH"}, "de"},
        {{"eo"}, "en"},
        // Portugal's Portuguese and Traditional Chinese are not Brazil's and
        // Simplified Chinese: the next language decides.
        {{"pt-PT", "de"}, "de"},
        {{"zh-Hant-TW", "de"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"fr-CA", "de"}, "fr"},
        {{"ar-EG"}, "ar"},
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(':').toStdString());
        EXPECT_EQ(platform::installTranslations(c.languages, kTranslations).toStdString(),
                  c.spoken);
        const std::string_view spoken = c.spoken;
        // The translation lays the windows out in its direction.
        EXPECT_EQ(QGuiApplication::layoutDirection(),
                  spoken == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
        const bool german = spoken == "de";
        // Kestrine's own texts and Qt's buttons in the same language.
        const struct {
            const char* language;
            const char* exit;
            const char* cancel;
        } words[] = {{"de", "Beenden", "Abbrechen"},
                     {"en", "Exit", "Cancel"},
                     {"pt_BR", "Sair", "Cancelar"},
                     {"zh_CN", "退出", "取消"},
                     {"fr", "Quitter", "Annuler"}};
        for (const auto& w : words)
            if (spoken == w.language) {
                EXPECT_EQ(QCoreApplication::translate("TfrmMain", "Exit"), w.exit);
                EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), w.cancel);
            }
        if (german || spoken == "en") {
            EXPECT_EQ(AlertCountText(1, 3),
                      german ? "1 Meldung offen und 3 weitere" : "1 alert open and 3 more");
        }
    }
    platform::installTranslations(QLocale::system(), kTranslations);
}

// --help in every language Kestrine speaks fits an 80-column terminal, its
// explanations in one column: a CJK character takes two columns.
TEST(Translations, TheHelpFitsATerminalInEveryLanguage) {
    EXPECT_EQ(cli::displayWidth(u"--timer NAME"), 12);
    EXPECT_EQ(cli::displayWidth(u"計時器"), 6);
    EXPECT_EQ(cli::displayWidth(u"タイマー"), 8);
    EXPECT_EQ(cli::displayWidth(u"e\u0301t\u00e9"), 3);
    const QStringList files =
        QDir(kTranslations).entryList({QStringLiteral("kestrine_*.qm")}, QDir::Files);
    ASSERT_GE(files.size(), 11) << kTranslations.toStdString();
    for (const QString& file : files) {
        const QString language = file.mid(9, file.size() - 12);
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(platform::installTranslations(QStringList{language}, kTranslations), language);
        for (const QString& line : cli::usage().split(QLatin1Char('\n'))) {
            EXPECT_LE(cli::displayWidth(line), 79) << line.toStdString();
            // An option's explanation starts at column 22.
            if (!line.startsWith(QStringLiteral("  --")))
                continue;
            int column = 0;
            qsizetype at = 0;
            while (at < line.size() && column < 22)
                column += cli::displayWidth(line.mid(at++, 1));
            // (An option too long for the column stands alone on its line.)
            if (at < line.size() && line.indexOf(QStringLiteral("  "), 2) >= 0) {
                EXPECT_TRUE(line[at - 1].isSpace() && !line[at].isSpace()) << line.toStdString();
            }
        }
    }
    platform::installTranslations(QLocale::system(), kTranslations);
}
