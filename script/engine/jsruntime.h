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

    void setExperimentCount(int count) override;
    void setExperiment(int index, const LVDNode &top) override;
    void selectExperiment(int index) override;
    ScriptOutcome evaluate(const QString &program, int timeLimitMs) override;

private:
    ScriptHost *m_host;
    QJSEngine m_engine;
    std::unique_ptr<ScriptFacades> m_facades;
    JSConsole *m_console;
    int experimentCount() const;

    QJSValue m_experiments;
};
