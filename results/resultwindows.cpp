/*
 * Maps each experiment type to the result window class that shows it, and installs that mapping as
 * ViewExpWidget's window factory or removes it again.
 */
#include "results/resultwindows.h"

#include "compare/ui/bawindow.h"
#include "compare/ui/medwindow.h"
#include "compare/ui/monwindow.h"
#include "compare/ui/ofwindow.h"
#include "data/experimenttypes.h"
#include "energy/energywindow.h"
#include "lists/ui/viewexpwidget.h"
#include "results/parameterswindow.h"

// Every window is made without a parent widget, and the host is passed through. Any type not
// listed gets null.
ExpWindow *createResultWindow(int type, QWidget *host)
{
    switch (type) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return new MonWindow(nullptr, host, { 0, 1 });
    case ExperimentTypes::FULL_SCAN:
        return new EnergyWindow(nullptr, host);
    case ExperimentTypes::STRESSTEST_SCAN:
        return new ParametersWindow(nullptr, host);
    case ExperimentTypes::BA_SCAN:
        return new BAWindow(nullptr, host);
    case ExperimentTypes::MEDITATION_SCAN:
        return new MedWindow(nullptr, host);
    case ExperimentTypes::ONEFINGER_SCAN:
        return new OfWindow(nullptr, host);
    default:
        return nullptr;
    }
}

void installResultWindows()
{
    ViewExpWidget::setWindowFactory(createResultWindow);
}

void uninstallResultWindows()
{
    // An empty value in place of a function clears the factory that installResultWindows() set.
    ViewExpWidget::setWindowFactory({});
}
