#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QSplitter>

class CompareListWindow;
class ExpListWidgetBase;
class ExpWindow;
class OverlayWidget;
class ViewExpWidget;

// An experiment page: the list panel on the left and the experiment host on the right. The
// current row's data file is downloaded when it is not cached (the host shows the progress) and
// then opened in the host; the Compare action and the compare list's Add button follow the
// selection; the compare list is shown over the host on demand. The splitter's state is kept
// under the page's settings key.
class ExpListView : public QSplitter
{
    Q_OBJECT

public:
    // mainWindow gives the card list panel (CardPanelHost) for a card's experiments.
    ExpListView(ExpListWidgetBase *listWidget, QWidget *mainWindow, const QString &settingsKey,
                int listWidth, QWidget *parent = nullptr);
    ~ExpListView() override;

    ExpListWidgetBase *listWidget() const { return m_listWidget; }
    ViewExpWidget *viewWidget() const { return m_viewWidget; }
    CompareListWindow *compareList() const { return m_compareList; }
    OverlayWidget *overlay() const { return m_overlay; }

    // The widest the compare list grows.
    static constexpr int compareListMaxWidth = 500;

signals:
    void closeCompare();

public slots:
    // Shows or hides the compare panel over the host, whose result lies dimmed under the panel's
    // cover meanwhile: keys left in the result go to the panel's list, and keys in the panel as
    // it closes go back to the experiment list.
    void showCompare(bool compare);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onexpDataChanged(ExpWindow *sender);
    void currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void expSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void expdownloadstarted(int id);
    void expdownloading(int id, int percent);
    void expdownloadfinished(int id, bool iserror, const QString &errorstring);

private:
    void showLoadStatus(int id, const QString &text);
    // The failure of the current experiment's download or load, in the download's own words.
    void showLoadFailure(int id, const QString &text);
    void updateCompareAction();
    void placeCompareList();
    void setCompareEnabled(bool enabled);

    CompareListWindow *m_compareList = nullptr;
    QString m_settingsKey;
    // The list's width until the splitter first has its own (0 once given, or when the user's
    // division was restored).
    int m_firstListWidth = 0;
    bool m_compareShown = false;
    ExpListWidgetBase *m_listWidget;
    ViewExpWidget *m_viewWidget = nullptr;
    QWidget *m_mainWindow;
    OverlayWidget *m_overlay = nullptr;
};
