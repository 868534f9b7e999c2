/*
 * Sets up the card table to show only column 1, sorted ascending and drawn through a labelled-cell
 * delegate. The first numLinesApplied call then runs a single look-up of the stored find text.
 */
#include "lists/ui/cardlistjsontable.h"

#include "lists/cardsjsonmodel.h"
#include "lists/ui/labeledcelldelegate.h"
#include "web/userdata.h"

#include <QHeaderView>

CardListJSONTable::CardListJSONTable(CardsJSONModel *model, const QString &findText,
                                     QWidget *parent)
    : JSONTableView(model, parent)
    , m_cardsModel(model)
    , m_findText(findText.isEmpty() ? UserData::instance()->login() : findText)
{
    setColumnHidden(0, true);
    // Every column from 2 to the model's last is hidden along with column 0, leaving column 1
    // alone on screen.
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    sortByColumn(1, Qt::AscendingOrder);
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, false));
}

CardListJSONTable::~CardListJSONTable() = default;

void CardListJSONTable::findLoginCard()
{
    jsonModel()->setFindFieldValue(UserData::instance()->login());
}

void CardListJSONTable::setFindFieldValue(const QString &value)
{
    jsonModel()->setFindFieldValue(value);
}

void CardListJSONTable::numLinesApplied()
{
    // Only the first call acts. The flag is cleared before the look-up, and the text is cleared
    // after it, so later page-size changes search nothing.
    if (!m_findPending)
        return;
    m_findPending = false;
    if (m_findText.isEmpty())
        return;
    jsonModel()->setFindFieldValue(m_findText);
    m_findText.clear();
}

QString CardListJSONTable::emptyListNote() const
{
    // A search text takes precedence. The label note appears only when FilterAll is not among the
    // model's label filter ids.
    const QString text = m_cardsModel->getFilter();
    if (!text.isEmpty())
        return tr("No card matches \"%1\".").arg(text);
    if (!m_cardsModel->containsLabelFilterId(LFJSONModel::FilterAll))
        return tr("No card has the chosen labels.");
    return QString();
}
