#pragma once
// The alert dialog: a small window above all others with a stopwatch, a red
// title, the message and a Close button. Each ShowAlert opens a window of its
// own; it does not block, and the window frees itself when it is closed.
//
// An alert comes to the front but never takes the keyboard from the program
// the user is typing in; a click on it makes it active, and then its Close
// button has the focus. Open alerts stay centred, one above the other; the
// newest says how many are open and offers to close them all.

#include "app/Components.h"
#include "platform/Desktop.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QFont;
class QPushButton;

namespace Ui {
class TfrmDLGWarning;
}

class TfrmDLGWarning : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGWarning(QWidget* AOwner = nullptr);
    ~TfrmDLGWarning() override;

    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& CloseAction);

    std::unique_ptr<Ui::TfrmDLGWarning> ui;
    // Closes every open alert; shown on the newest while more than one is open.
    QPushButton* btnCloseAll = nullptr;

    // Shows Title and Message, broken into lines that fit the window's width;
    // the window grows in height for them, up to the screen.
    void setTexts(const QString& Title, const QString& Message);
    QString title() const { return FTitle; }
    QString message() const { return FMessage; }

    // The same alert came this many times more while enough of it was open.
    int repeats() const { return FRepeats; }

    // The buttons beside Close ("Snooze", "Stop timer") and who hears which
    // was chosen, or that the window was closed (an empty key).
    void setChoices(const platform::AlertChoices& choices);
    QString tag() const { return FTag; }
    // The button offered for key, or null.
    QPushButton* choiceButton(const QString& key) const;
    // Closes the window without telling anyone.
    void closeUnanswered();

    // Escape closes the window like the Close button, so it is freed too.
    void reject() override;
    // On Wayland the window is mapped with its role in its app_id, for the
    // compositor's rules (platform::RoleAppId).
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void ShowAlert(const QString&, const QString&, const platform::AlertChoices&);
    friend void updateAlertStack();

    // The count and the buttons below the texts, and the window's height.
    void placeStrip();
    int FTextsHeight = 0;
    bool FClosing = false;
    bool FWatchingPresses = false;
    QString FTitle;
    QString FMessage;
    int FRepeats = 0;
    QString FTag;
    std::function<void(const QString&)> FAnswered;
    QList<QPair<QString, QPushButton*>> FChoiceButtons;
};

// Opens a new alert window with Title and Message and returns at once. The
// texts come from the settings file and are shown as plain text, never as
// markup. A failure while the window is filled or shown is swallowed and the
// half-built window is freed.
//
// Once MaxSameAlerts windows with the same title and message are open, the
// same alert opens no further window: the newest of them counts it instead.
void ShowAlert(const QString& Title, const QString& Message);
// The same with buttons beside Close (see platform::AlertChoices).
void ShowAlert(const QString& Title, const QString& Message, const platform::AlertChoices& choices);

// Closes every open alert of this tag without an answer.
void CloseAlerts(const QString& tag);

// Destroys every alert still open. Runs when the application is about to quit.
void DestroyOpenAlerts();

// The open alerts, oldest first.
QList<TfrmDLGWarning*> OpenAlerts();

// How many windows of one alert (same title, same message) are opened at most.
constexpr int MaxSameAlerts = 20;

// The text the newest alert shows about the others: windows open and repeats
// counted on top of them. Empty for a single alert.
QString AlertCountText(int windows, int more);

// Text broken into lines of at most width pixels in font: at spaces where it
// can, anywhere in a word too long for a line, and at line breaks. At most
// maxLines lines; when more would be needed, the last one ends in "…".
QStringList BreakLines(const QString& text, const QFont& font, int width, int maxLines);
