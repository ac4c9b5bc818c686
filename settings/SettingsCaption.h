#pragma once
// A caption as the settings pages' designed ones are: bold, in a box,
// right-aligned, 144 pixels wide (the dialog widens every caption alike
// where the language needs it), naming the editor beside it.

class QLabel;
class QString;
class QWidget;

QLabel* makeSettingsCaption(const QString& objectName, const QString& text, QWidget* buddy,
                            QWidget* parent);
