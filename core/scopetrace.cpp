/*
 * Writes entry and exit lines to the debug log, indented by one nesting counter that every thread
 * shares.
 */
#include "core/scopetrace.h"

#include "core/debuglogger.h"

#include <atomic>

namespace {

std::atomic<int> s_depth { 0 };

QString indent(int depth)
{
    return QString(qMax(0, depth) * 2, QLatin1Char(' '));
}

} // namespace

ScopeTrace::ScopeTrace(const QString &name)
    : m_name(name)
{
    traceEnter();
}

ScopeTrace::~ScopeTrace()
{
    traceLeave();
}

int ScopeTrace::depth()
{
    return s_depth.load();
}

void ScopeTrace::traceEnter()
{
    // fetch_add returns the depth before entry, so the outermost scope's line has no indent and a
    // nested one gets two spaces.
    const int depth = s_depth.fetch_add(1);
    DebugLogger::instance()->write(indent(depth) + QStringLiteral("> %1").arg(m_name));
}

void ScopeTrace::traceLeave()
{
    // The value after the decrement matches the depth used on entry, so each "<" line lines up
    // with its ">" line.
    const int depth = s_depth.fetch_sub(1) - 1;
    DebugLogger::instance()->write(indent(depth) + QStringLiteral("< %1").arg(m_name));
}
