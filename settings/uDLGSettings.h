#pragma once
// TfrmDLGSettings: the "Settings" dialog. A tree on the left chooses one of
// the pages (timer, chime, alarm); each page is a column of labelled rows.
// The form never touches the settings file: the controller loads its
// controls, runs it modally and reads them back (SettingsCycle.cpp).

#include "app/Components.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmDLGSettings;
}

class TfrmDLGSettings : public QDialog {
    Q_OBJECT
public:
    // defaultSoundPath is what the "D" buttons put into their sound fields.
    TfrmDLGSettings(QWidget* AOwner, const QString& defaultSoundPath);
    ~TfrmDLGSettings() override;

    // Selects the first node ("Timer") and shows the first page.
    void FormCreate(QObject* Sender);
    // Shows the page the selected node leads to.
    void tvSettingsClick(QObject* Sender);
    // "..." empties its field; "D" puts the default sound into its field.
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);

    std::unique_ptr<Ui::TfrmDLGSettings> ui;
    // The tree's pictures, 32 pixels square.
    TImageList ilTree;

private:
    QString FDefaultSoundPath;
};
