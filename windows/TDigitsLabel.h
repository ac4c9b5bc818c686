#pragma once
// The time display of the floating windows. The seven-segment face draws
// digits and their separators only; whatever else a locale's time holds (AM
// and PM, letters, CJK, Arabic digits) is drawn in the interface font beside
// them, smaller, on the same baseline and in the text's reading order. The
// label's own font is the face; text() stays the plain time.

#include <QLabel>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A stretch of a time text drawn in one font.
struct TTextRun {
    qsizetype start;
    qsizetype length;
    bool face; // in the seven-segment face, else in the interface font
    bool operator==(const TTextRun&) const = default;
};

// The time text cut into runs: digits 0 to 9 with the separators between
// them (":", ".", "-") go to the face; a separator with no such digit beside
// it, and everything else, to the interface font.
QList<TTextRun> DigitFaceRuns(const QString& text);

// The width and height a text takes on one line in font, the fonts that
// stand in for characters the font lacks included.
QSizeF LineSize(const QString& text, const QFont& font);

class TDigitsLabel : public QLabel {
    Q_OBJECT
public:
    explicit TDigitsLabel(QWidget* parent = nullptr);

    // The smallest face size the fitting goes to, in pixels.
    static constexpr int kSmallestPixelSize = 6;

    // The face's character height; the interface font follows it.
    void setDigitsPixelSize(int pixelSize);
    int digitsPixelSize() const;

    // Room kept free at the left and the right of the text.
    void setSideMargin(int pixels);

    // What the text takes, drawn at the current size or at pixelSize.
    QSizeF textSize() const { return textSize(text(), digitsPixelSize()); }
    QSizeF textSize(const QString& text, int pixelSize) const;
    // Where the text may go: the contents less the side margins.
    QSizeF room() const;
    // The largest face size, at most largest, at which each of texts fits
    // the room; kSmallestPixelSize when none does.
    int fittingPixelSize(const QStringList& texts, int largest) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FSideMargin = 0;
};
