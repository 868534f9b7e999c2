#include "script/scriptprocess.h"

#include "script/scriptmessage.h"
#include "script/scriptmessagereader.h"
#include "script/scriptoutputitem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <climits>
#include <functional>

namespace {

const char programName[] = "LumivexScript";
// A part of the output holds at most a few MiB of text or one picture.
constexpr qint64 maximumOutputFrame = 128 * 1024 * 1024;
// How long a stopped script may take to answer before its process is ended.
constexpr int stopGraceMs = 1000;
// The engine stops a script at its time limit; when it does not, its process is ended this much
// later.
constexpr int timeLimitGraceMs = 2000;

QString &folderSetting()
{
    static QString folder;
    return folder;
}

QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

} // namespace

ScriptProcess::ScriptProcess(QObject *parent)
    : QObject(parent)
    , m_killTimer(new QTimer(this))
{
    // Ends the process of a script that did not stop when asked, or outlived its time limit.
    m_killTimer->setSingleShot(true);
    connect(m_killTimer, &QTimer::timeout, this, [this] {
        if (!m_stopRequested)
            m_timedOut = true;
        if (m_process)
            m_process->kill();
    });
}

ScriptProcess::~ScriptProcess()
{
    endProcess();
}

void ScriptProcess::setProgramFolder(const QString &folder)
{
    folderSetting() = folder;
}

QString ScriptProcess::programFolder()
{
    const QString &folder = folderSetting();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

bool ScriptProcess::start(const QVector<QByteArray> &experiments, QString *error)
{
    m_experiments = experiments;
    return launch(error);
}

bool ScriptProcess::launch(QString *error)
{
    // Only the named file in the program's folder is started, never one found on a search path.
    const QString program = QDir(programFolder()).filePath(QLatin1String(programName));
    if (!QFileInfo(program).isExecutable()) {
        if (error)
            *error = tr("%1 is missing").arg(QDir::toNativeSeparators(program));
        return false;
    }
    m_process = new QProcess(this);
    m_reader = std::make_unique<ScriptMessageReader>(maximumOutputFrame);
    // What the engine writes on its error channel (warnings of Qt) goes where the program's goes.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ScriptProcess::readOutput);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                processEnded(exitCode, status == QProcess::CrashExit);
            });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError failure) {
        if (failure == QProcess::FailedToStart)
            processEnded(-1, false);
    });
    m_process->start(program, { QStringLiteral("--memory-limit"), QString::number(m_memoryLimit) });

    send(ScriptMessage::SetExperimentCount,
         streamed([this](QDataStream &stream) { stream << qint32(m_experiments.size()); }));
    for (int i = 0; i < m_experiments.size(); ++i) {
        if (m_experiments.at(i).isEmpty())
            continue;
        QByteArray body = streamed([i](QDataStream &stream) { stream << qint32(i); });
        body.append(m_experiments.at(i));
        send(ScriptMessage::SetExperiment, body);
    }
    if (m_selected >= 0)
        selectExperiment(m_selected);
    return true;
}

void ScriptProcess::send(int kind, const QByteArray &body)
{
    if (m_process)
        m_process->write(ScriptMessage::frame(ScriptMessage::Kind(kind), body));
}

void ScriptProcess::selectExperiment(int index)
{
    m_selected = index;
    send(ScriptMessage::SelectExperiment,
         streamed([index](QDataStream &stream) { stream << qint32(index); }));
}

void ScriptProcess::run(const QString &program, int timeLimitMs)
{
    if (m_running)
        return;
    m_running = true;
    m_stopRequested = false;
    m_timedOut = false;
    QString error;
    if (!m_process && !launch(&error)) {
        ScriptOutcome outcome;
        outcome.ending = ScriptOutcome::EngineFailed;
        outcome.error = error;
        // The outcome comes from the event loop, as that of a run does.
        QMetaObject::invokeMethod(
            this, [this, outcome] { finishRun(outcome); }, Qt::QueuedConnection);
        return;
    }
    send(ScriptMessage::Run, streamed([&](QDataStream &stream) {
             stream << program << qint32(std::max(timeLimitMs, 0));
         }));
    // A backstop: the engine interrupts the script itself at the limit.
    if (timeLimitMs > 0)
        m_killTimer->start(timeLimitMs + timeLimitGraceMs);
    else
        m_killTimer->stop();
}

void ScriptProcess::stop()
{
    if (!m_running || m_stopRequested)
        return;
    m_stopRequested = true;
    send(ScriptMessage::Interrupt);
    m_killTimer->start(stopGraceMs);
}

void ScriptProcess::readOutput()
{
    if (!m_process)
        return;
    m_reader->append(m_process->readAllStandardOutput());
    ScriptMessage message;
    while (m_process && m_reader->next(&message)) {
        if (!handle(message)) {
            m_process->kill();
            return;
        }
    }
    if (m_process && m_reader->isBroken())
        m_process->kill();
}

bool ScriptProcess::handle(const ScriptMessage &message)
{
    QDataStream stream(message.body);
    switch (message.kind) {
    case ScriptMessage::Output: {
        quint32 count = 0;
        stream >> count;
        QVector<ScriptOutputItem> items;
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            ScriptOutputItem item;
            stream >> item;
            items.append(item);
        }
        if (stream.status() != QDataStream::Ok)
            return false;
        for (const ScriptOutputItem &item : qAsConst(items)) {
            if (item.kind == ScriptOutputItem::Text)
                emit printed(item.text);
            else if (item.kind == ScriptOutputItem::Omitted)
                emit omitted(int(std::min<quint32>(item.count, INT_MAX)));
            else
                emit pictureShown(item.picture);
        }
        // Only now may the engine send more: the window has shown this part.
        send(ScriptMessage::Acknowledge);
        return true;
    }
    case ScriptMessage::Finished: {
        ScriptOutcome outcome;
        stream >> outcome;
        if (stream.status() != QDataStream::Ok || !m_running)
            return false;
        finishRun(outcome);
        return true;
    }
    default:
        return false;
    }
}

void ScriptProcess::finishRun(const ScriptOutcome &outcome)
{
    m_running = false;
    m_killTimer->stop();
    emit finished(outcome);
}

void ScriptProcess::processEnded(int exitCode, bool crashed)
{
    if (!m_process)
        return;
    // The rest of what it wrote has been read before it is reported ended.
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    m_reader.reset();
    if (!m_running)
        return;
    ScriptOutcome outcome;
    outcome.engineEnded = true;
    if (m_stopRequested) {
        outcome.ending = ScriptOutcome::Stopped;
    } else if (m_timedOut) {
        outcome.ending = ScriptOutcome::TimedOut;
    } else if (!crashed && exitCode == ScriptOutcome::outOfMemoryExitCode) {
        outcome.ending = ScriptOutcome::OutOfMemory;
    } else {
        outcome.ending = ScriptOutcome::EngineFailed;
        outcome.error = exitCode < 0 ? tr("it could not be started")
            : crashed                ? tr("it ended with signal %1").arg(exitCode)
                                     : tr("it ended with exit code %1").arg(exitCode);
    }
    finishRun(outcome);
}

void ScriptProcess::endProcess()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    // At the end of its input the engine ends; a running script is not waited for.
    if (m_running)
        m_process->kill();
    else
        m_process->closeWriteChannel();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    delete m_process;
    m_process = nullptr;
}
