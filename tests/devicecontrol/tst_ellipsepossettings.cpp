/*
 * Tests EllipsePosSettings: its fresh state, loading built-in values when the config group is
 * absent, a save and reload through the INI file that AppConfig keeps, and swapping its ellipse
 * pointer. Each test gets a new AppConfig backed by config.ini in a fresh temporary directory, set
 * up in init and torn down in cleanup, so no stored value leaks from one test into the next. The
 * round trip also reads the file with Python's configparser, so the saved group must be a plain
 * INI section that another reader can parse.
 */
#include "analysis/ellipse.h"
#include "core/appconfig.h"
#include "core/fileutils.h"
#include "devicecontrol/ellipsepossettings.h"

#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

class tst_EllipsePosSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The directory must exist before AppConfig loads a path inside it, and any instance left
        // from an earlier run is destroyed first so that load starts from this empty file.
        m_dir = std::make_unique<QTemporaryDir>();
        AppConfig::destroyInstance();
        AppConfig::instance()->load(m_dir->filePath("config.ini"));
    }
    void cleanup()
    {
        // AppConfig goes before the directory: destroying it writes the file (see roundTrip),
        // which needs the directory to still exist.
        AppConfig::destroyInstance();
        m_dir.reset();
    }

    void fresh()
    {
        EllipsePosSettings settings;
        QVERIFY(settings.isAuto());
        // A fresh object starts in automatic mode with an erase radius of 120, and owns an ellipse
        // whose axes are zero.
        QCOMPARE(settings.eraseRadius(), 120u);
        QVERIFY(settings.ellipse());
        QCOMPARE(settings.ellipse()->parent(), &settings);
        QCOMPARE(settings.ellipse()->axisA(), 0.0);
        QSignalSpy radius(&settings, &EllipsePosSettings::eraseRadiusChanged);
        // Setting the radius it already holds emits nothing; only a real change, here 120 to 121,
        // emits eraseRadiusChanged once.
        settings.setEraseRadius(120);
        QCOMPARE(radius.count(), 0);
        settings.setEraseRadius(121);
        QCOMPARE(radius.count(), 1);
    }

    void defaultsWithoutGroup()
    {
        EllipsePosSettings settings;
        // Switched to manual first, so the load has a value to reset back to automatic.
        settings.setIsAuto(false);
        QSignalSpy isAuto(&settings, &EllipsePosSettings::isAutoChanged);
        QSignalSpy cx(settings.ellipse(), &Ellipse::cxChanged);
        QSignalSpy theta(settings.ellipse(), &Ellipse::thetaChanged);
        // No group is named, so the built-in values are used; the isAuto spy stays at zero because
        // the load does not emit isAutoChanged.
        settings.loadFromConfig();
        QVERIFY(settings.isAuto());
        QCOMPARE(isAuto.count(), 0); // loaded quietly
        QCOMPARE(settings.ellipse()->cx(), 185.0);
        QCOMPARE(settings.ellipse()->cy(), 142.5);
        QCOMPARE(settings.ellipse()->axisA(), 60.0);
        QCOMPARE(settings.ellipse()->axisB(), 60.0);
        // The default angle is 3π/2, the same value tst_FrameProcessing names `up`.
        QCOMPARE(settings.ellipse()->theta(), 4.71238898038469);
        // cx and theta each change once from the fresh ellipse's zeros; a second load with equal
        // values leaves the count at 1.
        QCOMPARE(cx.count(), 1);
        QCOMPARE(theta.count(), 1);
        settings.loadFromConfig(); // the same values again: no ellipse signals
        QCOMPARE(cx.count(), 1);
    }

    void roundTrip()
    {
        EllipsePosSettings settings;
        settings.setIsAuto(false);
        // Arguments are cx, cy, axisA, axisB, theta; the fractions check that the saved text keeps
        // the decimals exactly.
        settings.ellipse()->set(200.25, 130.5, 70.125, 55.0, 4.5);
        settings.setEraseRadius(333);
        settings.saveToConfig(QStringLiteral("probe"));
        // Destroying the instance writes the file; loading it again makes later reads come from
        // the file rather than from memory.
        AppConfig::destroyInstance(); // written to the file
        AppConfig::instance()->load(m_dir->filePath("config.ini"));

        // Python's own INI reader sees the seven keys in the group.
        QProcess python;
        // configparser lowercases option names by default, so the expected key list is lowercase
        // and sorted. The run needs python3 on PATH.
        python.start("python3", { "-c",
                                  "import configparser,sys; c=configparser.ConfigParser(); "
                                  "c.read(sys.argv[1]); print(sorted(c['probe'].keys())); "
                                  "print(c['probe']['eraseradius'], c['probe']['cx'])",
                                  m_dir->filePath("config.ini") });
        // Allows 20 seconds for the interpreter to start and finish.
        QVERIFY(python.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
                 QStringLiteral("['axisa', 'axisb', 'cx', 'cy', 'eraseradius', 'isauto', 'theta']"
                                "\n333 200.25"));

        EllipsePosSettings loaded;
        loaded.loadFromConfig(QStringLiteral("probe"));
        QVERIFY(!loaded.isAuto());
        QCOMPARE(loaded.eraseRadius(), 333u);
        // Comparing toString covers all five ellipse values at once; theta is checked again as a
        // number.
        QCOMPARE(loaded.ellipse()->toString(), settings.ellipse()->toString());
        QCOMPARE(loaded.ellipse()->theta(), 4.5);
    }

    void setEllipseReplacesThePointerOnly()
    {
        EllipsePosSettings settings;
        Ellipse other;
        QSignalSpy changed(&settings, &EllipsePosSettings::ellipseChanged);
        // The owned ellipse is kept so it can be put back at the end.
        Ellipse *own = settings.ellipse();
        // setEllipse only swaps the pointer: the owned ellipse keeps this object as its parent,
        // and `other` is not adopted.
        settings.setEllipse(&other);
        QCOMPARE(settings.ellipse(), &other);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(own->parent(), &settings);
        QVERIFY(other.parent() == nullptr);
        // Passing the pointer already held emits no second ellipseChanged.
        settings.setEllipse(&other);
        QCOMPARE(changed.count(), 1);
        // `other` is declared after `settings`, so it is destroyed first; restoring the owned
        // ellipse keeps `settings` from pointing at it by then.
        settings.setEllipse(own); // before `other` goes
    }

private:
    // A new directory is made for each test in init and freed in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_EllipsePosSettings)
#include "tst_ellipsepossettings.moc"
