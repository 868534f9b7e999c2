/*
 * Places windows on their screen, asks for file names in the folder chosen last, writes table
 * exports and PDF files, and sets up tool bars, splitters, fonts and small drawn icons. The last
 * folder is kept in AppConfig under one key: getFileNameInLastDir reads it and stores the folder
 * of each chosen file, and every open and save dialog here goes through it. Dialogs, warnings and
 * questions are all shown through DialogChooser::current(). An export runs openExportFile, which
 * picks an Excel or CSV writer from the name's suffix, then the caller's write function, then
 * close, and shows one warning if opening or closing fails. Badged action icons and percent pies
 * are kept in QPixmapCache under keys built from everything they show.
 */
#include "widgets/guihelpers.h"
#include "widgets/tabstripkeeper.h"

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "reports/csvfile.h"
#include "reports/excelfile.h"
#include "widgets/dialogchooser.h"
#include "widgets/keyboardreach.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// AppConfig key for the folder of the last file chosen, shared by the open and save dialogs.
const char lastFolderKey[] = "fnamedialog/currentpath";

// Translates in the "QApplication" context; the QT_TRANSLATE_NOOP marks at the call sites name
// that same context, so the extracted strings and their lookup match.
QString appText(const char *text)
{
    return QCoreApplication::translate("QApplication", text);
}

// The "class" property that style sheets match on; an empty string when it was never set.
QString styleClass(const QObject *object)
{
    return object->property("class").toString();
}

} // namespace

// Screen placement

QWidget *nativeWindowWidget(QWidget *widget)
{
    // Walks up the parents to the first widget that has a native window handle; nullptr when none
    // of them has one.
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (w->windowHandle())
            return w;
    return nullptr;
}

QScreen *widgetScreen(QWidget *widget)
{
    QWidget *native = nativeWindowWidget(widget);
    // A null screen here becomes a null rectangle in availableScreenGeometry, which the placement
    // functions below treat as "screen unknown".
    return native ? native->windowHandle()->screen() : nullptr;
}

QRect availableScreenGeometry(QWidget *widget)
{
    QScreen *screen = widgetScreen(widget);
    return screen ? screen->availableGeometry() : QRect();
}

void centerOnScreen(QWidget *widget)
{
    // A window of another window opens over that one: a dialog centres itself over its parent as
    // it is shown, ScreenFit places any other window there. Moved here, before it is shown and at
    // a size it does not keep, it would stay off its window, near the screen's corner. Once shown
    // (grown to new contents, say), it is centred over its window again.
    if (const QWidget *parent = widget->parentWidget()) {
        if (!widget->isVisible())
            return;
        QRect frame = widget->frameGeometry();
        frame.moveCenter(parent->window()->frameGeometry().center());
        const QRect area = availableScreenGeometry(widget);
        // Keeps the centred frame inside the available area. For example, in an area 1920 wide, a
        // 600 wide frame centred at left 1500 becomes min(1500, 1920 - 600) = 1320. A frame wider
        // than the area keeps its left edge at the area's left, because qMax is applied last.
        if (!area.isNull())
            frame.moveTo(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())),
                         qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
        widget->move(frame.topLeft());
        return;
    }
    // A top-level window is centred on the available area of its own screen instead.
    QRect available = availableScreenGeometry(widget);
    // A window that has not been shown yet has no screen of its own: it opens on the primary one.
    if (available.isNull() && !widget->parentWidget() && QGuiApplication::primaryScreen())
        available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available.isNull())
        return;
    const QRect frame = widget->frameGeometry();
    // Example: with an area of 1920x1080 at the origin and a frame of 800x600, the window moves to
    // (560, 240).
    widget->move(available.left() + (available.width() - frame.width()) / 2,
                 available.top() + (available.height() - frame.height()) / 2);
}

// Returns where the frame's top-left corner would have to go for the frame to end inside the
// available area. The frame is pushed left or up by its overhang, then clamped so that a frame
// larger than the area keeps its top-left corner visible. Example: in an area whose right edge is
// 1919, a frame from 100 to 2000 moves left by 2000 - 1919 + 1 = 82, to 18. When the screen is
// unknown the result is (0, 0).
QPoint positionInsideScreen(QWidget *widget)
{
    const QRect available = availableScreenGeometry(widget);
    if (available.isNull())
        return QPoint(0, 0);
    const QRect frame = widget->frameGeometry();
    QPoint position = frame.topLeft();
    if (frame.right() >= available.right())
        position.rx() -= frame.right() - available.right() + 1;
    if (frame.bottom() >= available.bottom())
        position.ry() -= frame.bottom() - available.bottom() + 1;
    return QPoint(qMax(position.x(), available.left()), qMax(position.y(), available.top()));
}

// The content size that fits on the screen: the available area minus the window frame's decoration
// (frame size less widget size) minus the margin on each side. Example: an area of 1920x1040, a
// 800x600 widget in a 808x630 frame and a margin of 20 give 1920 - 8 - 40 = 1872 by 1040 - 30 - 40
// = 970. When the screen is unknown, the result is the frame size plus the margins.
QSize maximumSizeOnScreen(QWidget *widget, int margin)
{
    const QRect available = availableScreenGeometry(widget);
    const QRect frame = widget->frameGeometry();
    if (available.isNull())
        return frame.size() + QSize(2 * margin, 2 * margin);
    return QSize(available.width() - (frame.width() - widget->width()) - 2 * margin,
                 available.height() - (frame.height() - widget->height()) - 2 * margin);
}

bool fitsOnScreen(QWidget *widget, int margin)
{
    const QRect available = availableScreenGeometry(widget);
    if (available.isNull())
        return true;
    const QRect frame = widget->frameGeometry();
    // The comparison is strict, so a frame that exactly fills the area less its margins does not
    // count as fitting. An unknown screen counts as a fit.
    return frame.width() + 2 * margin < available.width()
            && frame.height() + 2 * margin < available.height();
}

QScrollArea *scrollablePage(QWidget *page, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(page->objectName() + QLatin1String("Area"));
    // A resizable widget follows the viewport's size, so the page scrolls only where it needs more
    // room than it is given.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The page keeps the look of the place it sits in.
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    // The scroll area takes the page as its child and owns it from here on.
    area->setWidget(page);
    scrollByKeysWhileItScrolls(area);
    return area;
}

// File dialogs

QString getFileNameInLastDir(QWidget *parent, const QString &caption,
                             const QString &defaultFileName, const QString &filter, bool save)
{
    AppConfig *config = AppConfig::instance();
    QString folder = config->stringValue(QLatin1String(lastFolderKey));
    // With no stored folder, the dialog starts in the home folder.
    if (folder.isEmpty())
        folder = QDir::homePath();
    // The proposed name comes from titles and data: it must not lead out of the folder.
    const QString startPath = folder + QDir::separator() + sanitizeFileName(defaultFileName);
    DialogChooser *chooser = DialogChooser::current();
    const QString chosen = save ? chooser->saveFileName(parent, caption, startPath, filter)
                                : chooser->openFileName(parent, caption, startPath, filter);
    // A cancelled dialog (empty result) leaves the stored folder alone. Otherwise the chosen
    // file's folder is stored, so the next dialog of either kind opens there.
    if (!chosen.isEmpty())
        config->setValue(QLatin1String(lastFolderKey), QFileInfo(chosen).absolutePath());
    return chosen;
}

QString getSaveFileNameInLastDir(QWidget *parent, const QString &caption,
                                 const QString &defaultFileName, const QString &filter)
{
    return getFileNameInLastDir(parent, caption, defaultFileName, filter, true);
}

QString getOpenFileNameInLastDir(QWidget *parent, const QString &caption,
                                 const QString &defaultFileName, const QString &filter)
{
    return getFileNameInLastDir(parent, caption, defaultFileName, filter, false);
}

BaseOutFile *createOutFileForName(const QString &fileName)
{
    // Only the suffix "xlsx", as returned by lowerFileSuffix, gives an Excel writer; any other
    // suffix, or none, gives CSV. The caller owns the returned object.
    if (lowerFileSuffix(fileName) == QLatin1String("xlsx"))
        return new ExcelFile;
    return new CSVFile;
}

namespace {

// The opened table writer for a file the user names, in output; the name, empty when cancelled.
QString openExportFile(QSharedPointer<BaseOutFile> &output, QWidget *parent,
                       const QString &defaultFileName, bool *opened)
{
    // The writer is chosen from the suffix of the name typed, not from which of these filters was
    // selected.
    const QString filter = appText(QT_TRANSLATE_NOOP("QApplication", "CSV files (*.csv)"))
        + QLatin1String(";;") + appText(QT_TRANSLATE_NOOP("QApplication", "Excel files (*.xlsx)"));
    const QString name = getSaveFileNameInLastDir(
        parent, appText(QT_TRANSLATE_NOOP("QApplication", "Export to CSV")), defaultFileName,
        filter);
    *opened = false;
    if (name.isEmpty())
        return name;
    // The writer is kept even when open fails, so the caller can still read its errorString.
    output.reset(createOutFileForName(name));
    *opened = output->open(name);
    return name;
}

} // namespace

// Returns only whether a file is open and ready. Cancelling and failing to open both give false
// here, with no warning shown. On cancel, output is left as it was.
bool createExportFile(QSharedPointer<BaseOutFile> &output, QWidget *parent,
                      const QString &defaultFileName)
{
    bool opened = false;
    openExportFile(output, parent, defaultFileName, &opened);
    return opened;
}

bool exportTableFile(QWidget *parent, const QString &suggestedFileName,
                     const std::function<void(BaseOutFile *out)> &write)
{
    QSharedPointer<BaseOutFile> out;
    bool opened = false;
    const QString name = openExportFile(out, parent, suggestedFileName, &opened);
    // Cancelling ends quietly, without a warning.
    if (name.isEmpty())
        return false;
    bool written = false;
    // write runs only on an opened file, and success is decided by close, so errors during writing
    // show up there.
    if (opened) {
        write(out.data());
        written = out->close();
    }
    // One warning covers both a failed open and a failed close, with the writer's own error text
    // as the reason.
    if (!written)
        warnFileNotWritten(parent, QCoreApplication::translate("TableExport", "Export"), name,
                           out->errorString());
    return written;
}

// Builds the full message, with the path in native separators and the reason on a line of its own
// when there is one.
QString fileNotWrittenText(const QString &fileName, const QString &reason)
{
    return textWithReason(
        appText(QT_TRANSLATE_NOOP("QApplication", "The file %1 could not be written."))
            .arg(QDir::toNativeSeparators(fileName)),
        reason);
}

QString textWithReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

void warnFileNotWritten(QWidget *parent, const QString &title, const QString &fileName,
                        const QString &reason)
{
    DialogChooser::current()->warning(parent, title, fileNotWrittenText(fileName, reason));
}

// The one-line form, "name: reason", or the name alone when there is no reason.
QString fileNotWrittenLine(const QString &fileName, const QString &reason)
{
    const QString name = QDir::toNativeSeparators(fileName);
    return reason.isEmpty() ? name : name + QStringLiteral(": ") + reason;
}

// Layouts, widgets and palettes

int comboIndexOfData(const QComboBox *combo, const QVariant &value)
{
    // Returns the index of the first item whose data equals value under QVariant comparison, or -1
    // when no item matches.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i) == value)
            return i;
    return -1;
}

// Takes item 0 until the layout is empty and deletes each item. With deleteWidgets, each item's
// widget is deleted as well; spacer and layout items have no widget, so nothing extra is deleted
// for them. Without deleteWidgets, widgets stay alive and nested layouts are emptied the same way
// before their item is deleted.
void clearLayout(QLayout *layout, bool deleteWidgets)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (deleteWidgets)
            delete item->widget();
        else if (QLayout *nested = item->layout())
            clearLayout(nested, false);
        delete item;
    }
    // Marks the layout's cached geometry as stale so that it is computed again.
    layout->invalidate();
}

void applyLayoutDirection(QWidget *widget)
{
    // Follows the Qt convention in which translators set the string "QT_LAYOUT_DIRECTION" to "RTL"
    // for right-to-left languages. The direction is then applied both application-wide and to the
    // given widget.
    const bool rightToLeft = QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
            == QLatin1String("RTL");
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    widget->setLayoutDirection(QApplication::layoutDirection());
}

void removeTabPage(QTabWidget *tabs, QWidget *page)
{
    // A page that is not in the tabs is ignored. removeTab only takes the page out and does not
    // delete it.
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->removeTab(index);
}

namespace {

// The address as a web page to open; an invalid URL when it is none.
QUrl webPageUrl(const QString &address)
{
    // Only http or https addresses with a host are accepted. A bare host name without a scheme
    // parses as a path with no host, so it is rejected, as are schemes such as file or mailto.
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

} // namespace

// Gives false, with nothing shown to the user, both for a rejected address and when the desktop
// cannot open it.
bool openWebPage(const QString &address)
{
    const QUrl url = webPageUrl(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool openWebPageOrTell(QWidget *parent, const QString &address)
{
    const QUrl url = webPageUrl(address);
    // A rejected address returns false without a message; the user is told only when a valid
    // address could not be opened.
    if (!url.isValid())
        return false;
    if (QDesktopServices::openUrl(url))
        return true;
    // Only a line in the log otherwise: the user would see nothing happen.
    DialogChooser::current()->information(
        parent, parent ? parent->window()->windowTitle() : QString(),
        QCoreApplication::translate("GuiHelpers",
                                    "No web browser could be started. Please open this address "
                                    "in a web browser:\n%1")
            .arg(url.toString()));
    return false;
}

bool askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return DialogChooser::current()->askYesNo(parent, title, text);
}

void drawWidgetBorder(QPainter *painter, const QWidget *widget)
{
    painter->setBrush(Qt::NoBrush);
    painter->setPen(widget->palette().color(QPalette::Light));
    // Outlines the widget in its palette's Light colour without filling it; the painter is
    // expected to work in the widget's coordinates.
    painter->drawRect(0, 0, widget->width(), widget->height());
}

void setWidgetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Sets the colour in every colour group (active, inactive and disabled), so it still holds
    // when the window loses focus or the widget is disabled.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        palette.setBrush(g, QPalette::WindowText, QBrush(color));
        palette.setBrush(g, QPalette::ButtonText, QBrush(color));
        palette.setBrush(g, QPalette::Text, QBrush(color));
    }
    widget->setPalette(palette);
}

void setupSplitter(QSplitter *splitter)
{
    // Panes follow the handle while it is dragged, cannot be dragged down to nothing, and the
    // handle is 7 pixels wide, enough for the grip lines below.
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(7);
}

void addSplitterGrip(QSplitter *splitter, int handleIndex)
{
    QSplitterHandle *handle = splitter->handle(handleIndex);
    // Returns quietly when the splitter has no handle at that index.
    if (!handle)
        return;
    const bool horizontal = splitter->orientation() == Qt::Horizontal;
    const auto makeFrame = [handle, horizontal]() {
        auto *frame = new QFrame(handle);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFixedSize(horizontal ? QSize(1, 30) : QSize(30, 1));
        return frame;
    };
    // The grip is three 1x30 lines side by side on a horizontal splitter's handle, and three 30x1
    // lines stacked and centred between two stretches on a vertical one.
    if (horizontal) {
        auto *layout = new QHBoxLayout(handle);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 3; ++i)
            layout->addWidget(makeFrame());
    } else {
        auto *layout = new QVBoxLayout(handle);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        for (int i = 0; i < 3; ++i)
            layout->addWidget(makeFrame());
        layout->addStretch();
    }
}

// Tool bars, actions and menus

QToolButton *addToolBarAction(QToolBar *toolBar, QAction *action, const QString &styleClassText,
                              Qt::ToolButtonStyle style)
{
    toolBar->addAction(action);
    // The button the bar made for the action; null when the bar's widget for it is not a tool
    // button. The class is set only for non-empty text, so an empty text leaves an existing class
    // in place.
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
    if (button) {
        if (!styleClassText.isEmpty())
            button->setProperty("class", styleClassText);
        button->setToolButtonStyle(style);
    }
    return button;
}

QToolButton *toolButtonForAction(const QAction *action)
{
    // Returns the first tool button showing the action; menus and other widgets among the
    // associated widgets are skipped.
    for (QWidget *widget : action->associatedWidgets())
        if (auto *button = qobject_cast<QToolButton *>(widget))
            return button;
    return nullptr;
}

QWidget *addToolBarSpacer(QToolBar *toolBar, QAction *before, int width)
{
    auto *spacer = new QWidget(toolBar);
    // A width of zero or less gives a spacer that takes all spare room; a positive width gives a
    // fixed gap of exactly that many pixels.
    if (width <= 0) {
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // A bar that runs out of room makes space for its extension button by giving up the last
        // item that fits; were that this spacer at no width, the buttons before it would be
        // squeezed under the extension, their texts cut. At its smallest, it is as wide as that.
        QStyleOption option;
        option.initFrom(toolBar);
        spacer->setMinimumWidth(
            toolBar->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, &option, toolBar)
            + toolBar->style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, &option, toolBar));
    } else {
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        spacer->setFixedWidth(width);
    }
    spacer->show();
    // Without a before action, the spacer goes at the end of the bar.
    if (before)
        toolBar->insertWidget(before, spacer);
    else
        toolBar->addWidget(spacer);
    return spacer;
}

QToolButton *addLayoutToolButton(QAction *action, QLayout *layout, Qt::ToolButtonStyle style,
                                 QWidget *parent)
{
    auto *button = new QToolButton(parent);
    // The button mirrors the action through setDefaultAction, and the parent widget owns it.
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    layout->addWidget(button);
    return button;
}

bool activateFirstVisibleAction(const QList<QAction *> &actions, bool keepCurrent)
{
    // With keepCurrent, an action that is already visible and checked is left alone and nothing is
    // triggered. Example: for A hidden, B visible and unchecked, and C visible and checked,
    // keepCurrent keeps C; without keepCurrent, B is checked and triggered. The result is false
    // only when no action is visible.
    if (keepCurrent)
        for (const QAction *action : actions)
            if (action->isVisible() && action->isChecked())
                return true;
    for (QAction *action : actions) {
        if (action->isVisible()) {
            action->setChecked(true);
            action->trigger();
            // A checkable action's trigger toggles it; it must end checked.
            action->setChecked(true);
            return true;
        }
    }
    return false;
}

void updateToolBarBorders(QWidget *widget, bool on)
{
    const QString border = QStringLiteral("left_border");
    bool changed = false;
    // Goes through every tool button whose action is not hidden. With on, the first such button
    // other than the extension button gets "left_border" appended to its classes, and on is then
    // cleared, so every later button, and the extension button, loses that class. With on false,
    // every button loses it.
    for (QToolButton *button : widget->findChildren<QToolButton *>()) {
        const QAction *action = button->defaultAction();
        if (action && !action->isVisible())
            continue;
        QString classes = styleClass(button);
        if (on && button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
            if (!classes.contains(border)) {
                button->setProperty("class", (classes + QLatin1Char(' ') + border).trimmed());
                changed = true;
            }
            on = false;
        } else if (classes.contains(border)) {
            classes.remove(border);
            button->setProperty("class", classes.trimmed());
            changed = true;
        }
    }
    // Makes the style sheets look at the changed classes again: the whole bar is polished anew,
    // which is left out where no class changed since the last time.
    const QString sheet = QStringLiteral("/* */");
    // The first call on a widget without this sheet always sets it.
    if (changed || widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void showHiddenSeparators(QWidget *widget)
{
    // hideRedundantSeparators only ever hides separators; this makes them all visible again.
    for (QAction *action : widget->actions())
        if (action->isSeparator() && !action->isVisible())
            action->setVisible(true);
}

void hideRedundantSeparators(QWidget *widget)
{
    // Works on the actions that were visible at the start, taken a pair at a time. Example: for
    // S1, A, S2, S3, B, S4, S5, the following are hidden: S1 (no ordinary action before it), S2
    // (followed by S3), S4 (followed by S5) and S5 (last of a pair of separators at the end). A,
    // S3 and B remain.
    QList<QAction *> visible;
    for (QAction *action : widget->actions())
        if (action->isVisible())
            visible.append(action);
    const int n = visible.size();
    // A separator before the first ordinary action separates nothing; one between two ordinary
    // actions stays, so that the groups of a tool bar keep their dividers.
    bool ordinarySeen = false;
    for (int i = 0; i + 1 < n; ++i) {
        QAction *a = visible.at(i);
        QAction *b = visible.at(i + 1);
        if (!a->isSeparator()) {
            ordinarySeen = true;
            continue;
        }
        if (b->isSeparator()) {
            a->setVisible(false);
            if (i == n - 2)
                b->setVisible(false);
        } else if (!ordinarySeen) {
            a->setVisible(false);
        }
    }
}

void toggleExclusiveFilterAction(QWidget *widget, QAction *clicked)
{
    // Acts only when every other non-separator action is checked, that is, when all filters are
    // on. Example: with A, B and C all checked, clicking B to uncheck it leaves B as the only
    // checked action. A click that leaves the clicked action checked changes nothing.
    const QList<QAction *> actions = widget->actions();
    for (const QAction *action : actions)
        if (action != clicked && !action->isSeparator() && !action->isChecked())
            return;
    if (clicked->isChecked())
        return;
    for (QAction *action : actions)
        if (!action->isSeparator())
            action->setChecked(false);
    clicked->setChecked(true);
}

void setToolBarIconSizes(QWidget *widget, bool large)
{
    // Applies to the widget itself when it is a tool bar, and to every tool bar below it: 24x24
    // pixels when large, 16x16 otherwise.
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    if (auto *toolBar = qobject_cast<QToolBar *>(widget))
        toolBar->setIconSize(size);
    for (QToolBar *toolBar : widget->findChildren<QToolBar *>())
        toolBar->setIconSize(size);
}

void setToolButtonIconSizes(QWidget *widget, bool large)
{
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    // Applies to the widget itself when it is a tool button, and to every tool button below it,
    // with the same two sizes.
    if (auto *button = qobject_cast<QToolButton *>(widget))
        button->setIconSize(size);
    for (QToolButton *button : widget->findChildren<QToolButton *>())
        button->setIconSize(size);
}

QAction *actionAt(const QWidget *widget, int index)
{
    // An index out of range, negative included, gives nullptr.
    return widget->actions().value(index, nullptr);
}

// Finds the first action whose "key" property equals key. When there is none, index is set to the
// number of actions, which is the position an appended action would take.
QAction *findActionByKey(const QWidget *widget, const QString &key, int *index)
{
    const QList<QAction *> actions = widget->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->property("key").toString() == key) {
            if (index)
                *index = i;
            return actions.at(i);
        }
    }
    if (index)
        *index = actions.size();
    return nullptr;
}

void applyActionOrder(QWidget *widget, const ItemOrderEntries &entries)
{
    // The positions below count from the strip's own order.
    TabStripKeeper::restoreOrder(widget);
    // Entries are in saved order: each action that is found is shown or hidden as its entry says,
    // marked in "hidden", and inserted before the action now at position i. Keys that are not
    // found are skipped. Example: with [A, B, C] and entries C, B, A, C goes before A to give [C,
    // A, B], then B goes before A to give [C, B, A], and A is already in place.
    for (int i = 0; i < entries.size(); ++i) {
        const ItemOrderEntry &entry = entries.at(i);
        int position = -1;
        QAction *action = findActionByKey(widget, entry.key, &position);
        if (!action)
            continue;
        action->setVisible(entry.checked);
        action->setProperty("hidden", !entry.checked);
        if (position != i) {
            if (QAction *before = actionAt(widget, i)) {
                widget->removeAction(action);
                widget->insertAction(before, action);
            }
        }
    }
    // Whatever the entries say, the first action marked "first" is moved to the front; only that
    // one is moved.
    const QList<QAction *> actions = widget->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->property("first").toBool()) {
            if (i != 0) {
                QAction *first = actions.at(i);
                widget->removeAction(first);
                widget->insertAction(actions.at(0), first);
            }
            break;
        }
    }
}

void setActionIcon(QAction *action, const QString &iconPath, const QSize &iconSize, int count,
                   bool whiteText, bool small)
{
    // Counts change often, and every icon drawn leaves its rendering in the pixmap cache under a
    // key of its own picture: the plain icon is the shared one, and a badged picture is kept in
    // the cache under what it shows, so that showing a count again finds the same picture there.
    const QIcon icon = IconCache::icon(iconPath);
    // A count of zero or less shows the plain, shared icon.
    if (count <= 0) {
        action->setIcon(icon);
        return;
    }
    // Every value that changes the picture is in the key. The last two flags join as two digits,
    // for example "10" for white text at normal size.
    const QString key = QStringLiteral("__badge_%1_%2x%3_%4_%5_%6%7")
                            .arg(iconPath)
                            .arg(iconSize.width())
                            .arg(iconSize.height())
                            .arg(qApp->devicePixelRatio())
                            .arg(count)
                            .arg(int(whiteText))
                            .arg(int(small));
    QPixmap badged;
    // The badge is drawn only on a cache miss, and drawn again if the cache has evicted it.
    if (!QPixmapCache::find(key, &badged)) {
        badged = drawCountBadge(icon.pixmap(iconSize, QIcon::Normal, QIcon::Off), count, whiteText,
                                small);
        QPixmapCache::insert(key, badged);
    }
    action->setIcon(QIcon(badged));
}

// Fonts

QFont fixedPitchFont(int pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics metrics(font);
    // In a fixed-pitch font, "i" and "M" advance by the same width; a difference means the system
    // font is not monospaced.
    if (metrics.horizontalAdvance(QLatin1Char('i'))
        != metrics.horizontalAdvance(QLatin1Char('M'))) {
        // A platform without a font theme names none: ask for the generic family.
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::Monospace);
    }
    font.setPointSize(pointSize);
    return font;
}

QFont fontForPixelSize(const QWidget *widget, int pixels)
{
    QFont font = widget ? widget->font() : QApplication::font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = widget ? widget->logicalDpiY() : 0;
    // Converts pixels to points with the widget's logical DPI, and the integer division rounds
    // down: 7 px at 96 dpi gives 7 * 72 / 96 = 5 points. Without a widget or a DPI, the pixel
    // count is used as points.
    font.setPointSize(dpi > 0 ? pixels * 72 / dpi : pixels);
    return font;
}

int fontPixelSize(const QFont &font, const QWidget *widget)
{
    // An explicit pixel size wins. Otherwise 9 points at 96 dpi gives 9 * 96 / 72 = 12 px, and
    // without a DPI, points * 4 / 3 assumes 96 dpi.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const int dpi = widget ? widget->logicalDpiY() : 0;
    if (dpi > 0)
        return font.pointSize() * dpi / 72;
    return font.pointSize() * 4 / 3;
}

// Pictures and documents

QPixmap drawCountBadge(const QPixmap &source, int count, bool whiteText, bool small)
{
    // The painter draws on a copy; the source pixmap is not changed.
    QPixmap pixmap = source;
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    // Opaque, so that the light parts of the icon under it cannot pale it, and as dark or as light
    // as its number needs.
    painter.setBrush(legibleColor(QColor(0xd31145), whiteText ? Qt::white : Qt::black,
                                  smallTextContrast));
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(small ? 7 : 9);
    painter.setFont(font);
    const QString text = QString::number(count);
    const QRect textRect = painter.fontMetrics().boundingRect(text);
    const int badgeWidth = textRect.width() + 4;
    const int badgeHeight = textRect.height() + 1;
    // The painter works in logical units on a pixmap with a device pixel ratio, so the right edge
    // is converted. Example: 48 device pixels at ratio 2 give 47 / 2 = 23.5. The badge sits
    // against this edge at the top, 4 px wider and 1 px taller than the text.
    qreal right = pixmap.width() - 1;
    if (pixmap.devicePixelRatio() >= 1)
        right /= pixmap.devicePixelRatio();
    QRectF rect(right - badgeWidth, 0, badgeWidth, badgeHeight);
    painter.drawRoundedRect(rect, 2, 2);
    painter.setPen(whiteText ? Qt::white : Qt::black);
    // The text is raised by half a pixel inside the badge.
    rect.translate(0, -0.5);
    painter.drawText(rect, Qt::AlignCenter, text);
    return pixmap;
}

QString percentPieCacheKey(int size, int percentage, bool lightOutline)
{
    // The percentage is clamped before going into the key, so 150 and 100 share one picture.
    return QStringLiteral("__dicon_%1_%2_%3")
            .arg(size)
            .arg(lightOutline ? 1 : 0)
            .arg(qBound(0, percentage, 100));
}

QPixmap percentPieIcon(const QWidget *widget, int size, int percentage, bool lightOutline)
{
    const int p = qBound(0, percentage, 100);
    const QString key = percentPieCacheKey(size, p, lightOutline);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const qreal ratio = qApp->devicePixelRatio();
    // The pixmap has size * ratio device pixels (16 at ratio 2 gives 32x32), and its ratio is set
    // so that drawing below uses the logical size.
    pixmap = QPixmap(int(ratio * size), int(ratio * size));
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(ratio);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 1 px inset leaves room for the outline's pen inside the pixmap.
        const QRect rect(1, 1, size - 2, size - 2);
        // The number lies on the green and beside it: white on dark or selected rows, black on
        // light ones (the outline's grey would not read on the green), and the green as dark or
        // as light as the number needs.
        const QColor number(lightOutline ? Qt::white : Qt::black);
        const QColor fill = legibleColor(QColor(0x6cb33e), number, smallTextContrast);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Qt angles count in sixteenths of a degree: the pie starts at 12 o'clock (90 degrees) and
        // a negative span runs clockwise. Example: 25 percent gives -90 * 16.
        painter.drawPie(rect, 90 * 16, -(p * 360 / 100) * 16);
        painter.setPen(QColor(lightOutline ? 0xffffff : 0x555555));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect);
        painter.setPen(number);
        painter.setFont(fontForPixelSize(widget, 7));
        painter.drawText(rect, Qt::AlignCenter, QString::number(p));
    }
    // The painter's scope has ended above, so painting is finished before the pixmap is stored.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

int labelFlags(const QLabel *label)
{
    // The label's alignment plus word wrap, so measuring and drawing break lines just as the label
    // does.
    return int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
}

} // namespace

QSize labelTextSize(const QLabel *label, int width)
{
    // The 10000 pixel height stands for unlimited room; only the width limits wrapping. The result
    // is never narrower than the width asked for, and it includes the margin on each side.
    const QRect r = label->fontMetrics().boundingRect(QRect(0, 0, width, 10000), labelFlags(label),
                                                      label->text());
    const int m = label->margin();
    return QSize(qMax(width, r.width() + 2 * m), r.height() + 2 * m);
}

QPixmap labelToPixmap(const QLabel *label, int width, qreal devicePixelRatio)
{
    const QSize size = labelTextSize(label, width);
    // Device pixels: for example, 200x40 at a ratio of 1.5 gives 300x60.
    QPixmap pixmap(qRound(size.width() * devicePixelRatio),
                   qRound(size.height() * devicePixelRatio));
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::Text));
    const int m = label->margin();
    const QSizeF logical = QSizeF(pixmap.size()) / devicePixelRatio;
    painter.drawText(QRect(QPoint(m, m), QPoint(int(logical.width()) - 1, int(logical.height()) - 1)),
                     labelFlags(label), label->text());
    return pixmap;
}

bool printToPdfFile(const QString &fileName, const std::function<void(QPrinter *)> &print,
                    QPrinter *printer, QString *error)
{
    // Without a printer, one is made here and destroyed on return.
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = own.get();
    }
    // Prints to the path that writeFileThroughTemporary hands in; that function also gets
    // isWholePdf and fills error.
    const auto write = [&](const QString &temporaryPath, QString *) {
        const QPrinter::OutputFormat format = printer->outputFormat();
        const QString outputFile = printer->outputFileName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(temporaryPath);
        print(printer);
        // A printer that could not start the document (its file not opened) says so here.
        const bool printed = printer->printerState() != QPrinter::Error
            && printer->printerState() != QPrinter::Aborted;
        // The printer is left as it was, so a later print cannot write into this file.
        printer->setOutputFileName(outputFile);
        printer->setOutputFormat(format);
        return printed;
    };
    return writeFileThroughTemporary(fileName, write, isWholePdf, error);
}

bool savePdfFile(QWidget *parent, const QString &fileName,
                 const std::function<void(QPrinter *)> &print, QPrinter *printer)
{
    QString reason;
    if (printToPdfFile(fileName, print, printer, &reason))
        return true;
    warnFileNotWritten(parent, appText(QT_TRANSLATE_NOOP("QApplication", "Save as PDF")), fileName,
                       reason);
    return false;
}

QString getPdfFileNameInLastDir(QWidget *parent, const QString &baseFileName)
{
    QString name =
        getSaveFileNameInLastDir(parent, appText(QT_TRANSLATE_NOOP("QApplication", "Save as PDF")),
                                 baseFileName + QLatin1String(".pdf"), QStringLiteral("*.pdf"));
    // A ".pdf" suffix is added only when the name has none, so a name such as "report.txt" keeps
    // its suffix.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1String(".pdf");
    return name;
}

void saveDocumentAsPdf(QWidget *parent, const QString &baseFileName, QTextDocument *document)
{
    const QString name = getPdfFileNameInLastDir(parent, baseFileName);
    if (name.isEmpty())
        return;
    // A high-resolution A4 printer. When the dialog is cancelled, nothing is written.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    savePdfFile(
        parent, name,
        [document](QPrinter *pdf) {
            // A copy is laid out on the paper, so that the document on screen keeps its own
            // width; the copy asks the original for its pictures, as the original asks its
            // view.
            const std::unique_ptr<QTextDocument> copy(document->clone(document));
            const QSizeF page = pdf->pageLayout().fullRectPoints().size();
            // The copy's page is the sheet less 25 points on each side, matching the margins set
            // next. For A4 (595x842 points), that gives 545x792.
            copy->setPageSize(page - QSizeF(50, 50));
            pdf->setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Point);
            copy->print(pdf);
        },
        &printer);
}
