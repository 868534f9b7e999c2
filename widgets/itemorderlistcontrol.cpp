/*
 * A list row made of a check box, which holds the text and icon, and up and down arrow buttons. It
 * stores its key and row number, and the owner must keep that number current, since the buttons
 * emit moved with that row and its neighbour. User clicks on the check box are forwarded as
 * clicked.
 */
#include "widgets/itemorderlistcontrol.h"

#include "core/iconcache.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

ItemOrderListControl::ItemOrderListControl(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    m_check = new QCheckBox(this);
    // Expanding lets the check box take the width left by the two buttons.
    m_check->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_up = new QToolButton(this);
    m_up->setIcon(IconCache::icon(QStringLiteral(":/images/icons/arrow-up.svg")));
    m_up->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_down = new QToolButton(this);
    m_down->setIcon(IconCache::icon(QStringLiteral(":/images/icons/arrow-down.svg")));
    m_down->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(m_check);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    // clicked fires for user clicks only, so setChecked from code sends no signal.
    connect(m_check, &QCheckBox::clicked, this, &ItemOrderListControl::clicked);
    connect(m_up, &QToolButton::clicked, this, [this] { emit moved(m_row, m_row - 1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit moved(m_row, m_row + 1); });
}

QString ItemOrderListControl::text() const
{
    return m_check->text();
}

void ItemOrderListControl::setText(const QString &text)
{
    m_check->setText(text);
}

QIcon ItemOrderListControl::icon() const
{
    return m_check->icon();
}

void ItemOrderListControl::setIcon(const QIcon &icon)
{
    m_check->setIcon(icon);
}

bool ItemOrderListControl::isChecked() const
{
    return m_check->isChecked();
}

void ItemOrderListControl::setChecked(bool checked)
{
    m_check->setChecked(checked);
}

bool ItemOrderListControl::isUpVisible() const
{
    // isHidden reflects setUpVisible even before the row is shown, where isVisible would read
    // false.
    return !m_up->isHidden();
}

void ItemOrderListControl::setUpVisible(bool visible)
{
    m_up->setVisible(visible);
}

bool ItemOrderListControl::isDownVisible() const
{
    return !m_down->isHidden();
}

void ItemOrderListControl::setDownVisible(bool visible)
{
    m_down->setVisible(visible);
}
