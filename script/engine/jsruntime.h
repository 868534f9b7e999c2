#pragma once

#include "script/scriptruntime.h"

#include <QJSEngine>
#include <QJSValue>

#include <memory>

class JSConsole;
class ScriptFacades;

// The script engine of one script window: a bare QJSEngine (the ECMAScript built-ins, no Qt
// extensions), "console", "lumivexs" and "lumivex".
class JSRuntime : public ScriptRuntime
{
public:
    explicit JSRuntime(ScriptHost *host);
    ~JSRuntime() override;

    void addExperiment(const LVDNode &top) override;
    void selectExperiment(int index) override;
    ScriptOutcome evaluate(const QString &program, int timeLimitMs) override;

private:
    ScriptHost *m_host;
    QJSEngine m_engine;
    std::unique_ptr<ScriptFacades> m_facades;
    JSConsole *m_console;
    QJSValue m_experiments;
    quint32 m_experimentCount = 0;
};
