#include "app/TrayProgress.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace trayprogress {

int stepFor(int64_t left, int64_t period) {
    if (period <= 0 || left <= 0)
        return 0;
    // Rounded up: a sliver left still shows.
    const int64_t step = (std::min(left, period) * kSteps + period - 1) / period;
    return int(std::clamp<int64_t>(step, 0, kSteps));
}

QIcon iconFor(const QIcon& running, int step) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48}) {
        QPixmap pixmap = running.pixmap(size, size);
        if (pixmap.size() != QSize(size, size))
            pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // A disc in the lower right corner, more than half the icon across so
        // that it reads at 16 pixels: white, with a dark rim that holds on a
        // light panel as on a dark one, and the part left in a deep blue.
        const qreal d = size * 0.62;
        const QRectF disc(size - d - 0.5, size - d - 0.5, d, d);
        const qreal rim = std::max<qreal>(1.0, size / 16.0);
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), rim));
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
        if (step > 0) {
            const QRectF inner = disc.adjusted(rim, rim, -rim, -rim);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x4c, 0xb4));
            if (step >= kSteps)
                painter.drawEllipse(inner);
            else
                // Clockwise from twelve o'clock, as a clock's hand goes.
                painter.drawPie(inner, 90 * 16, -step * 360 * 16 / kSteps);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace trayprogress
