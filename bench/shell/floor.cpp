// The floor for Kestrine's shell benchmark: the least a Qt Widgets tray
// program can be. One tray icon with a menu, linked against the same Qt
// modules as Kestrine, and nothing else running.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::darkRed);
        painter.drawEllipse(2, 2, 18, 18);
    }

    QMenu menu;
    QAction* exit = menu.addAction("Exit");
    QObject::connect(exit, &QAction::triggered, &app, &QApplication::quit);

    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.setToolTip("floor");
    tray.setContextMenu(&menu);
    tray.show();
    return app.exec();
}
