#include "widgets/cardwidget.h"

#include "widgets/keyboardreach.h"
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

namespace {

// The widest word of a text in a font: the least width a label that wraps between words needs.
int widestWord(const QFont &font, const QString &text, bool rich)
{
    QTextDocument words;
    words.setDefaultFont(font);
    words.setDocumentMargin(0);
    QTextOption wrapping = words.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    words.setDefaultTextOption(wrapping);
    if (rich)
        words.setHtml(text);
    else
        words.setPlainText(text);
    words.setTextWidth(0);
    return qCeil(words.idealWidth());
}

// The title: lines break between words, and a word is never cut. The font is the one the style
// gives the title, so the width is measured when asked.
class CardTitle : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        QSize least = QLabel::minimumSizeHint();
        const QMargins margins = contentsMargins();
        least.setWidth(widestWord(font(), text(), false) + 2 * margin() + margins.left()
                       + margins.right());
        return least;
    }
};

// The picture: at its logical size where the card has the room, else scaled down to the card's
// width with its shape kept; never below a quarter of its size.
class CardPicture : public SimpleImagePanel
{
public:
    explicit CardPicture(QWidget *parent) : SimpleImagePanel(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setPicture(const QPixmap &picture, qreal ratio)
    {
        m_natural = QSize(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
        setPixmap(picture);
        setMinimumSize(0, 0);
        setMaximumSize(m_natural);
        updateGeometry();
    }

    QSize sizeHint() const override { return m_natural; }
    QSize minimumSizeHint() const override { return m_natural / 4; }
    bool hasHeightForWidth() const override { return !m_natural.isEmpty(); }
    int heightForWidth(int width) const override
    {
        if (m_natural.isEmpty())
            return -1;
        return qRound(qMin(width, m_natural.width()) * qreal(m_natural.height())
                      / m_natural.width());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_natural.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize shown = m_natural.scaled(contentsRect().size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), shown);
        target.moveCenter(contentsRect().center());
        painter.drawPixmap(target, pixmap());
    }

private:
    QSize m_natural;
};

} // namespace

CardWidget::CardWidget(QWidget *parent) : QWidget(parent), m_pen(QColor(0xb3d79c), 2)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(8, 8, 8, 8);
    m_layout->setSpacing(4);

    m_title = new CardTitle(this);
    m_title->setProperty("class", QStringLiteral("largetitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_layout->addWidget(m_title);

    m_picture = new CardPicture(this);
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
    scrollByKeysWhileItScrolls(m_textArea);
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
    const int widest = widestWord(m_text->font(), text, true);
    m_text->setMinimumWidth(widest);
    m_textArea->setMinimumWidth(
        widest + 2 * m_textArea->frameWidth()
        + m_textArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                           m_textArea->verticalScrollBar()));
    m_textArea->show();
}

void CardWidget::setPixmap(const QPixmap &pixmap)
{
    // A high-density picture shows at its logical size.
    static_cast<CardPicture *>(m_picture)->setPicture(pixmap, devicePixelRatioF());
    // The stretches around the picture come with the first one.
    if (!m_picture->isHidden())
        return;
    m_picture->show();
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
