/*
 * Each of the three hooks (dialog runner, screen-height source, directory chooser) lives in a
 * function-local static that is built on first use and starts empty. Each public call uses the
 * installed function when it is non-empty, and otherwise falls back to the real dialog, exec or
 * screen measure. zoomToFit needs no hook: it steps a zoom upward against a height callback.
 */
#include "scan/ui/scanuihelpers.h"

#include "widgets/guihelpers.h"
#include "widgets/selectdirdialog.h"

#include <QDialog>

namespace {

std::function<int(QDialog *)> &dialogRunner()
{
    static std::function<int(QDialog *)> runner;
    return runner;
}

std::function<int(QWidget *)> &screenHeightSource()
{
    static std::function<int(QWidget *)> source;
    return source;
}

std::function<QString(const QString &, QWidget *)> &directoryChooser()
{
    static std::function<QString(const QString &, QWidget *)> chooser;
    return chooser;
}

} // namespace

QString chooseDirectory(const QString &title, const QString &nameFilter, QWidget *parent)
{
    // The installed chooser is given only title and parent; nameFilter reaches only the real
    // dialog.
    if (directoryChooser())
        return directoryChooser()(title, parent);
    return SelectDirDialog::selectDirectory(title, nameFilter, parent);
}

void setDirectoryChooser(std::function<QString(const QString &, QWidget *)> chooser)
{
    directoryChooser() = std::move(chooser);
}

int execDialog(QDialog *dialog)
{
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog->exec();
}

void setDialogRunner(std::function<int(QDialog *)> runner)
{
    dialogRunner() = std::move(runner);
}

int screenHeightFor(QWidget *widget)
{
    if (screenHeightSource())
        return screenHeightSource()(widget);
    return maximumSizeOnScreen(widget, 20).height();
}

void setScreenHeightSource(std::function<int(QWidget *)> source)
{
    screenHeightSource() = std::move(source);
}

double zoomToFit(double zoom, const std::function<int(double)> &heightAt, int limit)
{
    // Steps of 0.5 are tried until one is too tall. For example, with zoom 1.0, limit 600 and a
    // height of 400 per unit of zoom: 1.5 gives 600 and fits, 2.0 gives 800, so 1.5 is returned. A
    // zoom already at 3.0 or above comes back unchanged.
    while (zoom < 3.0) {
        zoom += 0.5;
        if (heightAt(zoom) > limit)
            return zoom - 0.5;
    }
    return zoom;
}
