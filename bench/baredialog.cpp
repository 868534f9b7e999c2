// The yardstick of the start-up measurement: the least a Qt Widgets program does to show a dialog
// of the login window's size. It shows the dialog modally, as the program shows its login window.
#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.resize(282, 454);
    return dialog.exec();
}
