/*
 * Makes one caption label and ties it to its editor as buddy; placing it in a layout is left to
 * the caller.
 */
#include "settings/SettingsCaption.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

QLabel* makeSettingsCaption(const QString& objectName, const QString& text, QWidget* buddy,
                            QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFixedWidth(144);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    // Keeps a translated caption from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}
