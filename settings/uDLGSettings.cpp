#include "settings/uDLGSettings.h"

#include "platform/Desktop.h"
#include "platform/DialogSize.h"
#include "settings/SettingsCaption.h"
#include "settings/TFileNameEdit.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/TCountdown.h"

#include "ui_uDLGSettings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A hint under a field keeps its room, two lines, while it is hidden, so
// that the rows below stay where they are when it comes and goes.
void keepRoomForHint(QLabel& hint) {
    QSizePolicy policy = hint.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    hint.setSizePolicy(policy);
    hint.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint.setMinimumHeight(2 * hint.fontMetrics().lineSpacing());
}

// The page a tree node leads to, kept as the node's state index.
constexpr int kStateIndexRole = Qt::UserRole;

// A row caption as a name: "Timer Title : " is "Timer Title".
QString captionName(const QLabel& caption) {
    QString name = caption.text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace

TfrmDLGSettings::TfrmDLGSettings(QWidget* AOwner, platform::Desktop& desktop)
    : QDialog(AOwner), ui(std::make_unique<Ui::TfrmDLGSettings>()),
      ilTree(32, {":/resources/icons/settings-timer.svg", ":/resources/icons/settings-chimes.svg",
                  ":/resources/icons/settings-alarm.svg"}),
      FDesktop(desktop), FDefaultSoundPath(desktop.defaultSoundPath()) {
    ui->setupUi(this);
    alarmRows = std::make_unique<TAlarmScheduleRows>(ui->pgAlarm, ui->pgAlarmLayout,
                                                     ui->pgAlarmLayout->indexOf(ui->Panel13));
    addSoundControls();
    addTimerControls();
    // A dialog border whose only title-bar button is the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // A white form; the row captions sit in boxes of button-face colour.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    for (QLabel* caption : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^StaticText"))))
        caption->setBackgroundRole(QPalette::Button);

    // The row captions share one column, 144 pixels wide unless a caption
    // needs more in the desktop's font; no caption is cut off.
    const auto needed = [](const QLabel* caption) {
        return caption->minimumSizeHint().width();
    };
    int column = 144;
    QList<QLabel*> captions;
    for (QLabel* caption : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^StaticText"))))
        if (caption->maximumWidth() == 144) {
            captions << caption;
            column = std::max(column, needed(caption));
        }
    for (QLabel* caption : captions)
        caption->setFixedWidth(column);
    ui->StaticText14->setFixedWidth(std::max(56, needed(ui->StaticText14)));

    // A screen reader names each field after the caption beside it (its
    // buddy), without the " : "; a check box speaks its own text, with the
    // caption as its label.
    for (QLabel* caption :
         findChildren<QLabel*>(QRegularExpression(QStringLiteral("^StaticText")))) {
        QWidget* field = caption->buddy();
        if (!field || qobject_cast<QCheckBox*>(field))
            continue;
        if (auto* file = qobject_cast<TFileNameEdit*>(field))
            field = file->edit();
        field->setAccessibleName(captionName(*caption));
    }

    // Each page's heading: navy, bold, 21 pixels high, on the form's white.
    for (QLabel* heading : {ui->StaticText7, ui->StaticText8, ui->StaticText9, ui->StaticText20}) {
        QFont font = heading->font();
        font.setBold(true);
        font.setPixelSize(21);
        heading->setFont(font);
        QPalette navy = heading->palette();
        navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        heading->setPalette(navy);
        heading->setBackgroundRole(QPalette::Window);
        heading->setAutoFillBackground(false);
    }

    // The tree: three nodes, each with its picture and the page it leads to.
    QTreeWidget* tree = ui->tvSettings;
    QFont treeFont = tree->font();
    treeFont.setPixelSize(19);
    tree->setFont(treeFont);
    tree->viewport()->setCursor(Qt::PointingHandCursor);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        node->setIcon(0, ilTree.icon(i));
        node->setData(0, kStateIndexRole, i);
    }
    // The tree as wide as designed, or as its longest page name needs in the
    // desktop's font and the user's language.
    const QAbstractItemView* pages = tree;
    const int treeNeeds = pages->sizeHintForColumn(0) + 2 * tree->frameWidth() + 6;
    if (treeNeeds > ui->Panel8->minimumWidth())
        ui->Panel8->setFixedWidth(treeNeeds);
    // The selection stays visible when the tree loses the keyboard.
    QPalette selection = tree->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        selection.setColor(QPalette::Inactive, role, selection.color(QPalette::Active, role));
    tree->setPalette(selection);
    // A click shows the node's page; so does moving the selection with the keys.
    connect(tree, &QTreeWidget::itemClicked, this, [this] { tvSettingsClick(ui->tvSettings); });
    connect(tree, &QTreeWidget::itemSelectionChanged, this,
            [this] { tvSettingsClick(ui->tvSettings); });

    // The file fields name themselves for their browse buttons.
    const struct {
        TFileNameEdit* field;
        QString name;
    } fields[] = {
        {ui->feLaunch, tr("Browse for the timer's file to launch…")},
        {ui->feSound, tr("Browse for the timer's sound…")},
        {ui->feChime, tr("Browse for the chime's sound…")},
        {ui->feChimeLaunch, tr("Browse for the chime's file to launch…")},
        {ui->feAlarm, tr("Browse for the alarm's sound…")},
        {ui->feAlarmLaunch, tr("Browse for the alarm's file to launch…")},
    };
    for (const auto& f : fields)
        f.field->setBrowseName(f.name);

    using Handler = void (TfrmDLGSettings::*)(QObject*);
    const struct {
        QToolButton* button;
        Handler handler;
    } buttons[] = {
        {ui->SpeedButton1, &TfrmDLGSettings::SpeedButton1Click},
        {ui->SpeedButton2, &TfrmDLGSettings::SpeedButton2Click},
        {ui->SpeedButton3, &TfrmDLGSettings::SpeedButton3Click},
        {ui->SpeedButton4, &TfrmDLGSettings::SpeedButton4Click},
        {ui->SpeedButton5, &TfrmDLGSettings::SpeedButton5Click},
        {ui->SpeedButton6, &TfrmDLGSettings::SpeedButton6Click},
        {ui->SpeedButton7, &TfrmDLGSettings::SpeedButton7Click},
        {ui->SpeedButton8, &TfrmDLGSettings::SpeedButton8Click},
        {ui->SpeedButton9, &TfrmDLGSettings::SpeedButton9Click},
    };
    for (const auto& b : buttons) {
        QToolButton* button = b.button;
        const Handler handler = b.handler;
        connect(button, &QToolButton::clicked, this,
                [this, button, handler] { runGuarded([&] { (this->*handler)(button); }); });
    }

    // Under each file field, a hint when its value will silently do nothing;
    // beside each sound, a button to hear it. Both follow the typing.
    const TFileRow rows[] = {
        {ui->feLaunch, TFileFieldKind::TimerLaunch, ui->lblLaunchHint, nullptr, nullptr},
        {ui->feSound, TFileFieldKind::Sound, ui->lblSoundHint, ui->btnPlaySound, tbTimerVolume},
        {ui->feChime, TFileFieldKind::Sound, ui->lblChimeHint, ui->btnPlayChime, tbChimeVolume},
        {ui->feChimeLaunch, TFileFieldKind::EventLaunch, ui->lblChimeLaunchHint, nullptr, nullptr},
        {ui->feAlarm, TFileFieldKind::Sound, ui->lblAlarmHint, ui->btnPlayAlarm, tbAlarmVolume},
        {ui->feAlarmLaunch, TFileFieldKind::EventLaunch, ui->lblAlarmLaunchHint, nullptr, nullptr},
    };
    QPalette warning = palette();
    warning.setColor(QPalette::WindowText, QColor(0xa6, 0x3a, 0x00));
    for (const TFileRow& row : rows) {
        row.hint->setPalette(warning);
        keepRoomForHint(*row.hint);
        row.hint->hide();
        if (row.play) {
            row.play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay, nullptr, this));
            TFileNameEdit* field = row.field;
            QSlider* volume = row.volume;
            connect(row.play, &QToolButton::clicked, this,
                    [this, field, volume] { runGuarded([&] { playSound(*field, *volume); }); });
        }
        connect(row.field, &TFileNameEdit::fileNameChanged, this,
                [this, row] { runGuarded([&] { updateHint(row); }); });
        updateHint(row);
    }

    // The speed and play buttons: 23 pixels square at least, and never
    // narrower than their mark or picture needs.
    for (QToolButton* button : ui->nbSettings->findChildren<QToolButton*>())
        button->setMinimumSize(button->minimumSizeHint().expandedTo(QSize(23, 23)));

    if (QPushButton* ok = ui->ButtonPanel1->button(QDialogButtonBox::Ok))
        ok->setDefault(true);

    // The designed size, or more where the desktop's fonts need it.
    // Tall enough for the tallest page with a hint under every file field,
    // so the dialog does not grow while the user types.
    QList<QLabel*> hints;
    for (const TFileRow& row : rows)
        if (row.hint->isHidden()) {
            hints << row.hint;
            row.hint->setText(QStringLiteral("-"));
            row.hint->show();
        }
    fitToContents(QSize(538, 301));
    for (QLabel* hint : hints) {
        hint->hide();
        hint->clear();
    }
    FSized = true;

    // Centred on the primary screen, whatever the (hidden) owner's place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    FormCreate(this);
}

TfrmDLGSettings::~TfrmDLGSettings() = default;

void TfrmDLGSettings::FormCreate(QObject* /*Sender*/) {
    ui->tvSettings->setCurrentItem(ui->tvSettings->topLevelItem(0));
    ui->nbSettings->setCurrentIndex(0);
    ui->tvSettings->setFocus();
}

void TfrmDLGSettings::tvSettingsClick(QObject* /*Sender*/) {
    const QList<QTreeWidgetItem*> selected = ui->tvSettings->selectedItems();
    if (selected.isEmpty())
        return;
    ui->nbSettings->setCurrentIndex(selected.constFirst()->data(0, kStateIndexRole).toInt());
}

void TfrmDLGSettings::updateHint(const TFileRow& row) {
    const QString value = row.field->fileName();
    const QString hint = FileFieldHint(row.kind, value, FDesktop);
    row.hint->setText(hint);
    row.hint->setVisible(!hint.isEmpty());
    // A screen reader tells the hint with the field.
    row.field->edit()->setAccessibleDescription(hint);
    if (row.play)
        row.play->setEnabled(!value.isEmpty() && hint.isEmpty());
    // A long hint, or a large font, may need more room than the dialog has.
    if (FSized)
        fitToContents(size());
}

void TfrmDLGSettings::fitToContents(QSize size) {
    // Tall enough for the rows of the tallest page as they like to be, not
    // only as far as they can be squeezed.
    // The style's fonts and margins count from the start, not only once
    // the dialog is first shown.
    ensurePolished();
    if (QLayout* all = layout()) {
        // A hint just shown or hidden on a page that is not showing counts too.
        for (QLayout* inner : findChildren<QLayout*>())
            inner->invalidate();
        all->invalidate();
        all->activate();
        size.setHeight(std::max(size.height(), all->totalSizeHint().height()));
        // A hint that wraps needs its lines at the width the dialog gets.
        const int width = std::max(size.width(), all->totalMinimumSize().width());
        if (all->hasHeightForWidth())
            size.setHeight(std::max(size.height(), all->totalHeightForWidth(width)));
    }
    platform::fixDialogSize(*this, size);
}

void TfrmDLGSettings::showEvent(QShowEvent* event) {
    if (!FFittedShown && FSized) {
        FFittedShown = true;
        fitToContents(size());
    }
    QDialog::showEvent(event);
}

void TfrmDLGSettings::playSound(const TFileNameEdit& field, const QSlider& volume) {
    FDesktop.playSound(field.fileName(), volume.value());
}

// ---------------------------------------------------------------------------
// The controls added to the designed pages, in code and all here: under each
// sound field a row with its volume, under the countdown's and the alarm's a
// row for ringing until the alert is closed, under the chime's a row for Do
// Not Disturb. Each row takes the look of the designed rows: a caption in
// the shared column, the control beside it.

void TfrmDLGSettings::addSoundControls() {
    // A caption like the designed ones (the shared column picks it up by
    // its name and width).
    const auto caption = [](QGridLayout* grid, int row, const char* name, const QString& text,
                            QWidget* buddy) {
        grid->addWidget(
            makeSettingsCaption(QString::fromLatin1(name), text, buddy, grid->parentWidget()), row,
            0);
    };
    const auto volumeRow = [this, &caption](QGridLayout* grid, const char* captionName,
                                            const char* sliderName, const QString& name) {
        auto* slider = new QSlider(Qt::Horizontal, grid->parentWidget());
        slider->setObjectName(QString::fromLatin1(sliderName));
        slider->setRange(cfg::sound::MinVolume, cfg::sound::MaxVolume);
        slider->setSingleStep(5);
        slider->setPageStep(10);
        slider->setValue(cfg::dialog::Volume);
        slider->setAccessibleName(name);
        slider->setToolTip(name);
        auto* shown = new QLabel(grid->parentWidget());
        shown->setObjectName(QString::fromLatin1(sliderName) + QStringLiteral("Text"));
        shown->setTextFormat(Qt::PlainText);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for "100 %" in the desktop's font and the user's language.
        shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(tr("%1 %").arg(100)) + 4);
        const auto show = [shown](int value) {
            shown->setText(tr("%1 %").arg(value));
        };
        show(slider->value());
        connect(slider, &QSlider::valueChanged, shown, show);
        const int row = grid->rowCount();
        caption(grid, row, captionName, tr("Volume : "), slider);
        grid->addWidget(slider, row, 1, 1, 3);
        grid->addWidget(shown, row, 4);
        return slider;
    };
    const auto checkRow = [this, &caption](QGridLayout* grid, const char* captionName,
                                           const QString& captionText, const char* checkName,
                                           const QString& text, const QString& more) {
        auto* check = new QCheckBox(text, grid->parentWidget());
        check->setObjectName(QString::fromLatin1(checkName));
        check->setToolTip(more);
        check->setAccessibleDescription(more);
        const int row = grid->rowCount();
        caption(grid, row, captionName, captionText, check);
        grid->addWidget(check, row, 1, 1, 4);
        return check;
    };

    tbTimerVolume = volumeRow(ui->Panel6Layout, "StaticTextTimerVolume", "tbTimerVolume",
                              tr("Volume of the timer's sound"));
    const QString ringing = tr("The sound plays again after a second's pause until the alert "
                               "window is closed or its notification dismissed, for at most 5 "
                               "minutes.");
    chkTimerRepeatSound =
        checkRow(ui->Panel6Layout, "StaticTextTimerRepeat", tr("Repeat Sound : "),
                 "chkTimerRepeatSound", tr("Ring until the alert is closed"), ringing);
    tbChimeVolume = volumeRow(ui->Panel10Layout, "StaticTextChimeVolume", "tbChimeVolume",
                              tr("Volume of the chime's sound"));
    chkChimeQuietInDoNotDisturb =
        checkRow(ui->Panel10Layout, "StaticTextChimeQuiet", tr("Do Not Disturb : "),
                 "chkChimeQuietInDoNotDisturb", tr("Stay quiet"),
                 tr("While the desktop is in Do Not Disturb, the chime plays no sound, opens no "
                    "file and shows no notification."));
    tbAlarmVolume = volumeRow(ui->Panel14Layout, "StaticTextAlarmVolume", "tbAlarmVolume",
                              tr("Volume of the alarm's sound"));
    chkAlarmRepeatSound =
        checkRow(ui->Panel14Layout, "StaticTextAlarmRepeat", tr("Repeat Sound : "),
                 "chkAlarmRepeatSound", tr("Ring until the alert is closed"), ringing);
}

void TfrmDLGSettings::SpeedButton1Click(QObject* /*Sender*/) {
    ui->feSound->setFileName(QString());
}
void TfrmDLGSettings::SpeedButton2Click(QObject* /*Sender*/) {
    ui->feLaunch->setFileName(QString());
}
void TfrmDLGSettings::SpeedButton3Click(QObject* /*Sender*/) {
    ui->feSound->setFileName(FDefaultSoundPath);
}
void TfrmDLGSettings::SpeedButton4Click(QObject* /*Sender*/) {
    ui->feChime->setFileName(QString());
}
void TfrmDLGSettings::SpeedButton5Click(QObject* /*Sender*/) {
    ui->feChime->setFileName(FDefaultSoundPath);
}
void TfrmDLGSettings::SpeedButton6Click(QObject* /*Sender*/) {
    ui->feAlarm->setFileName(QString());
}
void TfrmDLGSettings::SpeedButton7Click(QObject* /*Sender*/) {
    ui->feAlarm->setFileName(FDefaultSoundPath);
}
void TfrmDLGSettings::SpeedButton8Click(QObject* /*Sender*/) {
    ui->feChimeLaunch->setFileName(QString());
}
void TfrmDLGSettings::SpeedButton9Click(QObject* /*Sender*/) {
    ui->feAlarmLaunch->setFileName(QString());
}

// ---------------------------------------------------------------------------
// The timers the Timer page edits: a list at its top, the first row the
// menu's timer, then the named timers; under it the period of a named timer,
// and for each whether it repeats; and whether the tray icon shows the time
// left.

namespace {

// A row of the page's look, put into layout at index: a caption in the
// shared column, and the editors beside it.
QHBoxLayout* insertRow(QVBoxLayout* layout, int index, const char* name, const QString& caption,
                       QWidget* buddy) {
    auto* row = new QFrame(layout->parentWidget());
    row->setObjectName(QString::fromLatin1(name));
    row->setFrameShape(QFrame::NoFrame);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(4);
    rowLayout->addWidget(makeSettingsCaption(
        QStringLiteral("StaticText") + QString::fromLatin1(name).mid(5), caption, buddy, row));
    layout->insertWidget(index, row);
    return rowLayout;
}

QSpinBox* periodSpin(const char* name, int high, const QString& suffix, const QString& what) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0, high);
    spin->setSuffix(suffix);
    spin->setAccessibleName(what);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return spin;
}

QVariant fieldValue(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* file = qobject_cast<const TFileNameEdit*>(field))
        return file->fileName();
    if (const auto* check = qobject_cast<const QCheckBox*>(field))
        return check->isChecked();
    if (const auto* spin = qobject_cast<const QSpinBox*>(field))
        return spin->value();
    if (const auto* slider = qobject_cast<const QSlider*>(field))
        return slider->value();
    return {};
}

void setFieldValue(QWidget* field, const QVariant& value) {
    if (!value.isValid())
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(value.toString());
        edit->setCursorPosition(0);
    } else if (auto* file = qobject_cast<TFileNameEdit*>(field)) {
        file->setFileName(value.toString());
    } else if (auto* check = qobject_cast<QCheckBox*>(field)) {
        check->setChecked(value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        spin->setValue(value.toInt());
    } else if (auto* slider = qobject_cast<QSlider*>(field)) {
        slider->setValue(value.toInt());
    }
}

} // namespace

void TfrmDLGSettings::addTimerControls() {
    QVBoxLayout* page = ui->pgTimerLayout;
    // Under the page's caption: the list, and its buttons beside it.
    lstTimers = new QListWidget;
    lstTimers->setObjectName(QStringLiteral("lstTimers"));
    lstTimers->setAccessibleName(tr("Timers"));
    lstTimers->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lstTimers->setFixedHeight(
        std::max(lstTimers->minimumSizeHint().height(),
                 lstTimers->fontMetrics().height() * 3 + 2 * lstTimers->frameWidth() + 6));
    lstTimers->setEditTriggers(QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::DoubleClicked);
    QHBoxLayout* listRow =
        insertRow(page, page->indexOf(ui->Panel1), "PanelTimers", tr("Timers : "), lstTimers);
    lstTimers->setParent(listRow->parentWidget());
    listRow->addWidget(lstTimers, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    btnAddTimer = new QPushButton(tr("&Add"), listRow->parentWidget());
    btnAddTimer->setObjectName(QStringLiteral("btnAddTimer"));
    btnAddTimer->setToolTip(tr("Add a named timer"));
    btnRenameTimer = new QPushButton(tr("Re&name"), listRow->parentWidget());
    btnRenameTimer->setObjectName(QStringLiteral("btnRenameTimer"));
    btnRenameTimer->setToolTip(tr("Rename the named timer chosen"));
    btnRemoveTimer = new QPushButton(tr("Remo&ve"), listRow->parentWidget());
    btnRemoveTimer->setObjectName(QStringLiteral("btnRemoveTimer"));
    btnRemoveTimer->setToolTip(tr("Take the named timer chosen away"));
    for (QPushButton* button : {btnAddTimer, btnRenameTimer, btnRemoveTimer}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    listRow->addLayout(buttons);
    // A name that cannot be taken says why, under the list.
    FTimerNameHint = new QLabel(listRow->parentWidget());
    FTimerNameHint->setObjectName(QStringLiteral("lblTimerNameHint"));
    FTimerNameHint->setTextFormat(Qt::PlainText);
    FTimerNameHint->setWordWrap(true);
    keepRoomForHint(*FTimerNameHint);
    FTimerNameHint->hide();
    page->insertWidget(page->indexOf(ui->Panel1), FTimerNameHint);

    // A named timer's period, and whether a timer repeats.
    seTimerPeriodHours = periodSpin("seTimerPeriodHours", 595, tr(" h"), tr("Hours"));
    seTimerPeriodMinutes = periodSpin("seTimerPeriodMinutes", 59, tr(" min"), tr("Minutes"));
    seTimerPeriodSeconds = periodSpin("seTimerPeriodSeconds", 59, tr(" s"), tr("Seconds"));
    QHBoxLayout* periodRow = insertRow(page, page->indexOf(ui->Panel1), "PanelTimerPeriod",
                                       tr("Period : "), seTimerPeriodHours);
    FPeriodRow = periodRow->parentWidget();
    for (QSpinBox* spin : {seTimerPeriodHours, seTimerPeriodMinutes, seTimerPeriodSeconds}) {
        spin->setParent(FPeriodRow);
        periodRow->addWidget(spin);
    }
    periodRow->addStretch();
    chkTimerRepeat = new QCheckBox(tr("Start again when it has run out"));
    chkTimerRepeat->setObjectName(QStringLiteral("chkTimerRepeat"));
    chkTimerRepeat->setToolTip(tr("Off: the timer runs once, then stops and shows its whole "
                                  "period again"));
    QHBoxLayout* repeatRow = insertRow(page, page->indexOf(ui->Panel1), "PanelTimerRepeat",
                                       tr("Repeat : "), chkTimerRepeat);
    chkTimerRepeat->setParent(repeatRow->parentWidget());
    repeatRow->addWidget(chkTimerRepeat, 1);

    // The tray icon's picture of the time left, for every timer alike.
    chkTrayProgress = new QCheckBox(tr("Show the time left"));
    chkTrayProgress->setObjectName(QStringLiteral("chkTrayProgress"));
    chkTrayProgress->setToolTip(tr("The tray icon shows how much of the soonest timer's period "
                                   "is left"));
    QHBoxLayout* trayRow = insertRow(page, page->indexOf(ui->pgTimerRest), "PanelTrayProgress",
                                     tr("Tray Icon : "), chkTrayProgress);
    chkTrayProgress->setParent(trayRow->parentWidget());
    trayRow->addWidget(chkTrayProgress, 1);

    connect(lstTimers, &QListWidget::currentRowChanged, this,
            [this](int row) { runGuarded([&] { showTimer(row); }); });
    connect(btnAddTimer, &QPushButton::clicked, this, [this] {
        runGuarded([&] {
            keepShownTimer();
            // "Timer 2", "Timer 3", ...: the first name free, to be edited.
            QString name;
            for (int n = 2; name.isEmpty() || !timerNameFree(name, -1); ++n)
                name = tr("Timer %1").arg(n);
            timers.append({name, QString(), false, newTimerValues(name)});
            auto* item = new QListWidgetItem(name, lstTimers);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            lstTimers->setCurrentItem(item);
            lstTimers->editItem(item);
        });
    });
    connect(btnRenameTimer, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = lstTimers->currentItem(); item && lstTimers->currentRow() > 0)
            lstTimers->editItem(item);
    });
    connect(btnRemoveTimer, &QPushButton::clicked, this, [this] {
        runGuarded([&] {
            const int row = lstTimers->currentRow();
            if (row <= 0 || row >= timers.size())
                return;
            if (!timers[row].storedName.isEmpty())
                removedTimers << timers[row].storedName;
            timers.removeAt(row);
            FShownTimer = -1;
            delete lstTimers->takeItem(row);
            lstTimers->setCurrentRow(std::min(row, int(timers.size()) - 1));
        });
    });
    connect(lstTimers, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = lstTimers->row(item);
        if (row <= 0 || row >= timers.size())
            return;
        const QString name = item->text().trimmed();
        if (timerNameFree(name, row)) {
            // A title and message that still say the old name follow it.
            if (row == FShownTimer)
                keepShownTimer();
            QVariantMap& values = timers[row].values;
            const QString oldName = timers[row].name;
            for (const auto& [field, text] :
                 {std::pair{ui->txtAlarmTitle->objectName(), defaultTimerTitle(oldName)},
                  std::pair{ui->txtAlarmMessage->objectName(), defaultTimerMessage(oldName)}})
                if (values.value(field).toString() == text)
                    values.insert(field, field == ui->txtAlarmTitle->objectName()
                                             ? defaultTimerTitle(name)
                                             : defaultTimerMessage(name));
            timers[row].name = name;
            if (row == FShownTimer) {
                ui->txtAlarmTitle->setText(
                    values.value(ui->txtAlarmTitle->objectName()).toString());
                ui->txtAlarmMessage->setText(
                    values.value(ui->txtAlarmMessage->objectName()).toString());
            }
            FTimerNameHint->hide();
        } else {
            FTimerNameHint->setText(
                tr("\"%1\" cannot be a timer's name: give it 1 to %2 characters, no \"]\", not "
                   "the name of another timer")
                    .arg(name)
                    .arg(kLongestTimerName));
            FTimerNameHint->show();
        }
        const QSignalBlocker quiet(lstTimers);
        item->setText(timers[row].name);
    });
}

QList<QWidget*> TfrmDLGSettings::timerFields() const {
    return {ui->txtAlarmTitle,  ui->txtAlarmMessage,  ui->feLaunch,         ui->feSound,
            ui->chkMessage,     ui->chkNotifier,      tbTimerVolume,        chkTimerRepeatSound,
            seTimerPeriodHours, seTimerPeriodMinutes, seTimerPeriodSeconds, chkTimerRepeat};
}

bool TfrmDLGSettings::timerNameFree(const QString& name, int exceptRow) const {
    if (!isTimerName(name))
        return false;
    for (int row = 1; row < timers.size(); ++row)
        if (row != exceptRow && timers[row].name.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QString TfrmDLGSettings::defaultTimerTitle(const QString& name) {
    return name;
}

QString TfrmDLGSettings::defaultTimerMessage(const QString& name) {
    return tr("The timer \"%1\" has run out.").arg(name);
}

QVariantMap TfrmDLGSettings::newTimerValues(const QString& name) const {
    // What the fields propose for a new timer: its name as the title, the
    // default sound, an alert window and a notification, five minutes,
    // repeating.
    QVariantMap values;
    values.insert(ui->txtAlarmTitle->objectName(), defaultTimerTitle(name));
    values.insert(ui->txtAlarmMessage->objectName(), defaultTimerMessage(name));
    values.insert(ui->feLaunch->objectName(), QString());
    values.insert(ui->feSound->objectName(), FDefaultSoundPath);
    values.insert(ui->chkMessage->objectName(), true);
    values.insert(ui->chkNotifier->objectName(), true);
    values.insert(tbTimerVolume->objectName(), cfg::dialog::Volume);
    values.insert(chkTimerRepeatSound->objectName(), cfg::dialog::RepeatSound);
    values.insert(seTimerPeriodHours->objectName(), 0);
    values.insert(seTimerPeriodMinutes->objectName(), 5);
    values.insert(seTimerPeriodSeconds->objectName(), 0);
    values.insert(chkTimerRepeat->objectName(), true);
    return values;
}

void TfrmDLGSettings::loadTimers() {
    const QSignalBlocker quiet(lstTimers);
    lstTimers->clear();
    for (const TTimerEntry& entry : std::as_const(timers)) {
        auto* item =
            new QListWidgetItem(entry.first ? tr("Timer (the menu's)") : entry.name, lstTimers);
        if (!entry.first)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    FShownTimer = -1;
    lstTimers->setCurrentRow(0);
    showTimer(0);
}

void TfrmDLGSettings::keepShownTimer() {
    if (FShownTimer < 0 || FShownTimer >= timers.size())
        return;
    QVariantMap& values = timers[FShownTimer].values;
    for (const QWidget* field : timerFields())
        values.insert(field->objectName(), fieldValue(field));
}

void TfrmDLGSettings::showTimer(int row) {
    if (row == FShownTimer || row < 0 || row >= timers.size())
        return;
    keepShownTimer();
    FShownTimer = row;
    const TTimerEntry& entry = timers[row];
    for (QWidget* field : timerFields())
        setFieldValue(field, entry.values.value(field->objectName()));
    // The menu's timer gets its period from "Edit Timer", and keeps its name.
    FPeriodRow->setEnabled(!entry.first);
    btnRemoveTimer->setEnabled(!entry.first);
    btnRenameTimer->setEnabled(!entry.first);
    FTimerNameHint->hide();
}
