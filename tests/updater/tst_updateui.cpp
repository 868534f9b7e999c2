#include "updater/src/updatelog.h"
#include "updater/src/updateui.h"

#include <QtTest>

#include <cstdio>
#include <thread>

using namespace fernlift;

class TestUpdateUI : public QObject
{
    Q_OBJECT

private slots:
    void progressLinesOverwriteEachOther();
    void errorsGoToStandardError();
    void failedJobNamesTheLogOnlyAfterErrors_data();
    void failedJobNamesTheLogOnlyAfterErrors();
    void zenityShowsTheDialog_data();
    void zenityShowsTheDialog();
};

static QByteArray contents(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray text;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, int(n));
    return text;
}

void TestUpdateUI::progressLinesOverwriteEachOther()
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    UpdateUIConsole ui(out, err);
    QVERIFY(ui.init());
    ui.replaceLastLine("Downloaded 1 KB");
    ui.replaceLastLine("Downloaded 2 KB");
    ui.addLine("Download done");
    const QByteArray text = contents(out);
    QCOMPARE(text, QByteArray("Downloaded 1 KB\rDownloaded 2 KB\rDownload done\n"));
    QCOMPARE(text.count('\n'), 1);
    QVERIFY(contents(err).isEmpty());
    std::fclose(out);
    std::fclose(err);
}

void TestUpdateUI::errorsGoToStandardError()
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    UpdateUIConsole ui(out, err);
    ui.addError("ZIP Exception: broken");
    ui.showMessage("look here");
    QCOMPARE(contents(err), QByteArray("ZIP Exception: broken\nlook here\n"));
    QVERIFY(contents(out).isEmpty());
    QCOMPARE(ui.errors(), std::vector<std::string> { "ZIP Exception: broken" });
    std::fclose(out);
    std::fclose(err);
}

void TestUpdateUI::failedJobNamesTheLogOnlyAfterErrors_data()
{
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<bool>("reportError");
    QTest::addColumn<bool>("named");
    QTest::newRow("failed after an error") << false << true << true;
    QTest::newRow("failed silently") << false << false << false;
    QTest::newRow("succeeded despite an error") << true << true << false;
}

void TestUpdateUI::failedJobNamesTheLogOnlyAfterErrors()
{
    QFETCH(bool, succeeded);
    QFETCH(bool, reportError);
    QFETCH(bool, named);
    QTemporaryDir dir;
    const std::string path = dir.filePath("app.log").toStdString();
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    UpdateUIConsole ui(out, err);
    ui.run();
    UpdateLog log;
    log.open(path);
    const Reporter report { ui, log };
    if (reportError)
        report.logError("Exception: failed");
    report.finish(succeeded);
    QVERIFY(!ui.running());
    const QByteArray shown = contents(err);
    const QByteArray message =
        "Errors occurred during execution. See log for details.\n" + QByteArray(path.c_str());
    QCOMPARE(shown.contains(message), named);
    log.close();
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().contains("Error: Errors occurred during execution."), named);
    std::fclose(out);
    std::fclose(err);
}

void TestUpdateUI::zenityShowsTheDialog_data()
{
    QTest::addColumn<bool>("earlyClose");
    QTest::addColumn<bool>("reportFirst");
    QTest::newRow("closed while running") << false << false;
    QTest::newRow("closed before the dialog exists") << true << false;
    // The job runs on its own thread and may finish before the dialog has started.
    QTest::newRow("job done before the dialog exists") << false << true;
}

// A fake zenity on PATH records its arguments and everything it is sent.
void TestUpdateUI::zenityShowsTheDialog()
{
    QFETCH(bool, earlyClose);
    QFETCH(bool, reportFirst);
    QTemporaryDir dir;
    const QString record = dir.filePath("record.txt");
    const QString fake = dir.filePath("zenity");
    {
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho \"ARGS $*\" >> '" + record.toLocal8Bit()
                   + "'\nif [ \"$1\" = --progress ]; then cat >> '" + record.toLocal8Bit()
                   + "'; fi\necho END >> '" + record.toLocal8Bit() + "'\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    qputenv("PATH", dir.path().toLocal8Bit() + ":" + oldPath);
    qputenv("DISPLAY", ":99");
    const std::unique_ptr<UpdateUI> ui = UpdateUI::create(false);
    qputenv("PATH", oldPath);
    qputenv("DISPLAY", oldDisplay);
    QVERIFY(dynamic_cast<UpdateUIZenity *>(ui.get()));
    QVERIFY(ui->init());

    const auto report = [&ui] {
        ui->setTotal(4);
        ui->addLine("Start extracting patch archive...");
        ui->advance(1);
        ui->addError("ZIP Exception: bad entry");
        ui->close();
    };
    std::thread job;
    if (earlyClose)
        ui->close();
    else if (reportFirst)
        report();
    else
        job = std::thread(report);
    ui->run(); // returns once the job has closed the dialog
    if (job.joinable())
        job.join();
    ui->showMessage("Done <b>now</b>");

    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith("ARGS --progress --no-cancel"), text.constData());
    QVERIFY(text.contains("ARGS --info --no-markup --title=Fernlift --text=Done <b>now</b>"));
    QCOMPARE(text.count("END\n"), 2);
    if (earlyClose) {
        QVERIFY(!text.contains("# "));
    } else {
        const QByteArray dialog = text.left(text.indexOf("END\n"));
        QVERIFY(dialog.contains("# Start extracting patch archive...\n25\n"));
        QVERIFY(dialog.contains("# [Error] ZIP Exception: bad entry\n"));
        QVERIFY(dialog.endsWith("100\n"));
    }
}

QTEST_GUILESS_MAIN(TestUpdateUI)
#include "tst_updateui.moc"
