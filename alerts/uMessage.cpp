#include "alerts/uMessage.h"

#include "ui_uMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>

namespace {

const char* const kPicture = ":/resources/icons/stopwatch-alert.svg";

// The stopwatch drawn at the label's size and the screen's pixel density,
// centred and with its proportions kept. A missing picture leaves it empty.
QPixmap stopwatchPicture(const QSize& size, qreal dpr) {
    QSvgRenderer svg{QString::fromLatin1(kPicture)};
    if (!svg.isValid())
        return {};
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QSizeF drawn = svg.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(svg.defaultSize());
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(corner, drawn));
    return pixmap;
}

void centreOnPrimaryScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

// Open alerts must not outlive the application object.
void destroyAlertsAtQuit() {
    static QPointer<QCoreApplication> hooked;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || hooked == app)
        return;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &DestroyOpenAlerts);
    hooked = app;
}

} // namespace

TfrmDLGWarning::TfrmDLGWarning(QWidget* AOwner)
    : QDialog(AOwner), ui(std::make_unique<Ui::TfrmDLGWarning>()) {
    ui->setupUi(this);
    // Fixed dialog frame with the close box and system menu only, above every
    // window of the desktop, not only Kestrine's own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(438, 169);
    setModal(false);

    // Fonts in pixel heights, so they do not follow the screen's point scale.
    QFont title = ui->stTitle->font();
    title.setBold(true);
    title.setPixelSize(21);
    ui->stTitle->setFont(title);
    QPalette red = ui->stTitle->palette();
    red.setColor(QPalette::WindowText, QColor(0xff, 0x00, 0x00));
    ui->stTitle->setPalette(red);

    QFont message = ui->lblMessage->font();
    message.setItalic(true);
    message.setPixelSize(16);
    ui->lblMessage->setFont(message);

    // The texts come from the settings file: never read them as markup.
    ui->stTitle->setTextFormat(Qt::PlainText);
    ui->lblMessage->setTextFormat(Qt::PlainText);

    const qreal dpr = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : qreal(1);
    ui->imgWarning->setPixmap(stopwatchPicture(ui->imgWarning->size(), dpr));

    if (QPushButton* close = ui->ButtonPanel1->button(QDialogButtonBox::Close))
        close->setText(QStringLiteral("&Close"));
    connect(ui->ButtonPanel1, &QDialogButtonBox::rejected, this, &QWidget::close);
}

TfrmDLGWarning::~TfrmDLGWarning() = default;

void TfrmDLGWarning::FormShow(QObject* Sender) {
    Q_UNUSED(Sender);
    raise();
}

void TfrmDLGWarning::FormClose(QObject* Sender, TCloseAction& CloseAction) {
    Q_UNUSED(Sender);
    CloseAction = caFree;
}

void TfrmDLGWarning::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow(this);
}

void TfrmDLGWarning::closeEvent(QCloseEvent* event) {
    TCloseAction action = caHide;
    FormClose(this, action);
    // Qt frees a window marked this way once its close has completed.
    setAttribute(Qt::WA_DeleteOnClose, action == caFree);
    // QDialog's close hides the window through reject(): let that one pass.
    FClosing = true;
    QDialog::closeEvent(event);
    FClosing = false;
}

void TfrmDLGWarning::reject() {
    if (FClosing)
        QDialog::reject();
    else
        close();
}

void ShowAlert(const QString& Title, const QString& Message) {
    // Owned by nobody but the quit hook: the window lives on after this returns.
    auto* dlg = new TfrmDLGWarning(nullptr);
    try {
        destroyAlertsAtQuit();
        dlg->setWindowTitle(Title);
        dlg->ui->stTitle->setText(Title);
        dlg->ui->lblMessage->setText(Message);
        if (QPushButton* close = dlg->ui->ButtonPanel1->button(QDialogButtonBox::Close))
            close->setFocus();

        centreOnPrimaryScreen(*dlg);
        dlg->raise();
        dlg->show();
        // Now that the frame is known (where the platform tells it at once),
        // centre the whole window, frame included.
        centreOnPrimaryScreen(*dlg);
        dlg->raise();
        dlg->activateWindow();
    } catch (...) {
        // An alert that cannot be shown is dropped without a word.
        delete dlg;
    }
}

void DestroyOpenAlerts() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<TfrmDLGWarning*>(w))
            delete alert;
}
