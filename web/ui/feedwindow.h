#pragma once

#include <QWidget>

class FeedReader;
class OverlayWidget;
class QHBoxLayout;
class QLabel;
class QListView;
class QModelIndex;
class QToolButton;
class QVBoxLayout;

// The pop-up list of the news: a header with "Read all" (while anything is new) and a close
// button, and the items as cards. A click on an item marks it read and opens its link in the web
// browser, when the link is a web page's. Closing only hides the window.
class FeedWindow : public QWidget
{
    Q_OBJECT

public:
    // The reader is not owned.
    FeedWindow(FeedReader *reader, QWidget *parent = nullptr);
    ~FeedWindow() override;

public slots:
    void on_FeedList_clicked(const QModelIndex &index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FeedReader *m_reader;
    QVBoxLayout *m_verticalLayout;
    QWidget *m_header;
    QHBoxLayout *m_horizontalLayout;
    QLabel *m_label;
    QToolButton *m_readAllButton;
    QToolButton *m_closeButton;
    QListView *m_feedList;
    OverlayWidget *m_overlay;
};
