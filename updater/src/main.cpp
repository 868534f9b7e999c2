// Fernlift, the updater. Its engine lives in fernlift_core; this entry opens the log (arguments are
// logged without credentials) and the progress interface. The command line that chooses a job is
// not part of this program yet.
#include "src/updatelog.h"
#include "src/updateui.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    using namespace fernlift;
    UpdateLog &log = UpdateLog::instance();
    log.open(updateLogFilePath("Tobrik", "Fernlift") + "/app.log");
    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += std::string(i > 1 ? " " : "") + maskedUrl(argv[i]);
    log.writeLine("Arguments: " + arguments);
    UpdateUI::setConsole(true);
    UpdateUI &ui = UpdateUI::instance();
    if (!ui.init()) {
        log.writeError("Can't init update ui.");
        return -1;
    }
    const Reporter report { ui, log };
    report.showError("No job given.");
    return 1;
}
