#pragma once

// What a result window asks of the panel that shows it. The panel (a QWidget) implements this
// beside its widget base and hands itself to its windows as their host; a window reaches it by
// casting the host. Save As asks for a file name, points the window's data file at it and saves
// through the window; a cancelled question changes nothing.
class ExperimentHost
{
public:
    virtual ~ExperimentHost();

    virtual void saveAs() = 0;
};
