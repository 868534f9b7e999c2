#pragma once

#include "script/engine/jsruntime.h"
#include "script/engine/scripthost.h"
#include "script/engine/scriptoutput.h"

#include <QObject>

#include <atomic>
#include <thread>

struct ScriptMessage;

// The engine process's side of the channel to its script window. A thread of its own reads the
// window's messages: a stop and the window's taking of output are handled there at once, so they
// reach a script that is running; everything else is done in turn on the engine's thread. At the
// end of its input the process ends.
class ScriptServer : public QObject, private ScriptHost
{
    Q_OBJECT

public:
    // Reads from and writes to the given file descriptors.
    ScriptServer(int input, int output);
    ~ScriptServer() override;

private:
    void readInput();
    void handle(const ScriptMessage &message);

    void log(const QString &message) override;
    void showImage(const QImage &image) override;
    QImage decodePicture(const QString &base64) override;

    int m_input;
    ScriptOutput m_output;
    JSRuntime m_runtime;
    int m_pictures = 0;
    int m_picturesLeftOut = 0;
    // The window is gone: what it asked for before is no longer done.
    std::atomic<bool> m_closing { false };
    std::thread m_reader;
};
