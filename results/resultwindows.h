#pragma once

class ExpWindow;
class QWidget;

// The result window made for each experiment type: time series (environment), full scan,
// stress test, before/after, meditation and one finger; null for a type without a window of its
// own. The host is the experiment panel that shows the window.
ExpWindow *createResultWindow(int type, QWidget *host);
// Makes the experiment panels of the lists and of opened files use these windows (the program
// does this once at start).
void installResultWindows();
// Back to bare windows for every type.
void uninstallResultWindows();
