#include "core/debuglogstream.h"

#include "core/debuglogger.h"

DebugLogStream::DebugLogStream()
{
    m_stream.emplace(&m_text);
}

DebugLogStream::~DebugLogStream()
{
    const bool spaced = m_stream->autoInsertSpaces();
    m_stream.reset();
    // The stream leaves a space after the last item, as qDebug() does before it prints.
    if (spaced && m_text.endsWith(QLatin1Char(' ')))
        m_text.chop(1);
    DebugLogger::instance()->write(m_text);
}

DebugLogStream &DebugLogStream::space()
{
    m_stream->space();
    return *this;
}

DebugLogStream &DebugLogStream::nospace()
{
    m_stream->nospace();
    return *this;
}

DebugLogStream &DebugLogStream::quote()
{
    m_stream->quote();
    return *this;
}

DebugLogStream &DebugLogStream::noquote()
{
    m_stream->noquote();
    return *this;
}
