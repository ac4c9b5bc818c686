#include "timekeeping/TSpinEdit.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Optional sign followed by decimal digits, nothing else.
const QRegularExpression& wholeNumber() {
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    return re;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return QValidator::Intermediate;
    return wholeNumber().match(text).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int TSpinEdit::valueFromText(const QString& text) const {
    const QString t = text.trimmed();
    if (!wholeNumber().match(t).hasMatch())
        return value();
    // Any length of digits: a number too long for 64 bits is beyond every bound
    // anyway, so its sign alone decides which bound it gets.
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok)
        return t.startsWith(QLatin1Char('-')) ? minimum() : maximum();
    return static_cast<int>(std::clamp<qlonglong>(n, minimum(), maximum()));
}

void TSpinEdit::fixup(QString& input) const {
    const QString t = input.trimmed();
    if (wholeNumber().match(t).hasMatch())
        input = textFromValue(valueFromText(t));
}
