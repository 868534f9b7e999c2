#include "script/engine/scriptserver.h"

#include "core/imageutils.h"
#include "script/scriptmessage.h"
#include "script/scriptmessagereader.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// An experiment's tree is the largest message; the process's memory limit bounds it as well.
constexpr qint64 maximumInputFrame = qint64(1) << 30;

// What has arrived on the file descriptor, up to size bytes, waiting only while nothing has; 0 at
// the end of the input, -1 on an error.
qint64 readSome(int fd, char *buffer, int size)
{
    for (;;) {
#ifdef Q_OS_WIN
        const qint64 count = ::_read(fd, buffer, unsigned(size));
#else
        const qint64 count = ::read(fd, buffer, size_t(size));
#endif
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

} // namespace

ScriptServer::ScriptServer(int input, int output)
    : m_input(input)
    , m_output(output)
    , m_runtime(this)
{
    m_reader = std::thread([this] { readInput(); });
}

ScriptServer::~ScriptServer()
{
    // The reader ends at the end of the input, which is what ends the process.
    if (m_reader.joinable())
        m_reader.join();
}

void ScriptServer::readInput()
{
    ScriptMessageReader reader(maximumInputFrame);
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 count = readSome(m_input, buffer.data(), buffer.size());
        if (count <= 0)
            break;
        reader.append(QByteArray(buffer.constData(), int(count)));
        ScriptMessage message;
        while (reader.next(&message)) {
            if (message.kind == ScriptMessage::Interrupt) {
                m_runtime.interrupt();
            } else if (message.kind == ScriptMessage::Acknowledge) {
                m_output.acknowledge();
            } else {
                QMetaObject::invokeMethod(
                    this, [this, message] { handle(message); }, Qt::QueuedConnection);
            }
        }
        if (reader.isBroken())
            break;
    }
    // The window is gone or spoke out of turn: whatever runs is stopped, and the process ends.
    m_closing = true;
    m_output.close();
    m_runtime.interrupt();
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void ScriptServer::handle(const ScriptMessage &message)
{
    if (m_closing)
        return;
    QDataStream stream(message.body);
    qint32 number = 0;
    switch (message.kind) {
    case ScriptMessage::SetExperimentCount:
        stream >> number;
        m_runtime.setExperimentCount(number);
        break;
    case ScriptMessage::SetExperiment:
        stream >> number;
        if (!m_runtime.setExperiment(number, stream))
            qWarning("The script engine could not read experiment %d.", int(number));
        break;
    case ScriptMessage::SelectExperiment:
        stream >> number;
        m_runtime.selectExperiment(number);
        break;
    case ScriptMessage::Run: {
        QString program;
        stream >> program >> number;
        m_pictures = 0;
        m_picturesLeftOut = 0;
        ScriptOutcome outcome = m_runtime.evaluate(program, number);
        outcome.picturesLeftOut = m_picturesLeftOut;
        m_output.finish(outcome);
        break;
    }
    default:
        break;
    }
}

void ScriptServer::log(const QString &message)
{
    m_output.text(message);
}

void ScriptServer::showImage(const QImage &image)
{
    if (m_pictures >= ScriptOutcome::maximumPicturesPerRun) {
        ++m_picturesLeftOut;
        return;
    }
    ++m_pictures;
    m_output.picture(image);
}

QImage ScriptServer::decodePicture(const QString &base64)
{
    return imageFromBase64(base64);
}
