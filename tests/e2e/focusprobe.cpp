// A window to type into, for Kestrine's end-to-end tests: a line edit titled
// "Focus probe". Each time its text changes it prints "text<TAB>the text",
// and each time its window gains or loses the keyboard "focus<TAB>in|out",
// one line each, flushed at once.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include <cstdio>

namespace {

class Probe : public QLineEdit {
public:
    Probe() {
        setWindowTitle(QStringLiteral("Focus probe"));
        resize(300, 40);
        connect(this, &QLineEdit::textChanged, this, [](const QString& text) {
            std::printf("text\t%s\n", qPrintable(text));
            std::fflush(stdout);
        });
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) {
            std::printf("focus\t%s\n", e->type() == QEvent::WindowActivate ? "in" : "out");
            std::fflush(stdout);
        }
        return QLineEdit::event(e);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Probe probe;
    probe.move(50, 600);
    probe.show();
    return app.exec();
}
