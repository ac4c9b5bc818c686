/*
 * Joins a line edit and a browse button into one field for a file path. The path lives only in the
 * line edit, so typing, setFileName and an accepted browse all report through the same textChanged
 * connection. Browsing starts from the current text and writes its result back there.
 */
#include "settings/TFileNameEdit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <climits>

TFileNameEdit::TFileNameEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FButton(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(FEdit, 1);
    row->addWidget(FButton);

    FEdit->setPlaceholderText(tr("Leave blank for none"));
    // Paths can be long; a QLineEdit's default limit is 32767 characters.
    FEdit->setMaxLength(INT_MAX);
    FButton->setAutoRaise(true);
    FButton->setText(QStringLiteral("\u2026"));
    FButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // At least ButtonWidth wide; wider where the style needs it for the picture.
    FButton->setMinimumWidth(ButtonWidth);
    // Tab reaches the button, but a mouse click on it does not take the focus.
    FButton->setFocusPolicy(Qt::TabFocus);
    setBrowseName(QString());
    // Focus given to the whole widget, as by a caption's buddy, lands in the line edit.
    setFocusProxy(FEdit);

    connect(FButton, &QToolButton::clicked, this, &TFileNameEdit::browse);
    connect(FEdit, &QLineEdit::textChanged, this, &TFileNameEdit::fileNameChanged);
}

QString TFileNameEdit::fileName() const {
    return FEdit->text();
}

void TFileNameEdit::setFileName(const QString& name) {
    // Setting the text already shown emits no fileNameChanged.
    FEdit->setText(name);
}

void TFileNameEdit::setBrowseName(const QString& name) {
    const QString browse = name.isEmpty() ? tr("Browse…") : name;
    FButton->setToolTip(browse);
    FButton->setAccessibleName(browse);
}

void TFileNameEdit::browse() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(FFilter);
    // Start where the current file lies, when there is one.
    const QString current = fileName();
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        // With "/music/a.wav" the dialog opens in "/music" with "a.wav" selected; a relative path
        // is resolved against the working directory.
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    // Cancelling leaves the text as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        setFileName(dialog.selectedFiles().constFirst());
    FEdit->setFocus(Qt::OtherFocusReason);
}
