/*
 * Splits a time text into runs for the digit face and for the interface font, lays both out on one
 * line, and measures or paints that line. Measuring and painting go through the same layout
 * helper, so a size found to fit is the size that gets drawn. The label's font supplies the face
 * and its current pixel size; the helper overrides the size, so trial sizes leave the label
 * untouched. Fitting only returns a size: a caller has to set it.
 */
#include "windows/TDigitsLabel.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Letters beside the digits are drawn at this share of the face's height;
// a time with no digit of the face at all keeps most of its size.
constexpr qreal kBesideDigits = 0.5;
constexpr qreal kWithoutDigits = 0.75;

bool isFaceDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isFaceSeparator(QChar c) {
    return c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// The time text laid out in one line, with the face for its face runs and
// the interface font for the rest.
struct TLaidOut {
    std::unique_ptr<QTextLayout> layout;
    QSizeF size;
};

// The layout's base font is the interface font, and face runs override it by format range. At
// pixelSize 40 the letters are 20 pixels beside digits, or 30 when the text has no face run.
TLaidOut layOut(const QString& text, const QFont& digits, int pixelSize,
                Qt::LayoutDirection direction) {
    const QList<TTextRun> runs = DigitFaceRuns(text);
    const bool anyFace =
        std::any_of(runs.begin(), runs.end(), [](const TTextRun& r) { return r.face; });
    QFont face = digits;
    face.setPixelSize(pixelSize);
    QFont letters = QApplication::font();
    letters.setPixelSize(std::max(
        1, static_cast<int>(std::lround(pixelSize * (anyFace ? kBesideDigits : kWithoutDigits)))));

    TLaidOut out;
    out.layout = std::make_unique<QTextLayout>(text, letters);
    // AlignAbsolute keeps the line at x = 0 for right-to-left text too; otherwise left would
    // mirror to the far end of the very wide line set below.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    out.layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (const TTextRun& run : runs) {
        if (!run.face)
            continue;
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(run.start);
        range.length = static_cast<int>(run.length);
        range.format.setFont(face);
        formats << range;
    }
    out.layout->setFormats(formats);
    out.layout->beginLayout();
    QTextLine line = out.layout->createLine();
    if (line.isValid()) {
        // Far wider than a time needs, so the natural width read next is the text's own.
        line.setLineWidth(1 << 20);
        line.setPosition(QPointF(0, 0));
        out.size = QSizeF(line.naturalTextWidth(), line.ascent() + line.descent());
    }
    out.layout->endLayout();
    return out;
}

} // namespace

// "10:30 PM" gives {0, 5, face} and {5, 3, not face}. Each stretch takes in at least the character
// at i, so the loop always advances.
QList<TTextRun> DigitFaceRuns(const QString& text) {
    const auto inFace = [](QChar c) {
        return isFaceDigit(c) || isFaceSeparator(c);
    };
    QList<TTextRun> runs;
    const qsizetype n = text.size();
    for (qsizetype i = 0, j = 0; i < n; i = j) {
        // A stretch of digits and separators is the face's when it holds a
        // digit; a stretch of anything else never is.
        bool face = false;
        j = i;
        if (inFace(text[i])) {
            for (; j < n && inFace(text[j]); ++j)
                face = face || isFaceDigit(text[j]);
        } else {
            while (j < n && !inFace(text[j]))
                ++j;
        }
        // Only non-face stretches can meet here: in "a.m." the dots hold no digit, so the four
        // stretches join into one run.
        if (!runs.isEmpty() && runs.back().face == face)
            runs.back().length += j - i;
        else
            runs << TTextRun{i, j - i, face};
    }
    return runs;
}

QSizeF LineSize(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    QSizeF size;
    if (line.isValid()) {
        line.setLineWidth(1 << 20);
        size = QSizeF(line.naturalTextWidth(), line.ascent() + line.descent());
    }
    layout.endLayout();
    return size;
}

TDigitsLabel::TDigitsLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TDigitsLabel::setDigitsPixelSize(int pixelSize) {
    QFont f = font();
    if (f.pixelSize() == pixelSize)
        return;
    f.setPixelSize(pixelSize);
    setFont(f);
}

int TDigitsLabel::digitsPixelSize() const {
    return font().pixelSize();
}

void TDigitsLabel::setSideMargin(int pixels) {
    // Changes what room() reports, not the digits' size, which stays until it is fitted and set
    // again.
    FSideMargin = pixels;
    update();
}

QSizeF TDigitsLabel::textSize(const QString& text, int pixelSize) const {
    return layOut(text, font(), pixelSize, layoutDirection()).size;
}

QSizeF TDigitsLabel::room() const {
    const QRect r = contentsRect();
    return QSizeF(std::max(0, r.width() - 2 * FSideMargin), r.height());
}

// Halves the range between low, the size to fall back on, and high, known not to fit. With largest
// 40 and texts fitting up to 20, it tries 40, 23, 14, 18, 20, 21 and returns 20. An empty list
// fits at once, and a largest below the minimum is raised to it.
int TDigitsLabel::fittingPixelSize(const QStringList& texts, int largest) const {
    const QSizeF space = room();
    const auto fits = [&](int size) {
        for (const QString& t : texts) {
            const QSizeF need = textSize(t, size);
            if (need.width() > space.width() || need.height() > space.height())
                return false;
        }
        return true;
    };
    // Whether a size fits only gets likelier as the size shrinks.
    int low = kSmallestPixelSize;
    int high = std::max(largest, low);
    if (fits(high))
        return high;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid;
    }
    return low;
}

void TDigitsLabel::paintEvent(QPaintEvent* /*event*/) {
    const TLaidOut out = layOut(text(), font(), digitsPixelSize(), layoutDirection());
    const QRectF r = contentsRect();
    // Centred in the whole contents, side margins included; text larger than that overhangs
    // equally on opposite sides.
    const QPointF at(r.x() + (r.width() - out.size.width()) / 2,
                     r.y() + (r.height() - out.size.height()) / 2);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    out.layout->draw(&painter, at);
}
