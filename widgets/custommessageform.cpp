#include "widgets/custommessageform.h"

#include "core/iconcache.h"
#include "core/imageutils.h"
#include "ui_custommessageform.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

namespace {

struct MessageType
{
    const char *icon;
    QRgb background;
    int leftMargin, topMargin, rightMargin, bottomMargin;
    bool closeButton;
    bool checkBox;
};

const MessageType messageTypes[] = {
    { ":/images/icons/usb.svg", 0xd31145, 16, 8, 0, 8, true, false },
    { ":/images/icons/progress-clock_white.svg", 0x0096d6, 16, 8, 16, 8, false, false },
    { ":/images/icons/lightbulb.svg", 0x0096d6, 16, 8, 16, 8, true, true },
    { ":/images/icons/alert-circle-outline_white.svg", 0xd31145, 16, 8, 16, 8, true, false },
    { ":/images/icons/alert-circle-outline_white.svg", 0xe87d1d, 16, 8, 16, 8, false, false },
};

constexpr int tipType = 2;

} // namespace

CustomMessageForm::CustomMessageForm(int type, const QString &topText, const QString &bottomText,
                                     QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CustomMessageForm>()), m_type(type)
{
    m_ui->setupUi(this);
    m_background = Qt::white;

    m_closeButton = new QToolButton(this);
    m_closeButton->setProperty("class", QStringLiteral("btn-transparent"));
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setText(QString());
    m_closeButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/close_white.svg")));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    connect(m_ui->BottomToolButton, &QToolButton::clicked, this,
            &CustomMessageForm::bottomToolButtonClicked);
    m_ui->BottomButtonContainerWidget->hide();

    if (type >= 0 && type < int(std::size(messageTypes))) {
        const MessageType &row = messageTypes[type];
        // The panel's texts and icons are white: a colour they would not read on is darkened,
        // keeping its hue.
        m_background = legibleColor(QColor(row.background), Qt::white);
        m_ui->IconWidget->load(QString::fromLatin1(row.icon));
        m_ui->verticalLayout->setContentsMargins(row.leftMargin, row.topMargin, row.rightMargin,
                                                 row.bottomMargin);
        m_closeButton->setVisible(row.closeButton);
        m_ui->DontShowCheckBox->setVisible(row.checkBox);
        if (type == tipType)
            setAttribute(Qt::WA_DeleteOnClose);
    }

    if (topText.isEmpty())
        m_ui->TopTextLabel->hide();
    else
        m_ui->TopTextLabel->setText(topText);
    if (bottomText.isEmpty())
        m_ui->BottomTextLabel->hide();
    else
        m_ui->BottomTextLabel->setText(bottomText);

    adjustSize();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setVisible(false);
}

CustomMessageForm::~CustomMessageForm() = default;

void CustomMessageForm::setTopText(const QString &text)
{
    if (text.isEmpty()) {
        m_ui->TopTextLabel->hide();
        return;
    }
    m_ui->TopTextLabel->setText(text);
    // A label hidden by an empty text shows again once it has something to say.
    m_ui->TopTextLabel->show();
    relayout();
}

void CustomMessageForm::setBottomText(const QString &text)
{
    if (text.isEmpty()) {
        m_ui->BottomTextLabel->hide();
        return;
    }
    m_ui->BottomTextLabel->setText(text);
    m_ui->BottomTextLabel->show();
    relayout();
}

void CustomMessageForm::setBottomButtonVisible(bool visible)
{
    m_ui->BottomButtonContainerWidget->setVisible(visible);
    relayout();
}

void CustomMessageForm::setBottomButtonText(const QString &text)
{
    m_ui->BottomToolButton->setText(text);
    relayout();
}

void CustomMessageForm::reposition()
{
    if (isVisible())
        centreOverParent();
}

void CustomMessageForm::centreOverParent()
{
    adjustSize();
    if (QWidget *parent = parentWidget())
        move((parent->width() - 1) / 2 - (width() - 1) / 2,
             (parent->height() - 1) / 2 - (height() - 1) / 2);
    if (m_closeButton->isVisibleTo(this))
        m_closeButton->move(width() - m_closeButton->width() - 1, 0);
}

void CustomMessageForm::relayout()
{
    adjustSize();
    if (isVisible())
        centreOverParent();
}

void CustomMessageForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        relayout();
    // The panel appears or disappears at once even when the caller goes on with long work on the
    // GUI thread. Only painting and other non-input events run here: a click or key press waits,
    // so nothing the user does can close or delete a widget while its owner is still using it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers);
    // The held-back input must not wait for the next window-system event to arrive.
    if (QWindowSystemInterface::windowSystemEventsQueued() > 0)
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
}

void CustomMessageForm::mousePressEvent(QMouseEvent *event)
{
    if (m_type == tipType)
        close();
    event->accept();
}

void CustomMessageForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

void CustomMessageForm::closeEvent(QCloseEvent *event)
{
    emit closedTip(m_ui->DontShowCheckBox->isChecked());
    event->accept();
}
