/*
 * Measures and paints legend rows from a QStandardItem's text, colour role and comment role,
 * builds the captioned legend side panel, and renders a legend into a picture placed beside a
 * chart. A row is a 16-pixel line holding the colour square and the elided name, with the text
 * indented 20 pixels, and optionally the comment below it as HTML-escaped rich text at the
 * remaining width. renderLegendPixmap lays each row's comment out at the same width it later
 * paints it at, paints each row into its own scaled pixmap, and stacks the pixmaps with
 * joinPixmaps. joinLegendPicture then puts that stack to the right of the chart.
 */
#include "legendpainting.h"

#include "core/imageutils.h"
#include "widgets/legendwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStandardItem>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString commentOf(const QStandardItem *row)
{
    // A null row yields an empty string, which every caller treats as "no comment".
    return row ? row->data(LegendWidget::legendCommentRole).toString() : QString();
}

// Comments come from experiments and are shown as text: escaped, line breaks kept.
QString commentHtml(const QString &comment)
{
    // Escaping comes first so that a literal "<" stays text, then newlines become <br>, which rich
    // text would otherwise fold into spaces: "a<b\nc" becomes "a&lt;b<br>c".
    return comment.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace

int legendCommentHeight(const QStandardItem *row, int textWidth)
{
    const QString comment = commentOf(row);
    if (comment.isEmpty())
        return 0;
    // This document keeps its default font, unlike the one paintLegendRow draws with, which takes
    // the painter's font.
    QTextDocument document;
    document.setHtml(QStringLiteral("<body>%1</body>").arg(commentHtml(comment)));
    document.setTextWidth(textWidth);
    // Rounded up to whole pixels and capped: a height of 37.2 gives 38, and 450 gives 200.
    return qMin(200, int(std::ceil(document.size().height())));
}

void paintLegendRow(QPainter *painter, const QStandardItem *row, int left, int top, int right,
                    int bottom, const QColor &textColor, bool withComment)
{
    if (!row)
        return;
    painter->setPen(textColor);
    // An item without a usable colour gets an invalid QColor for its square.
    const QVariant colour = row->data(LegendWidget::legendColorRole);
    // Both corners are included, so the square is 16 by 16 pixels.
    painter->fillRect(QRect(QPoint(left, top), QPoint(left + 15, top + 15)),
                      colour.canConvert<QColor>() ? colour.value<QColor>() : QColor());
    // The 16-pixel square plus a 4-pixel gap; no room left means neither name nor comment is
    // drawn.
    left += 20;
    if (right < left)
        return;
    if (bottom >= top) {
        // The width counts both edges: left 20 and right 119 give 100 pixels for the elided name.
        const QString name =
            painter->fontMetrics().elidedText(row->text(), Qt::ElideRight, right - left + 1);
        painter->drawText(QRect(QPoint(left, top), QPoint(right, top + 15)),
                          Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    const QString comment = commentOf(row);
    if (!withComment || comment.isEmpty())
        return;
    // The comment starts below the 16-pixel name line.
    top += 16;
    if (right < left || bottom < top)
        return;
    QTextDocument document;
    document.setDefaultFont(painter->font());
    // drawContents does not colour text with the painter's pen, so the colour comes from the body
    // rule.
    document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(textColor.name()));
    document.setHtml(QStringLiteral("<body>%1</body>").arg(commentHtml(comment)));
    document.setTextWidth(right - left + 1);
    // The clip and the translation are undone afterwards, so the painter's later drawing is not
    // shifted or cut off.
    painter->save();
    painter->setClipRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    painter->translate(left, top);
    document.drawContents(painter);
    painter->restore();
}

QSize legendRowSize(const QStandardItem *row, int width, bool withComment)
{
    // The comment's width is reduced by the 20-pixel indent, as in paintLegendRow.
    return QSize(width, 16 + (withComment ? legendCommentHeight(row, width - 20) : 0));
}

QWidget *createLegendPanel(LegendWidget **legend)
{
    // The layout reparents the caption and the list to the panel, so the caller owns only the
    // panel; the "class" properties are there for style sheet selectors.
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QApplication::translate("LegendWidget", "Legend"), panel);
    caption->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(caption);
    auto *list = new LegendWidget;
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setProperty("class", QStringLiteral("panelwidget"));
    layout->addWidget(list);
    // The out-parameter is optional; a null pointer just skips handing the list back.
    if (legend)
        *legend = list;
    return panel;
}

QPixmap renderLegendPixmap(const LegendWidget *legend, double scale, bool withComments)
{
    if (!legend)
        return QPixmap();
    const QStandardItemModel *model = legend->legendModel();
    // Measured as the rows are painted, at the picture's pixel ratio, and to the whole pixel
    // above: a width rounded down, or taken on the screen where the glyphs fit other pixels,
    // would have the row's name cut before its last letters.
    QPixmap probe(1, 1);
    probe.setDevicePixelRatio(scale);
    QPainter measuring(&probe);
    measuring.setFont(legend->font());
    const QFontMetricsF metrics(measuring.fontMetrics());
    measuring.end();
    QList<QPixmap> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem *row = model->item(r, 0);
        // The name's advance rounded up, tripled when comments are drawn to give them room: 41.3
        // gives 42, or 126 with comments.
        const int w = int(std::ceil(metrics.horizontalAdvance(row->text())))
            * (withComments ? 3 : 1);
        // The comment is laid out at w, the same width paintLegendRow gives it, since (w + 19) -
        // 20 + 1 equals w.
        const int h = 16 + (withComments ? legendCommentHeight(row, w) : 0);
        // Device pixels: with w 126, h 16 and scale 2, the picture is 292 by 32.
        QPixmap picture(qRound((w + 20) * scale), qRound(h * scale));
        picture.fill(Qt::transparent);
        picture.setDevicePixelRatio(scale);
        {
            QPainter painter(&picture);
            painter.setFont(legend->font());
            // Right and bottom are inclusive edges, so the rectangle covers the whole picture in
            // logical pixels.
            paintLegendRow(&painter, row, 0, 0, w + 19, h - 1, QColor::fromRgba(legendTextColor),
                           withComments);
        }
        // The painted picture is handed on at ratio 1, so its size reads as device pixels.
        picture.setDevicePixelRatio(1);
        rows.append(picture);
    }
    return joinPixmaps(rows, true, 4, Qt::white, Qt::AlignLeft);
}

QPixmap joinLegendPicture(const QPixmap &chart, const LegendWidget *legend, double scale,
                          bool withComments)
{
    const QPixmap legendPicture = renderLegendPixmap(legend, scale, withComments);
    // With no legend, the chart picture comes back unchanged.
    if (legendPicture.isNull())
        return chart;
    QPixmap chartPicture = chart;
    // The copy is set to ratio 1, the same as the legend picture, before the two are joined.
    chartPicture.setDevicePixelRatio(1);
    return joinPixmaps({ chartPicture, legendPicture }, false, 10, Qt::white,
                       Qt::AlignLeft | Qt::AlignTop);
}
