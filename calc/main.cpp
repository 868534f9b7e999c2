// lumivex_calculate: calculates experiments with the program's own analysis and writes their data
// files. The local web service runs it for every experiment it calculates.
//
//   lumivex_calculate [--maps FOLDER] JOB OUT [JOB OUT ...]
//   lumivex_calculate --ellipse PICTURE FINGER [ELLIPSE]
//
// Each JOB is a JSON job file (see calc/calculationjob.h), each OUT the data file to write. The
// jobs run side by side. For every job that fails one line "JOB: reason" goes to standard error
// and nothing is written to its OUT; the exit status is 0 when all succeeded, 1 when one failed,
// 2 for a wrong command line. FOLDER holds the energy-field mapping files (default: "projections"
// beside the command).
//
// With --ellipse it analyses one uploaded finger picture as the finger (0..9) and prints its
// ellipse as the service answers an upload: "Ellipse|cx|cy|axisA|axisB|theta"; ELLIPSE, five
// numbers joined by "|", is the user's fixed ellipse, taken instead of a fit. Exit status 1 when
// the picture cannot be read.

#include "analysis/glowsequences.h"
#include "calc/calculationjob.h"
#include "calc/experimentcalculator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>

namespace {

int printEllipse(const QStringList &arguments)
{
    bool ok = false;
    const int finger = arguments.value(1).toInt(&ok);
    if (arguments.size() < 2 || arguments.size() > 3 || !ok || finger < 0 || finger > 9) {
        std::fprintf(stderr, "usage: lumivex_calculate --ellipse PICTURE FINGER [ELLIPSE]\n");
        return 2;
    }
    QTemporaryDir work;
    const QByteArray fixed = arguments.value(2).toLatin1();
    GlowAnalysis record;
    const int result = analyseFingerFile(arguments.at(0), finger,
                                         work.filePath(QStringLiteral("finger.ini")), QString(),
                                         fixed.isEmpty() ? nullptr : fixed.constData(), record);
    if (result < 0) {
        std::fprintf(stderr, "%s: the picture cannot be analysed\n",
                     arguments.at(0).toUtf8().constData());
        return 1;
    }
    // Numbers in the C locale, whatever the user's is.
    const QString line = QStringLiteral("Ellipse|%1|%2|%3|%4|%5\n")
                             .arg(QString::number(record.CX, 'f', 4),
                                  QString::number(record.CY, 'f', 4),
                                  QString::number(record.AxisA, 'f', 4),
                                  QString::number(record.AxisB, 'f', 4),
                                  QString::number(record.Theta, 'f', 6));
    std::fputs(line.toLatin1().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--ellipse"))
        return printEllipse(arguments.mid(1));
    QString maps = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("projections"));
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--maps")) {
        maps = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || arguments.size() % 2 != 0) {
        std::fprintf(stderr, "usage: %s [--maps FOLDER] JOB OUT [JOB OUT ...]\n", argv[0]);
        return 2;
    }
    const ExperimentCalculator calculator(maps);
    QVector<QFuture<QString>> running;
    for (int i = 0; i < arguments.size(); i += 2) {
        const QString jobPath = arguments.at(i);
        const QString outPath = arguments.at(i + 1);
        running.append(QtConcurrent::run([&calculator, jobPath, outPath] {
            QFile file(jobPath);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("cannot read the job");
            QString error;
            const CalculationJob job = CalculationJob::fromJson(
                file.readAll(), QFileInfo(jobPath).absolutePath(), &error);
            if (job.type < 0 || !calculator.calculate(job, outPath, &error))
                return error;
            return QString();
        }));
    }
    int status = 0;
    for (int i = 0; i < running.size(); ++i) {
        const QString error = running[i].result();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(arguments.at(2 * i)),
                         error.toUtf8().constData());
            status = 1;
        }
    }
    return status;
}
