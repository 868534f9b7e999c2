#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>

class MultiPlotWidget;
class QAction;
class QObject;
class QScrollBar;

// The scroll bar, navigation and zoom commands of a window over a plot stack. The bar follows
// the plots' visible area; the commands move and zoom every plot and are enabled by the position
// and the zoom levels (horizontal zoom up to 20, vertical up to 10).
class PlotNavigator
{
    Q_DECLARE_TR_FUNCTIONS(PlotNavigator)

public:
    struct Actions
    {
        QAction *toBegin = nullptr;
        QAction *previous = nullptr;
        QAction *next = nullptr;
        QAction *toEnd = nullptr;
        QAction *zoomIn = nullptr;
        QAction *zoomOut = nullptr;
        QAction *zoomInVertical = nullptr;
        QAction *zoomOutVertical = nullptr;
    };

    static constexpr int maxHorizontalZoom = 20;
    static constexpr int maxVerticalZoom = 10;
    static constexpr int scrollStep = 20;

    PlotNavigator(MultiPlotWidget *plots, QScrollBar *scrollBar);

    // The eight commands in the usual order and look (object names "actionZoomIn" ...), not yet
    // on any tool bar. In a right-to-left layout, where the charts begin at the right, the Right
    // arrow key goes back and the Left arrow key on.
    static Actions createActions(QObject *owner);
    void setActions(const Actions &actions) { m_actions = actions; }
    const Actions &actions() const { return m_actions; }

    void updateActions();
    void updateScrollBar(int positionx, int totalwidth, int pagewidth);
    void scrollTo(int value);
    void toBegin();
    void toEnd();
    void previous();
    void next();
    void zoomIn();
    void zoomOut();
    void zoomInVertical();
    void zoomOutVertical();

private:
    MultiPlotWidget *m_plots;
    QScrollBar *m_scrollBar;
    Actions m_actions;
};

// An action with the icon of that file name in ":/images/icons/" ("undo.svg"; empty: none); an
// empty tool tip keeps Qt's, the text.
QAction *createIconAction(QObject *owner, const char *name, const QString &text,
                          const QString &toolTip, const QKeySequence &shortcut,
                          const QString &icon);
