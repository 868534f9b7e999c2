/*
 * A pop-up news window that shows the feed reader's model as cards through NewsFeedDelegate and
 * lets the user mark items read. The constructor builds a header row (title, "Read all", close)
 * above a frameless list, then binds it to the reader. An overlay covers the window if the reader
 * is loading when the window is made, and the first loadingChanged signal hides it. "Read all" is
 * shown only while the reader reports new items. A click on an item marks it read and opens its
 * link only when the link is http or https.
 */
#include "web/ui/feedwindow.h"

#include "core/iconcache.h"
#include "web/feedmodel.h"
#include "web/feedreader.h"
#include "web/ui/newsfeeddelegate.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QToolButton *headerButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("class", QStringLiteral("btn-transparent-hover"));
    return button;
}

} // namespace

// Qt::Popup, together with the application modality set below, keeps the window on top and holds
// the user's input until it closes.
FeedWindow::FeedWindow(FeedReader *reader, QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_reader(reader)
    , m_verticalLayout(new QVBoxLayout(this))
    , m_header(new QWidget(this))
    , m_horizontalLayout(new QHBoxLayout(m_header))
    , m_label(new QLabel(m_header))
    , m_readAllButton(headerButton("ReadAllButton", m_header))
    , m_closeButton(headerButton("CloseButton", m_header))
    , m_feedList(new QListView(this))
    , m_overlay(nullptr)
{
    setObjectName(QStringLiteral("FeedWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(700, 600);
    setWindowTitle(tr("News"));
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(1, 1, 1, 1);
    m_header->setObjectName(QStringLiteral("widget"));
    m_header->setProperty("class", QStringLiteral("bottomline"));
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(4);
    m_horizontalLayout->setContentsMargins(4, 4, 4, 4);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setText(tr("News"));
    m_readAllButton->setText(tr("Read all"));
    m_closeButton->setText(QStringLiteral("..."));
    m_closeButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/close.svg")));
    m_horizontalLayout->addWidget(m_label);
    m_horizontalLayout->addWidget(m_readAllButton);
    m_horizontalLayout->addWidget(m_closeButton);
    m_feedList->setObjectName(QStringLiteral("FeedList"));
    m_feedList->viewport()->setCursor(Qt::PointingHandCursor);
    m_feedList->setFrameShape(QFrame::NoFrame);
    m_feedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_feedList->setSelectionMode(QAbstractItemView::NoSelection);
    m_feedList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_feedList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_verticalLayout->addWidget(m_header);
    m_verticalLayout->addWidget(m_feedList);
    // This connects on_FeedList_clicked to the list's clicked signal by the object name "FeedList"
    // set just above, so renaming either the widget or the slot silently drops item clicks.
    QMetaObject::connectSlotsByName(this);

    m_feedList->setItemDelegate(new NewsFeedDelegate(this));
    m_feedList->setModel(m_reader->model());

    m_overlay = new OverlayWidget(this);
    m_overlay->setAlpha(128);
    m_overlay->setBgColor(Qt::white);
    m_overlay->setIcon(IconCache::icon(QStringLiteral(":/images/icons/cloud-download.svg")));
    // The overlay's first state follows the reader at construction time. Later changes reach it
    // only through the loadingChanged connection below.
    m_overlay->setVisible(m_reader->loading());
    m_readAllButton->setVisible(m_reader->newItems());

    connect(m_reader, &FeedReader::loadingChanged, m_overlay, &QWidget::hide);
    connect(m_reader, &FeedReader::newItemsChanged, this,
            [this] { m_readAllButton->setVisible(m_reader->newItems()); });
    // Marking every item read emits newItemsChanged, which would hide this button anyway. The
    // window then closes.
    connect(m_readAllButton, &QToolButton::clicked, this, [this] {
        m_reader->markAllRead();
        close();
    });
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
}

FeedWindow::~FeedWindow() = default;

void FeedWindow::on_FeedList_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The same row indexes both the reader and its model, so the item is marked read first and its
    // link is then read from the model.
    m_reader->markRead(index.row());
    const QUrl link(m_reader->model()->item(index.row()).link, QUrl::TolerantMode);
    // Only a web page: the feed's text must not start programs or open local files.
    if (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(link);
}

void FeedWindow::paintEvent(QPaintEvent *event)
{
    // The base paint comes first so that the border is drawn over whatever the style painted.
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawWidgetBorder(&painter, this);
}
