#pragma once

// Small jobs that every window shares: screen placement, file dialogs that start in the folder
// chosen last, export tables, layouts, tool bars and separators, filter menus, stored tab order,
// pixel-sized fonts, badges and progress pies, label pictures and PDF output. No state of their
// own: the remembered folder lives in the settings ("fnamedialog/currentpath"), progress pies in
// Qt's pixmap cache. GUI thread only.

#include "widgets/itemorderentry.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QToolButton>

#include <functional>

class BaseOutFile;
class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QPainter;
class QPrinter;
class QScreen;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTextDocument;
class QToolBar;
class QVariant;

// Screen placement. A widget's screen is that of the nearest window handle up its parents.
QWidget *nativeWindowWidget(QWidget *widget);
QScreen *widgetScreen(QWidget *widget);
QRect availableScreenGeometry(QWidget *widget);
// Centres a window of its own on its screen, and a shown window of another window over that
// window; one not shown yet is left to open over its window.
void centerOnScreen(QWidget *widget);
QPoint positionInsideScreen(QWidget *widget);
QSize maximumSizeOnScreen(QWidget *widget, int margin);
bool fitsOnScreen(QWidget *widget, int margin);
// A frameless scroll area that holds the widget at the area's size, or at the widget's smallest
// size when the area is smaller: for pages whose contents may need more room than a small screen
// gives. The area takes the widget's object name with "Area" appended; it is a stop of Tab while
// it scrolls (scrollByKeysWhileItScrolls).
QScrollArea *scrollablePage(QWidget *page, QWidget *parent = nullptr);

// File dialogs that start in the remembered folder and remember the chosen one. The default name
// is made safe for a file name first. Empty when the user cancelled.
QString getFileNameInLastDir(QWidget *parent, const QString &caption,
                             const QString &defaultFileName, const QString &filter, bool save);
QString getSaveFileNameInLastDir(QWidget *parent, const QString &caption,
                                 const QString &defaultFileName, const QString &filter);
QString getOpenFileNameInLastDir(QWidget *parent, const QString &caption,
                                 const QString &defaultFileName, const QString &filter);

// Asks for a CSV or XLSX file name and hands back the opened writer that fits its suffix ("xlsx"
// in any case gives the XLSX writer). False when cancelled (output untouched) or not opened.
bool createExportFile(QSharedPointer<BaseOutFile> &output, QWidget *parent,
                      const QString &defaultFileName);
// The writer for a chosen file name, not yet opened.
BaseOutFile *createOutFileForName(const QString &fileName);
// Asks for a CSV or XLSX file (offering the suggested name), hands the opened table to `write`
// and closes it. False when the user cancelled (nothing is written, nothing said) or when the file
// could not be opened or finished; the user is then told which file and why (warnFileNotWritten).
bool exportTableFile(QWidget *parent, const QString &suggestedFileName,
                     const std::function<void(BaseOutFile *out)> &write);

// A save that failed, as every window tells it: "The file %1 could not be written." (the name in
// the system's separators) and, on a line of its own, the reason the writer passed on, which is
// the system's where the disk refused. Without a reason, the first line alone.
QString fileNotWrittenText(const QString &fileName, const QString &reason);
// A message and, on a line of its own, the reason for what failed (none: the message alone).
QString textWithReason(const QString &text, const QString &reason);
// fileNotWrittenText as a warning with that title.
void warnFileNotWritten(QWidget *parent, const QString &title, const QString &fileName,
                        const QString &reason);
// A line of a list of files that could not be written: the file and its reason.
QString fileNotWrittenLine(const QString &fileName, const QString &reason);

// Opens an address from outside (an account option, a feed) in the desktop's web browser, but only
// a web page: an http(s) address with a host, read in tolerant mode. False when refused.
bool openWebPage(const QString &address);
// The same; when no web browser opens a web page, a message tells the user its address.
bool openWebPageOrTell(QWidget *parent, const QString &address);

// Layouts, widgets and palettes.
int comboIndexOfData(const QComboBox *combo, const QVariant &value);
void clearLayout(QLayout *layout, bool deleteWidgets);
void applyLayoutDirection(QWidget *widget);
void removeTabPage(QTabWidget *tabs, QWidget *page);
bool askYesNo(QWidget *parent, const QString &title, const QString &text);
void drawWidgetBorder(QPainter *painter, const QWidget *widget);
void setWidgetTextColor(QWidget *widget, const QColor &color);
void setupSplitter(QSplitter *splitter);
void addSplitterGrip(QSplitter *splitter, int handleIndex);

// Tool bars, actions and menus.
QToolButton *addToolBarAction(QToolBar *toolBar, QAction *action, const QString &styleClass,
                              Qt::ToolButtonStyle style);
QToolButton *toolButtonForAction(const QAction *action);
QWidget *addToolBarSpacer(QToolBar *toolBar, QAction *before, int width);
QToolButton *addLayoutToolButton(QAction *action, QLayout *layout, Qt::ToolButtonStyle style,
                                 QWidget *parent);
bool activateFirstVisibleAction(const QList<QAction *> &actions, bool keepCurrent);
void updateToolBarBorders(QWidget *widget, bool on);
void showHiddenSeparators(QWidget *widget);
void hideRedundantSeparators(QWidget *widget);
void toggleExclusiveFilterAction(QWidget *widget, QAction *clicked);
void setToolBarIconSizes(QWidget *widget, bool large);
void setToolButtonIconSizes(QWidget *widget, bool large);
QAction *actionAt(const QWidget *widget, int index);
QAction *findActionByKey(const QWidget *widget, const QString &key, int *index);
void applyActionOrder(QWidget *widget, const ItemOrderEntries &entries);
void setActionIcon(QAction *action, const QString &iconPath, const QSize &iconSize, int count,
                   bool whiteText, bool small);

// Fonts.
QFont fontForPixelSize(const QWidget *widget, int pixels);
// The system's fixed-pitch font at the point size, for text whose columns must line up.
QFont fixedPitchFont(int pointSize);
int fontPixelSize(const QFont &font, const QWidget *widget);

// Pictures and documents.
QPixmap drawCountBadge(const QPixmap &pixmap, int count, bool whiteText, bool small);
QPixmap percentPieIcon(const QWidget *widget, int size, int percentage, bool lightOutline);
// The key under which percentPieIcon caches a pie.
QString percentPieCacheKey(int size, int percentage, bool lightOutline);
QSize labelTextSize(const QLabel *label, int width);
QPixmap labelToPixmap(const QLabel *label, int width, qreal devicePixelRatio);
// Prints into the PDF file through a temporary file beside it, which replaces the file only when
// the printer ended the document and the file holds it whole (the printer does not report a
// write that fails); false (and the old file untouched) otherwise, with error saying why when
// the system told it.
bool printToPdfFile(const QString &fileName, const std::function<void(QPrinter *)> &print,
                    QPrinter *printer = nullptr, QString *error = nullptr);
// printToPdfFile, and on failure a warning that names the file and the reason.
bool savePdfFile(QWidget *parent, const QString &fileName,
                 const std::function<void(QPrinter *)> &print, QPrinter *printer = nullptr);
// Asks for the name of a PDF file, offering baseFileName + ".pdf"; ".pdf" is added to a name
// without a suffix. Empty when the user cancelled.
QString getPdfFileNameInLastDir(QWidget *parent, const QString &baseFileName);
// Asks for a PDF name and prints the document into it; a failed write is reported to the user.
void saveDocumentAsPdf(QWidget *parent, const QString &baseFileName, QTextDocument *document);
