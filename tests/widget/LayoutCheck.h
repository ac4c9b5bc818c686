#pragma once
// Checks a window's geometry as a user sees it: every visible control lies
// inside the window with a margin, no control is squeezed below the size it
// needs to show its content, and no two visible siblings overlap. Each fault
// comes back as one line naming the widgets.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QStackedWidget>
#include <QStringList>
#include <QTreeView>
#include <QWidget>

namespace testing_support {

inline QString widgetName(const QWidget* w) {
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) +
           (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ? QString()
                                                                    : QLatin1Char(' ') + name);
}

inline QString rectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Qt's composite controls: what lies inside them is Qt's own business.
inline bool isCompositeControl(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// A widget that only holds others: a page, a row, a plain frame.
inline bool isContainer(const QWidget* w) {
    if (isCompositeControl(w))
        return false;
    return w->layout() || qobject_cast<const QStackedWidget*>(w) ||
           (w->focusPolicy() == Qt::NoFocus && !w->children().isEmpty() &&
            (qstrcmp(w->metaObject()->className(), "QWidget") == 0 ||
             qstrcmp(w->metaObject()->className(), "QFrame") == 0));
}

// The faults of window's visible children; margin is the room every control
// keeps from the window's edges.
inline QStringList layoutFaults(QWidget& window, int margin) {
    QStringList faults;
    const QRect inner = window.rect().marginsRemoved(QMargins(margin, margin, margin, margin));
    QList<QWidget*> parents{&window};
    while (!parents.isEmpty()) {
        QWidget* parent = parents.takeFirst();
        QList<QWidget*> shown;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(&window))
                continue;
            shown << w;
        }
        for (int i = 0; i < shown.size(); ++i) {
            QWidget* w = shown[i];
            const QString name = widgetName(w);
            if (!parent->rect().contains(w->geometry()))
                faults << name + " " + rectText(w->geometry()) + " sticks out of " +
                              widgetName(parent) + " " + rectText(parent->rect());
            for (int j = i + 1; j < shown.size(); ++j)
                if (w->geometry().intersects(shown[j]->geometry()))
                    faults << name + " " + rectText(w->geometry()) + " overlaps " +
                                  widgetName(shown[j]) + " " + rectText(shown[j]->geometry());
            if (isContainer(w)) {
                parents << w;
                continue;
            }
            const QRect onWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
            if (!inner.contains(onWindow))
                faults << name + " " + rectText(onWindow) + " is closer than " +
                              QString::number(margin) + " pixels to the window's edge " +
                              rectText(window.rect());
            const QSize needed = w->minimumSizeHint();
            if (needed.isValid() && (w->width() < needed.width() || w->height() < needed.height()))
                faults << name + " is " + QString::number(w->width()) + "x" +
                              QString::number(w->height()) + ", less than the " +
                              QString::number(needed.width()) + "x" +
                              QString::number(needed.height()) + " it needs";
            // A list's texts are shown whole, not cut short with "…".
            if (const auto* tree = qobject_cast<const QTreeView*>(w)) {
                const QAbstractItemView* view = tree;
                for (int c = 0; c < tree->model()->columnCount(); ++c)
                    if (!tree->isColumnHidden(c) &&
                        view->sizeHintForColumn(c) > tree->columnWidth(c))
                        faults << name + QStringLiteral(": column %1 is %2 pixels wide, its "
                                                        "texts need %3")
                                             .arg(c)
                                             .arg(tree->columnWidth(c))
                                             .arg(view->sizeHintForColumn(c));
            }
            // A composite control's inside is Qt's, but what it paints must
            // still fit: its children are checked against it, not the window.
            if (!isCompositeControl(w))
                parents << w;
        }
    }
    return faults;
}

} // namespace testing_support
