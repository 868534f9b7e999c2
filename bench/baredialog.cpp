// The yardstick of the start-up measurement: the least a Qt Widgets program does to show a dialog
// of the login window's size. It shows the dialog modally, as the program shows its login window.
// With --raster it opts out of OpenGL-capable windows as the program does, which shows how much of
// the difference is Qt's default OpenGL set-up.
#include <QApplication>
#include <QDialog>

#include <cstring>

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--raster") == 0)
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.resize(282, 454);
    return dialog.exec();
}
