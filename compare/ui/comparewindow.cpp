#include "compare/ui/comparewindow.h"

#include "compare/compare.h"
#include "lists/compareitem.h"
#include "lists/comparemodel.h"
#include "lists/exptypesmodel.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_back(new QToolButton(this))
{
    m_back->setObjectName(QStringLiteral("BackButton"));
    m_back->setText(tr("Back"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_back, 0, Qt::AlignLeft);
    layout->addWidget(m_label, 1);
    connect(m_back, &QToolButton::clicked, this, &CompareWindow::backClicked);
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::loadExperiments(int exptype)
{
    m_expType = exptype;
    m_count = 0;
    for (const auto &item : Compare::instance()->compareModel()->items()) {
        const auto entry = item.dynamicCast<CompareItem>();
        if (entry && int(entry->type()) == exptype)
            ++m_count;
    }
    m_label->setText(
        tr("%1: %n experiment(s) to compare", nullptr, m_count)
            .arg(ExpTypesModel::instance()->getExpName(ExperimentTypes::Type(exptype))));
}
