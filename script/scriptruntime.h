#pragma once

#include <QImage>
#include <QString>

#include <memory>

class LVDNode;

// What a running script reaches of its window: the output pane and picture windows. Pictures of
// the experiment data are decoded by the host, under the program's own limits.
class ScriptHost
{
public:
    virtual ~ScriptHost() = default;

    virtual void log(const QString &message) = 0;
    virtual void showImage(const QImage &image) = 0;
    virtual QImage decodePicture(const QString &base64) = 0;
};

// How one evaluation ended.
struct ScriptOutcome
{
    bool failed = false; // the script threw or did not parse
    bool stopped = false; // the time limit ended it
    int line = 0; // of the error, counted from 1; 0 for a thrown value that is no error object
    QString error; // the error's name and message, or the thrown value as text
};

// One JavaScript engine with the objects a script sees: "console", the experiments "lumivexs" and
// the chosen one "lumivex". Globals a script defines stay for the next evaluation.
class ScriptRuntime
{
public:
    virtual ~ScriptRuntime() = default;

    // "lumivexs" gets one item per chosen experiment; each stays undefined until it is set.
    virtual void setExperimentCount(int count) = 0;
    // Sets item index of "lumivexs" to the script object of an experiment's top node.
    virtual void setExperiment(int index, const LVDNode &top) = 0;
    // Sets "lumivex" to item index of "lumivexs"; an index out of range leaves it as it was.
    virtual void selectExperiment(int index) = 0;
    // Runs the program; a run longer than timeLimitMs (> 0) is stopped.
    virtual ScriptOutcome evaluate(const QString &program, int timeLimitMs) = 0;

    // A new engine from the script module, which is loaded on the first call; null with the
    // reason in error when the module or its entry is missing.
    static std::unique_ptr<ScriptRuntime> create(ScriptHost *host, QString *error = nullptr);
    // The folder the module is loaded from: the program's folder unless set.
    static void setModuleFolder(const QString &folder);
    static QString moduleFolder();
};

// The module's entry, resolved by name.
using CreateScriptRuntimeFunction = ScriptRuntime *(*)(ScriptHost *host);
#define LUMIVEX_SCRIPT_MODULE "LumivexScript"
#define LUMIVEX_SCRIPT_ENTRY "lumivexCreateScriptRuntime"
