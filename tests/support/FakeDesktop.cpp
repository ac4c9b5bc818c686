/*
 * Writes what a controller asks of its desktop into one shared log, so that a test can compare the
 * outputs and their order as text. The tray appends to the desktop's own list through a reference.
 * Balloon buttons and alert choices are kept beside the log, and a test answers them later with
 * chooseAction or answerAlert, which call the function handed over with them.
 */
#include "support/FakeDesktop.h"

namespace testing_support {

namespace {
QString flagName(platform::TBalloonFlags flags) {
    switch (flags) {
    case platform::bfNone:
        return "none";
    case platform::bfInfo:
        return "info";
    case platform::bfWarning:
        return "warning";
    case platform::bfError:
        return "error";
    }
    return "?";
}

QString pictureName(platform::TrayPicture picture) {
    switch (picture) {
    case platform::TrayPicture::Application:
        return "application";
    case platform::TrayPicture::Start:
        return "start";
    case platform::TrayPicture::Stop:
        return "stop";
    case platform::TrayPicture::Alarming:
        return "alarming";
    }
    return "?";
}
} // namespace

void FakeTray::ShowBalloonHint() {
    // Replaced with each balloon, so a button of an earlier balloon can no longer be chosen.
    lastActions = BalloonActions;
    lastAnswer = BalloonAnswer;
    // What only the notification service is told shows where it differs
    // from a plain balloon's.
    QString extra;
    if (BalloonUrgency == platform::TBalloonUrgency::Low)
        extra += " low";
    else if (BalloonUrgency == platform::TBalloonUrgency::Critical)
        extra += " critical";
    if (BalloonSuppressSound)
        extra += " suppress-sound";
    FLog << QString("balloon %1 \"%2\" \"%3\" %4%5")
                .arg(flagName(BalloonFlags), BalloonTitle, BalloonHint)
                .arg(BalloonTimeout)
                .arg(extra);
}

bool FakeTray::chooseAction(const QString& key) const {
    for (const platform::AlertButton& b : lastActions)
        if (b.key == key && lastAnswer) {
            lastAnswer(key);
            return true;
        }
    return false;
}

void FakeTray::setPicture(platform::TrayPicture picture, const QIcon& icon) {
    FPicture = picture;
    FIcon = icon;
    FLog << "tray " + pictureName(picture);
}

// The clock's constructor already calls set(), but onSet is still empty then, so changed() is
// emitted only for later sets.
FakeDesktop::FakeDesktop() : clock(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 30))) {
    // As the kernel does: a wall clock set is told at once.
    clock.onSet = [this] {
        emit wallClock.changed();
    };
}

void FakeDesktop::showAlert(const QString& title, const QString& message) {
    log << QString("alert \"%1\" \"%2\"").arg(title, message);
    if (onAlert)
        onAlert();
}

void FakeDesktop::showAlert(const QString& title, const QString& message,
                            const platform::AlertChoices& choices) {
    // Recorded as open before the other overload runs onAlert, so that hook can already answer or
    // close this alert.
    alerts << ShownAlert{title, choices, true};
    showAlert(title, message);
}

// Closes without telling a choice: the answered functions are not called. Where nothing is open
// under the tag, nothing is logged.
void FakeDesktop::closeAlerts(const QString& tag) {
    for (ShownAlert& a : alerts)
        if (a.open && a.choices.tag == tag) {
            a.open = false;
            log << "close alerts " + tag;
        }
}

bool FakeDesktop::answerAlert(const QString& tag, const QString& key) {
    for (qsizetype i = alerts.size() - 1; i >= 0; --i) {
        if (!alerts[i].open || alerts[i].choices.tag != tag)
            continue;
        alerts[i].open = false;
        // Copied out first, since answered may show another alert, and appending to the list can
        // move its elements.
        const auto answered = alerts[i].choices.answered;
        if (answered)
            answered(key);
        return true;
    }
    return false;
}

int FakeDesktop::openAlerts(const QString& tag) const {
    int n = 0;
    for (const ShownAlert& a : alerts)
        n += a.open && a.choices.tag == tag ? 1 : 0;
    return n;
}

// A name other than "AppData" gets the root folder.
QString FakeDesktop::shellFolder(const QString& name) const {
    return name == "AppData" ? appData : QString("/");
}

QStringList FakeDesktop::entries(const QString& prefix) const {
    QStringList out;
    for (const QString& line : log)
        if (line.startsWith(prefix))
            out << line;
    return out;
}

} // namespace testing_support
