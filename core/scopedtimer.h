#pragma once

#include <QElapsedTimer>
#include <QString>

// Diagnostics: measures the lifetime of a scope and reports it as a Qt debug message
// ("name: 12 ms"), which the message handler routes into the debug log.
class ScopedTimer
{
public:
    explicit ScopedTimer(const QString &name);
    ~ScopedTimer();

private:
    Q_DISABLE_COPY_MOVE(ScopedTimer)

    QString m_name;
    QElapsedTimer m_timer;
};
