#pragma once

#include <QObject>

class ScriptHost;

// The script's "console": log writes a paragraph to the owning window's output pane.
class JSConsole : public QObject
{
    Q_OBJECT

public:
    explicit JSConsole(ScriptHost *owner, QObject *parent = nullptr);

public slots:
    void log(const QString &msg);

private:
    ScriptHost *m_owner;
};
