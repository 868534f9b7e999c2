#include "widgets/cardwidget.h"

#include "widgets/simpleimagepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>
#include <QToolButton>
#include <QVBoxLayout>

CardWidget::CardWidget(QWidget *parent) : QWidget(parent), m_pen(QColor(0xb3d79c), 2)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(8, 8, 8, 8);
    m_layout->setSpacing(4);

    m_title = new QLabel(this);
    m_title->setProperty("class", QStringLiteral("largetitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);
    m_layout->addWidget(m_title, 0, Qt::AlignHCenter);

    m_picture = new SimpleImagePanel(this);
    m_picture->hide();
    m_layout->addWidget(m_picture, 0, Qt::AlignHCenter);

    // A card is as small as the page leaves it: a text longer or wider than the card scrolls,
    // nothing of it is cut.
    m_textArea = new QScrollArea(this);
    m_textArea->setFrameShape(QFrame::NoFrame);
    m_textArea->setWidgetResizable(true);
    m_textArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_textArea->viewport()->setAutoFillBackground(false);
    m_textArea->hide();
    m_text = new QLabel;
    m_text->setAlignment(Qt::AlignCenter);
    // The results window writes its card texts as rich text: coloured lines of escaped values.
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    QFont textFont = m_text->font();
    textFont.setPointSizeF(textFont.pointSizeF() + 2);
    m_text->setFont(textFont);
    m_textArea->setWidget(m_text);
    m_text->setAutoFillBackground(false);
    m_layout->addWidget(m_textArea);

    m_buttons = new QWidget(this);
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_viewButton = new QToolButton(m_buttons);
    m_viewButton->setText(tr("View"));
    m_conclusionsButton = new QToolButton(m_buttons);
    m_conclusionsButton->setText(tr("Conclusions"));
    for (QToolButton *button : { m_viewButton, m_conclusionsButton }) {
        button->setProperty("class", QStringLiteral("btn-info btn_big"));
        row->addWidget(button);
    }
    m_layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    connect(m_viewButton, &QToolButton::clicked, this, &CardWidget::viewClicked);
    connect(m_conclusionsButton, &QToolButton::clicked, this, &CardWidget::infoClicked);
}

void CardWidget::setBorderRadius(int radius)
{
    if (m_borderRadius == radius)
        return;
    m_borderRadius = radius;
    emit borderRadiusChanged(radius);
    update();
}

void CardWidget::setTitle(const QString &text)
{
    m_title->setText(text);
}

void CardWidget::setText(const QString &text)
{
    m_text->setText(text);
    // Lines wrap at the card's width, down to the widest word beside the scroll bar: the card
    // asks for that much room, and only a card squeezed below it scrolls its text sideways.
    QTextDocument words;
    words.setDefaultFont(m_text->font());
    words.setDocumentMargin(0);
    QTextOption wrapping = words.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    words.setDefaultTextOption(wrapping);
    words.setHtml(text);
    words.setTextWidth(0);
    const int widestWord = qCeil(words.idealWidth());
    m_text->setMinimumWidth(widestWord);
    m_textArea->setMinimumWidth(
        widestWord + 2 * m_textArea->frameWidth()
        + m_textArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                           m_textArea->verticalScrollBar()));
    m_textArea->show();
}

void CardWidget::setPixmap(const QPixmap &pixmap)
{
    m_picture->setPixmap(pixmap);
    m_picture->show();
    // A high-density picture shows at its logical size.
    const qreal ratio = devicePixelRatioF();
    m_picture->setFixedSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
    m_textArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // title, stretch, picture, stretch, text, buttons
    m_layout->insertStretch(1);
    m_layout->insertStretch(3);
}

void CardWidget::setButtonsVisible(bool visible)
{
    m_buttons->setVisible(visible);
}

void CardWidget::setConclusionsButtonVisible(bool visible)
{
    m_conclusionsButton->setVisible(visible);
}

void CardWidget::setBorderLevel(int level)
{
    m_pen.setColor(level == 2 ? QColor(0xe6859f) : level == 1 ? QColor(0xfbf9d2) : QColor(0xb3d79c));
    update();
}

void CardWidget::setBorderColor(const QColor &color)
{
    m_pen.setColor(color);
    update();
}

void CardWidget::setBorderWidth(int width)
{
    m_pen.setWidth(width);
    update();
}

void CardWidget::addWidget(QWidget *widget)
{
    m_layout->addWidget(widget);
}

void CardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_pen);
    const int w = m_pen.width();
    const QRect c = contentsRect();
    painter.drawRoundedRect(QRect(c.x() + w, c.y() + w, c.width() - 2 * w, c.height() - 2 * w),
                            m_borderRadius, m_borderRadius, Qt::AbsoluteSize);
}
