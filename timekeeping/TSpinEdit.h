#pragma once
// TSpinEdit: an integer spin box that takes any whole number while the user
// types and brings it to the nearest bound when the value is read. A plain
// QSpinBox refuses the keystroke instead, so "75" typed into a 0..59 field
// would stay "7".

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
};
