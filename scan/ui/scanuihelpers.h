#pragma once

// What the capture page's dialogs share: how a modal dialog is run and how much of the screen a
// magnified frame may take. Both can be answered by a test in place of the user and the screen.
// GUI thread only.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// Runs the dialog modally (exec) and returns its result; a runner installed for tests answers
// instead.
int execDialog(QDialog *dialog);
// Installs a runner; an empty one restores exec.
void setDialogRunner(std::function<int(QDialog *)> runner);

// A folder chosen in the folder dialog (empty when cancelled); a chooser installed for tests
// answers instead.
QString chooseDirectory(const QString &title, const QString &nameFilter, QWidget *parent);
// Installs a chooser; an empty one restores the dialog.
void setDirectoryChooser(std::function<QString(const QString &title, QWidget *parent)> chooser);

// The height of the largest window that fits on the widget's screen with a margin of 20 pixels;
// a source installed for tests answers instead.
int screenHeightFor(QWidget *widget);
// Installs a source; an empty one restores the screen's own.
void setScreenHeightSource(std::function<int(QWidget *)> source);

// The largest of zoom, zoom + 0.5, ... up to 3.0 whose height stays within limit (zoom itself when
// even the first step does not fit). heightAt gives the picture's height at a zoom.
double zoomToFit(double zoom, const std::function<int(double)> &heightAt, int limit);
