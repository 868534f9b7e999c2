#pragma once

#include <QDebug>
#include <QString>

#include <optional>

// Collects one log message in Qt's debug-stream syntax and hands it to the debug log when it ends:
//     DebugLogStream() << "Received" << bytes.size() << "bytes";
// Items are separated by a space and strings quoted, as with qDebug(), unless nospace() or
// noquote() turn that off.
class DebugLogStream
{
public:
    DebugLogStream();
    ~DebugLogStream();

    template<typename T>
    DebugLogStream &operator<<(const T &value)
    {
        *m_stream << value;
        return *this;
    }

    DebugLogStream &space();
    DebugLogStream &nospace();
    DebugLogStream &quote();
    DebugLogStream &noquote();

private:
    Q_DISABLE_COPY_MOVE(DebugLogStream)

    QString m_text;
    std::optional<QDebug> m_stream;
};
