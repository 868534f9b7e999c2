#pragma once

#include "script/scriptoutcome.h"

#include <QObject>
#include <QVector>

#include <memory>

class QImage;
class QProcess;
class QTimer;
class ScriptMessageReader;
struct ScriptMessage;

// The script engine of one script window, run in a process of its own: "LumivexScript" beside the
// program. No script can hold up the window or take the program down. A script that runs too long
// or is stopped is interrupted, and its process ended when it does not answer; one that takes more
// memory than allowed ends its own process alone. Output arrives as fast as the window takes it:
// while the window has not taken the last part, the engine keeps only the newest paragraphs and
// counts the others. An engine process that ended is started again, with the experiments, for the
// next run.
class ScriptProcess : public QObject
{
    Q_OBJECT

public:
    explicit ScriptProcess(QObject *parent = nullptr);
    ~ScriptProcess() override;

    // The folder of the engine's program: the program's own folder unless set.
    static void setProgramFolder(const QString &folder);
    static QString programFolder();

    // The memory the engine process may take, in MiB; it counts the engine's own share too.
    void setMemoryLimit(int mebibytes) { m_memoryLimit = mebibytes; }
    int memoryLimit() const { return m_memoryLimit; }

    // Starts the engine with one encoded tree (ScriptTree) per chosen experiment, empty for one
    // that did not load. False, with the reason, when the engine's program cannot be started.
    bool start(const QVector<QByteArray> &experiments, QString *error = nullptr);
    // "lumivex" becomes item index of "lumivexs", at once or after the running script.
    void selectExperiment(int index);
    // Runs a program over "lumivex" (a time limit of 0 is none); finished follows. A run started
    // while another runs is not taken.
    void run(const QString &program, int timeLimitMs);
    // Stops the running script.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void printed(const QString &text);
    void omitted(int paragraphs);
    void pictureShown(const QImage &picture);
    void finished(const ScriptOutcome &outcome);

private:
    bool launch(QString *error);
    void send(int kind, const QByteArray &body = QByteArray());
    void readOutput();
    bool handle(const ScriptMessage &message);
    void endProcess();
    void processEnded(int exitCode, bool crashed);
    void finishRun(const ScriptOutcome &outcome);

    QVector<QByteArray> m_experiments;
    int m_selected = -1;
    int m_memoryLimit = 1024;
    QProcess *m_process = nullptr;
    std::unique_ptr<ScriptMessageReader> m_reader;
    QTimer *m_killTimer = nullptr;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_timedOut = false;
};
