#include "platform/SharedStandardIcons.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

class TSharedIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option,
                       const QWidget* widget) const override {
        // A request with an option may ask for a direction, a size or a
        // state: only the plain one is shared (the widget asking does not
        // change the picture).
        if (option)
            return QProxyStyle::standardIcon(sp, option, widget);
        auto it = FIcons.constFind(sp);
        if (it == FIcons.constEnd())
            it = FIcons.insert(sp, QProxyStyle::standardIcon(sp, nullptr, nullptr));
        return *it;
    }

private:
    mutable QHash<int, QIcon> FIcons;
};

} // namespace

bool isSharingStandardIcons(const QStyle* style) {
    return dynamic_cast<const TSharedIconStyle*>(style) != nullptr;
}

void shareStandardIcons() {
    if (!qApp || isSharingStandardIcons(QApplication::style()))
        return;
    // The same style as now, by name, so the look does not change.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new TSharedIconStyle(base));
}

} // namespace platform
