// A planted fault for the set-up check: a test that starts a program whose package the set-up
// does not install.
#include <QProcess>

void readDatabase()
{
    QProcess shell;
    shell.start(QStringLiteral("@PROGRAM@"), { QStringLiteral("-batch") });
}
