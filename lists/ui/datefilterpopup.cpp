/*
 * A popup with a DateComboWidget above Apply and Clear buttons. Apply hides it and emits
 * applyFilter with the year, month and day read from the combo. Clear hides it, empties the combo
 * and emits applyFilter with all three parts zero. Every hide emits onHide. The popup draws its
 * own border over the normal painting.
 */
#include "lists/ui/datefilterpopup.h"

#include "widgets/datecombowidget.h"
#include "widgets/guihelpers.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

DatefilterPopup::DatefilterPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("DatefilterPopup"));
    resize(118, 39);
    setWindowTitle(tr("Date filter"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("ButtonsWidget"));
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setObjectName(QStringLiteral("ButtonsLayout"));
    buttonsLayout->setSpacing(8);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_applyButton = new QToolButton(buttons);
    m_applyButton->setObjectName(QStringLiteral("ApplyButton"));
    m_applyButton->setText(tr("Apply"));
    m_applyButton->setProperty("class", QStringLiteral("btn-success"));
    m_resetButton = new QToolButton(buttons);
    m_resetButton->setObjectName(QStringLiteral("ResetButton"));
    m_resetButton->setText(tr("Clear"));
    m_resetButton->setProperty("class", QStringLiteral("btn-danger"));
    buttonsLayout->addWidget(m_applyButton);
    buttonsLayout->addStretch();
    buttonsLayout->addWidget(m_resetButton);
    layout->addWidget(buttons);
    // Binds ApplyButton and ResetButton to their on_..._clicked slots by object name.
    QMetaObject::connectSlotsByName(this);

    // Inserted at index 0, so the date combo sits above the buttons. It starts with no date set.
    m_dateCombo = new DateComboWidget(firstYear, this);
    m_dateCombo->setDate(QDate());
    m_dateCombo->setExpanding();
    layout->insertWidget(0, m_dateCombo);
}

DatefilterPopup::~DatefilterPopup() = default;

void DatefilterPopup::setEmptyItemVisible(bool visible)
{
    m_dateCombo->setShowPlaceholders(visible);
}

void DatefilterPopup::setDate(const QDate &date)
{
    m_dateCombo->setDate(date);
}

void DatefilterPopup::setResetButtonVisible(bool visible)
{
    m_resetButton->setVisible(visible);
}

int DatefilterPopup::mode() const
{
    return m_dateCombo->mode();
}

void DatefilterPopup::setMode(int mode)
{
    m_dateCombo->setMode(mode);
}

void DatefilterPopup::on_ApplyButton_clicked()
{
    // The popup hides first, so receivers get onHide before applyFilter.
    hide();
    int year = 0;
    int month = 0;
    int day = 0;
    // The three parts start at zero and are passed by reference for the combo to fill.
    m_dateCombo->dateParts(year, month, day);
    emit applyFilter(year, month, day);
}

void DatefilterPopup::on_ResetButton_clicked()
{
    hide();
    m_dateCombo->setDate(QDate());
    // The combo is emptied as well, so reopening the popup shows no old date.
    emit applyFilter(0, 0, 0);
}

void DatefilterPopup::hideEvent(QHideEvent *event)
{
    // The base handler runs first, then onHide is emitted for every way the popup closes.
    QWidget::hideEvent(event);
    emit onHide();
}

void DatefilterPopup::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The border is drawn after the base paint, so it lies on top of the background.
    drawWidgetBorder(&painter, this);
}
