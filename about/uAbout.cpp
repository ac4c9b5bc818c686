#include "about/uAbout.h"

#include "platform/BuildInfo.h"
#include "platform/Desktop.h"

#include "ui_uAbout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

namespace {

// Sizes a label to its text and keeps it centred where the form put it, so
// a longer text or a larger font is never cut off.
void fitCentred(QLabel* label) {
    const int centre = label->geometry().center().x();
    label->adjustSize();
    label->move(centre - label->width() / 2, label->y());
}

// Grows a button to what its caption and picture need, about its centre.
void growCentred(QWidget* button) {
    const QPoint centre = button->geometry().center();
    button->resize(button->size().expandedTo(button->minimumSizeHint()));
    button->move(centre.x() - button->width() / 2, centre.y() - button->height() / 2);
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* AOwner, platform::Desktop& desktop)
    : QDialog(AOwner), ui(std::make_unique<Ui::TfrmAbout>()), FDesktop(desktop) {
    ui->setupUi(this);
    // A dialog border whose only title-bar button is the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(453, 387);
    setWindowIcon(QIcon(QStringLiteral(":/resources/icons/kestrine.svg")));

    // The title: large and blue, in its own box.
    QFont title = ui->StaticText1->font();
    title.setPixelSize(29);
    ui->StaticText1->setFont(title);
    QPalette blue = ui->StaticText1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    ui->StaticText1->setPalette(blue);
    ui->StaticText1->setMargin(2);
    fitCentred(ui->StaticText1);
    fitCentred(ui->Label1);

    // The web address: blue and underlined, a hand over it.
    ui->Label2->setText(homepage());
    ui->Label2->setAccessibleName(tr("Kestrine's web site"));
    ui->Label2->setToolTip(tr("Open Kestrine's web site"));
    QFont link = ui->Label2->font();
    link.setUnderline(true);
    ui->Label2->setFont(link);
    ui->Label2->setPalette(blue);
    ui->Label2->setMargin(1);
    fitCentred(ui->Label2);
    ui->Label2->installEventFilter(this);

    // The description on the colour of a button face.
    QPalette face = ui->Memo1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    ui->Memo1->setPalette(face);

    // The platform's own OK button: its picture where the style shows one.
    if (style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, this))
        ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, this));
    growCentred(ui->BitBtn1);

    // Centred on the primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    ui->BitBtn1->setFocus();
}

TfrmAbout::~TfrmAbout() = default;

QString TfrmAbout::homepage() {
    return QStringLiteral(KESTRINE_HOMEPAGE);
}

void TfrmAbout::Label2Click(QObject* /*Sender*/) {
    try {
        FDesktop.openWithShell(homepage());
    } catch (...) {
        // Not reported: the box stays as it is.
    }
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->Label2)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && ui->Label2->rect().contains(e->position().toPoint())) {
            Label2Click(ui->Label2);
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        // From the keyboard: the link has the focus, and Enter or Space opens it.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Label2Click(ui->Label2);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A box around the address shows where the keyboard is.
        ui->Label2->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain
                                                                   : QFrame::NoFrame);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
