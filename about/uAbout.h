#pragma once
// TfrmAbout: the "About Kestrine" box. It names the product, shows a notice
// line, a link to Kestrine's web site and a short description, and closes
// with OK. It keeps no state and reads no settings.

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

namespace platform {
class Desktop;
}

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // The link opens through desktop.
    TfrmAbout(QWidget* AOwner, platform::Desktop& desktop);
    ~TfrmAbout() override;

    // The web address the link shows and opens.
    static QString homepage();

    // Opens the web site with the desktop's browser; the box stays open, and
    // a failure is not reported.
    void Label2Click(QObject* Sender);

    std::unique_ptr<Ui::TfrmAbout> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Desktop& FDesktop;
};
