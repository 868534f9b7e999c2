#pragma once

class OverlayWidget;
class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QWidget;

// Keyboard reach: what Tab visits and where the keys go.

// A tool bar keeps its buttons out of the Tab chain, which leaves their actions to the mouse.
// This puts the buttons of every tool bar under root into it, and those that a bar gets later,
// so that Tab reaches each action and Space triggers it; after a bar's buttons comes the arrow
// of those that do not fit, whose menu Space opens. Calling it again for the same
// root (after new tool bars were made under it) is harmless.
void reachToolBarsByTab(QWidget *root);

// A scroll area takes the keys by Tab (for the arrows and page keys to scroll it) only while it
// has something to scroll, and shows that it has them: a line in the focus colour round it, over
// its contents (a frameless area draws no frame that could show it). An area whose contents fit
// is no stop: Tab would rest there with nothing to show and nothing to do.
void scrollByKeysWhileItScrolls(QAbstractScrollArea *area);

// Gives the keys to the first widget inside area that Tab would reach, the first of that class
// when one is named and Tab reaches one; false when there is none.
bool focusFirstIn(QWidget *area, const char *className = nullptr);

// Moves the keys of window on to the next (or back to the previous) widget that Tab reaches, as
// Tab does, passing by the widgets that the cover lies over: they are dimmed and out of use, and
// the keys would be lost among them. False when no other widget takes them.
bool focusNextPrevPassing(QWidget *window, bool next, const OverlayWidget *cover);

// The platform's Find key (Ctrl+F) inside panel takes the keys to its search line, which Tab
// passes by (it takes the focus on a click only), with its text selected to be typed over; while
// the line is hidden the key does nothing.
void findKeyFocuses(QWidget *panel, QLineEdit *search);

// A label's links are reached by the keys as well as by the mouse: Tab stops at the label (a
// click does not give it the keys), which shows that it has them by a line in the focus colour
// round it (class "linklabel" of the theme's sheet), and Enter or Space activates its link, as a
// click does. For a label of one link.
void linkByKeys(QLabel *label);
