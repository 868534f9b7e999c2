// The yardstick of the start-up measurement: the least a Qt Widgets program does to show a dialog
// of the login window's size. It shows the dialog modally, as the program shows its login window.
// With --raster it opts out of OpenGL-capable windows as the program does, which shows how much of
// the difference is Qt's default OpenGL set-up. With --text the dialog holds one line of text,
// which shows what a window's first text costs (the fonts found and loaded). With --main-window it
// shows an empty main window of the program's main window's size instead (the yardstick of resident
// memory, bench/memory.sh).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include <cstring>

int main(int argc, char *argv[])
{
    bool mainWindow = false;
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--raster") == 0)
            QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        else if (std::strcmp(argv[i], "--main-window") == 0)
            mainWindow = true;
        else if (std::strcmp(argv[i], "--text") == 0)
            text = true;
    }
    QApplication application(argc, argv);
    if (mainWindow) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Bare main window"));
        window.resize(1000, 600);
        window.show();
        return QApplication::exec();
    }
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.resize(282, 454);
    if (text)
        (new QVBoxLayout(&dialog))->addWidget(new QLabel(QStringLiteral("Login")));
    return dialog.exec();
}
