#include "timekeeping/uDLGTimer.h"

#include "platform/DialogSize.h"

#include "ui_uDLGTimer.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TfrmDLGTimer::TfrmDLGTimer(QWidget* AOwner)
    : QDialog(AOwner), ui(std::make_unique<Ui::TfrmDLGTimer>()) {
    ui->setupUi(this);
    // A dialog border whose only title-bar button is the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    ui->seTimerHour->setRange(0, MaxHours);
    ui->seTimerMinute->setRange(0, 59);
    ui->seTimerSecond->setRange(0, 59);

    // The caption box in the colour of a button face.
    ui->StaticText10->setBackgroundRole(QPalette::Button);

    if (QPushButton* ok = ui->ButtonPanel1->button(QDialogButtonBox::Ok))
        ok->setDefault(true);
    platform::fixDialogSize(*this, QSize(471, 68));

    // Centred on the primary screen, whatever the (hidden) owner's place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    ui->seTimerHour->setFocus();
}

TfrmDLGTimer::~TfrmDLGTimer() = default;
