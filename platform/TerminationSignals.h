#pragma once
// SIGTERM, SIGINT and SIGHUP, turned into a Qt signal on the GUI thread, so a
// logout or a kill ends Kestrine through its normal close path.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    QSocketNotifier* FNotifier = nullptr;
};

// A termination that arrives while Kestrine is still starting cannot run the
// close path yet: the controller is half built, and may be waiting in a
// message box (the report of a settings file it could not read). This keeps
// the request and dismisses the modal window that holds start-up up, and any
// that opens after, so that start-up finishes and the caller can then run
// the close path.
class StartupTermination : public QObject {
    Q_OBJECT
public:
    explicit StartupTermination(QObject* parent = nullptr);
    ~StartupTermination() override;

    void request(int signalNumber);
    bool requested() const { return FSignal != 0; }

    // Closes a modal window as its Cancel or Escape would.
    static void dismiss(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FSignal = 0;
};

} // namespace platform
