#pragma once
// TFileNameEdit: a one-line edit for a file's full path, with its own small
// browse button at the right. The button opens a file-open dialog with the
// edit's one filter; a file chosen there replaces the text, and the keyboard
// goes back to the edit either way.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(QString filter READ filter WRITE setFilter)
public:
    // The browse button's least width, in pixels.
    static constexpr int ButtonWidth = 23;

    explicit TFileNameEdit(QWidget* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& name);

    // The file-open dialog's one filter, e.g. "Wave Files (*.wav)".
    QString filter() const { return FFilter; }
    void setFilter(const QString& filter) { FFilter = filter; }

    // The browse button's tooltip and accessible name, saying what the
    // field holds: "Browse for the timer's sound…" (empty: "Browse…"). The
    // edit itself takes its name from the caption beside it.
    void setBrowseName(const QString& name);

    QLineEdit* edit() const { return FEdit; }
    QToolButton* browseButton() const { return FButton; }

public slots:
    // Opens the file-open dialog, modally.
    void browse();

signals:
    // The text changed: typed, chosen in the file-open dialog or set.
    void fileNameChanged(const QString& name);

private:
    QLineEdit* FEdit;
    QToolButton* FButton;
    QString FFilter;
};
