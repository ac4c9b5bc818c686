#pragma once
// Kestrine's dialogs (Set Timer, the settings, the about box, the file
// picker, error reports) open clear of its floating windows. The floating
// windows stay above every other window, so a dialog opened under them
// would be covered; instead a dialog that would overlap one of them moves,
// as it is shown, to the nearest place on its screen that overlaps none.
// Where there is no such place, it is kept above them.

#include <QList>
#include <QPoint>
#include <QRect>

struct TDialogPlace {
    QPoint topLeft;
    // False when no place in the area keeps clear: topLeft is then the
    // dialog's own place.
    bool clear;
};

// Where a dialog whose frame would take the rectangle dialog goes so that
// it overlaps none of avoid (each kept gap pixels away) and lies within
// area where it fits: its own place when that is clear, else the clear place
// nearest to it.
TDialogPlace PlaceClearOf(const QRect& dialog, const QList<QRect>& avoid, const QRect& area,
                          int gap);

// Starts watching the program's modal dialogs as they are shown (once; later
// calls do nothing). Alerts are not modal and keep their own place.
void WatchDialogPlacement();
