#pragma once
// SIGTERM, SIGINT and SIGHUP, turned into a Qt signal on the GUI thread, so a
// logout or a kill ends Kestrine through its normal close path.

#include <QObject>

class QSocketNotifier;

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

} // namespace platform
