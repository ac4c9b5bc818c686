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
    FLog << QString("balloon %1 \"%2\" \"%3\" %4")
                .arg(flagName(BalloonFlags), BalloonTitle, BalloonHint)
                .arg(BalloonTimeout);
}

void FakeTray::setPicture(platform::TrayPicture picture, const QIcon& icon) {
    FPicture = picture;
    FIcon = icon;
    FLog << "tray " + pictureName(picture);
}

FakeDesktop::FakeDesktop() : clock(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 30))) {}

void FakeDesktop::showAlert(const QString& title, const QString& message) {
    log << QString("alert \"%1\" \"%2\"").arg(title, message);
    if (onAlert)
        onAlert();
}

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
