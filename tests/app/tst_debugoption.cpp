// The program started with the option "-d": the style sheet editor is a key press away.

#include "enginefixture.h"

#include "reports/ui/editstyleform.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

class tst_DebugOption : public QObject
{
    Q_OBJECT

private slots:
    void f5OpensTheStyleEditor()
    {
        EngineFixture fixture;
        QVERIFY(fixture.isValid());
        QVERIFY(AppEngineWidgets::instance()->isDebug());
        QLineEdit line;
        line.show();
        QTest::keyClick(&line, Qt::Key_F5);
        QTest::keyClick(&line, Qt::Key_F5, Qt::ShiftModifier);
        QList<EditStyleForm *> editors;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *editor = qobject_cast<EditStyleForm *>(top))
                editors.append(editor);
        QCOMPARE(editors.size(), 2);
        qDeleteAll(editors);
    }
};

int main(int argc, char *argv[])
{
    AppEngine::applyStartupSettings();
    // The program's command line is the test's name and "-d"; QtTest's own options stay out.
    char debugOption[] = "-d";
    char *appArgv[] = { argv[0], debugOption, nullptr };
    int appArgc = 2;
    QApplication app(appArgc, appArgv);
    tst_DebugOption test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debugoption.moc"
