/*
 * Paints each feed item as a card and tells the view its height, both from the FeedItem that
 * itemOf fetches from the FeedModel behind the index. paint and sizeHint lay out the same parts
 * with the same helpers (titleFont, dateFont, textFlags, DescriptionDocument). A change to one
 * part's font, flags or gaps must therefore go into both, or cards will be clipped or padded. The
 * description is laid out as HTML at the card's inner width and cut at maxDescriptionHeight.
 */
#include "web/ui/newsfeeddelegate.h"

#include "core/imageutils.h"
#include "core/languageswitch.h"
#include "core/ui/thememanager.h"
#include "web/feedmodel.h"
#include "widgets/guihelpers.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QTextDocument>

namespace {

// A description document that shows the feed's HTML without fetching anything it names.
class DescriptionDocument : public QTextDocument
{
public:
    explicit DescriptionDocument(const QString &html) { setHtml(html); }

protected:
    // Every resource the HTML names, such as images or style sheets, gets an empty variant instead
    // of the default loading, so drawing a description reads nothing from disk or network.
    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(type)
        Q_UNUSED(name)
        return QVariant();
    }
};

FeedItem itemOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const FeedModel *>(index.model());
    // Under any other model the item is a default FeedItem, so the card is drawn with empty texts.
    return model ? model->item(index.row()) : FeedItem();
}

QFont titleFont(const QStyleOptionViewItem &opt, const FeedItem &item)
{
    QFont font = opt.font;
    // Integer arithmetic on the base pixel size: a 15 px font gives an 18 px title, and dateFont
    // makes the same font 12 px.
    font.setPixelSize(fontPixelSize(opt.font, nullptr) * 6 / 5);
    if (item.isNew)
        font.setWeight(QFont::Bold);
    return font;
}

QFont dateFont(const QStyleOptionViewItem &opt)
{
    QFont font = opt.font;
    font.setPixelSize(fontPixelSize(opt.font, nullptr) * 4 / 5);
    return font;
}

int textFlags(const QStyleOptionViewItem &opt, int flags)
{
    // Text starts at the top, on the side of the reading direction: right for right-to-left
    // layouts, otherwise left.
    return flags | Qt::AlignTop
        | (opt.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

QString dateText(const QDateTime &date)
{
    if (!date.isValid())
        return QString();
    const LanguageSwitch *language = LanguageSwitch::instance();
    // Without a LanguageSwitch the default locale formats the date; an invalid date gives an empty
    // string.
    const QLocale locale = language ? LanguageSwitch::localeOf(language->currentLanguageLocale()) : QLocale();
    return locale.toString(date, QLocale::LongFormat);
}

} // namespace

NewsFeedDelegate::NewsFeedDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , margin(8)
    , maxDescriptionHeight(60)
{ }

NewsFeedDelegate::~NewsFeedDelegate() = default;

void NewsFeedDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const FeedItem item = itemOf(index);

    // save and the final restore enclose the translation, clip and fonts set below, so none of
    // them carries over to the view's next item.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor base = QApplication::palette().color(QPalette::Base);
    painter->fillRect(opt.rect, base);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(ThemeManager::instance()->isDark() ? QColor(86, 86, 86)
                                                       : QColor(204, 204, 204));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());

    // The inner rectangle is shrunk by margin on each side, and its top then moves down past each
    // part drawn plus a margin gap.
    QRect text = opt.rect.adjusted(margin, margin, -margin, -margin);
    painter->setFont(titleFont(opt, item));
    painter->setPen(QApplication::palette().color(QPalette::Highlight));
    QRect drawn;
    painter->drawText(text, textFlags(opt, Qt::TextWordWrap), item.title, &drawn);
    text.setTop(text.top() + drawn.height() + margin);

    painter->setFont(dateFont(opt));
    painter->setPen(QColor(164, 164, 164));
    const QString date =
        painter->fontMetrics().elidedText(dateText(item.pubDate), opt.textElideMode, text.width());
    painter->drawText(text, textFlags(opt, Qt::TextSingleLine), date, &drawn);
    text.setTop(text.top() + drawn.height() + margin);

    const int width = text.width();
    const int height = text.height();
    // The document draws from its own origin, so the painter moves to the description's corner and
    // clips to the remaining height, which keeps long descriptions off the separator line.
    painter->translate(text.topLeft());
    painter->setClipRect(0, 0, width, height);
    DescriptionDocument description(item.description);
    // Wrapped at the item's width, as the size hint measured it.
    description.setTextWidth(width);
    description.drawContents(painter, QRectF(0, 0, width, height));
    QColor transparent = base;
    transparent.setAlpha(0);
    // A band 2*margin high at the bottom of the description area is painted from the transparent
    // base colour to the base colour, fading out any text that reaches it.
    drawGradientRect(painter, QRect(QPoint(0, height - 2 * margin), QPoint(width - 1, height)),
                     transparent, base, Qt::transparent);
    painter->restore();
}

QSize NewsFeedDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const FeedItem item = itemOf(index);
    // Only the horizontal margins are taken here; the vertical ones are added in the total below.
    const QRect text = opt.rect.adjusted(margin, 0, -margin, 0);

    const int titleHeight = QFontMetrics(titleFont(opt, item))
                                .boundingRect(text, textFlags(opt, Qt::TextWordWrap), item.title)
                                .height();
    const int dateHeight =
        QFontMetrics(dateFont(opt))
            .boundingRect(text, textFlags(opt, Qt::TextSingleLine), QStringLiteral("000"))
            .height();
    DescriptionDocument description(item.description);
    description.setTextWidth(text.width());
    const int descriptionHeight = qMin(maxDescriptionHeight, int(description.size().height()));
    // Follows paint's layout: top margin, title, gap, date, gap, description, bottom margin. With
    // margin 8, a 20 px title, a 12 px date and a 100 px description capped at 60, the height is
    // 4*8+20+12+60 = 124.
    return QSize(text.width(),
                 2 * margin + titleHeight + margin + dateHeight + margin + descriptionHeight);
}
