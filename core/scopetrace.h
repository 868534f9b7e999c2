#pragma once

#include <QString>

// Diagnostics: logs "> name" when a scope is entered and "< name" when it is left, indented by
// two spaces per level of nesting.
class ScopeTrace
{
public:
    explicit ScopeTrace(const QString &name);
    ~ScopeTrace();

    // The current nesting depth (0 outside every traced scope).
    static int depth();

private:
    Q_DISABLE_COPY_MOVE(ScopeTrace)

    void traceEnter();
    void traceLeave();

    QString m_name;
};
