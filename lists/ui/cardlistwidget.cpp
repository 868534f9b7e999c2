#include "lists/ui/cardlistwidget.h"

#include "core/imageutils.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/ui/cardeditdialog.h"
#include "lists/ui/cardlabelsdialog.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/jsontablewidget.h"
#include "web/userdata.h"
#include "widgets/alphabetwidget.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The data of the "Edit labels..." entry of the label menu.
constexpr int EditLabelsData = -100;

} // namespace

CardListWidget::CardListWidget(bool showTools, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CardListWidget"));
    resize(400, 300);
    setWindowTitle(tr("Card list"));
    m_actionAddCard =
        newAction("actionAddCard", QStringLiteral("account-plus.svg"), tr("Add"), tr("Add card"));
    m_actionEditCard =
        newAction("actionEditCard", QStringLiteral("account-edit.svg"), tr("Edit"), tr("Edit"));
    m_actionDeleteCard = newAction("actionDeleteCard", QStringLiteral("account-remove.svg"),
                                   tr("Delete"), tr("Delete"));
    m_actionCardLabel =
        newAction("actionCardLabel", QStringLiteral("tag.svg"), tr("Label"), tr("Label"));
    m_actionFilter = newAction("actionFilter", QStringLiteral("account-filter.svg"), tr("Filter"),
                               tr("Filter by label"));
    m_actionPaste = newAction("actionPaste", QStringLiteral("content-paste.svg"), tr("Paste"),
                              tr("Paste experiment"));

    m_cardsLayout = new QVBoxLayout(this);
    m_cardsLayout->setObjectName(QStringLiteral("cardsLayout"));
    m_cardsLayout->setSpacing(0);
    m_cardsLayout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopCardsWidget"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("TopCardsLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_filterEdit = new QLineEdit(top);
    m_filterEdit->setObjectName(QStringLiteral("QFilterEdit"));
    m_filterEdit->setFocusPolicy(Qt::ClickFocus);
    m_filterEdit->setProperty("class", QStringLiteral("searchedit"));
    m_filterEdit->setPlaceholderText(tr("Type to search..."));
    topLayout->addWidget(m_filterEdit);
    m_cardsLayout->addWidget(top);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("cardsHBoxWidget"));
    m_cardsHBoxLayout = new QHBoxLayout(box);
    m_cardsHBoxLayout->setObjectName(QStringLiteral("cardsHBoxLayout"));
    m_cardsHBoxLayout->setSpacing(0);
    m_cardsHBoxLayout->setContentsMargins(0, 0, 0, 0);
    m_cardsLayout->addWidget(box);
    QMetaObject::connectSlotsByName(this);

    m_labelsModel = new LabelJSONModel(this);
    connect(m_labelsModel, &JSONModel::endLoading, this, &CardListWidget::endCardLabelLoading);
    m_cardsModel = new CardsJSONModel(this);
    connect(m_cardsModel, &JSONModel::endLoading, this, &CardListWidget::endCardsLoading);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(toolBarIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_cardsLayout->insertWidget(0, m_toolBar);
    const QString right = QStringLiteral("right_border");
    for (QAction *action : { m_actionAddCard, m_actionEditCard, m_actionDeleteCard })
        addToolBarAction(m_toolBar, action, right, Qt::ToolButtonIconOnly);
    if (QToolButton *button =
            addToolBarAction(m_toolBar, m_actionCardLabel, right, Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    addToolBarSpacer(m_toolBar, nullptr, 0);
    if (QToolButton *button = addToolBarAction(
            m_toolBar, m_actionFilter, QStringLiteral("left_border"), Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    updateToolBarBorders(m_toolBar, false);
    if (showTools)
        m_filterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));

    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(m_actionEditCard);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionDeleteCard);
    if (showTools) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &CardListWidget::showContextMenu);
    } else {
        m_toolBar->hide();
    }

    m_filterMenu = new QMenu(this);
    connect(m_filterMenu, &QMenu::aboutToShow, this,
            &CardListWidget::labelsCardFilterMenuAboutToShow);
    m_actionFilter->setMenu(m_filterMenu);
    m_labelMenu = new QMenu(this);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &CardListWidget::labelsMenuAboutToShow);
    m_actionCardLabel->setMenu(m_labelMenu);

    m_table = new CardListJSONTable(m_cardsModel, UserData::instance()->login(), this);
    m_table->setShowGrid(false);
    m_table->setMultiSelection(true);
    m_table->setProperty("class", QStringLiteral("notop_border"));
    m_tableWidget = new JSONTableWidget(m_cardsModel, m_table, this);
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &CardListWidget::updateCardsNav);

    m_alphabet = new AlphabetWidget(this);
    m_alphabet->setFixedWidth(m_alphabet->fontMetrics().averageCharWidth() + 10);
    connect(m_alphabet, &AlphabetWidget::letterClicked, this, &CardListWidget::letterClicked);
    m_cardsHBoxLayout->addWidget(m_tableWidget);
    m_cardsHBoxLayout->addWidget(m_alphabet);
    updateCardsNav();
}

CardListWidget::~CardListWidget() = default;

QAction *CardListWidget::newAction(const char *name, const QString &icon, const QString &text,
                                   const QString &toolTip)
{
    auto *action = new QAction(QIcon(QStringLiteral(":/images/icons/") + icon), text, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(toolTip);
    return action;
}

void CardListWidget::selectCard(int id)
{
    m_table->setFindFieldValue(QStringLiteral("###%1+++").arg(id));
}

void CardListWidget::setFindFieldValue(const QString &value)
{
    m_table->setFindFieldValue(value);
}

void CardListWidget::findLoginCard()
{
    m_table->findLoginCard();
}

void CardListWidget::updateCardsNav()
{
    m_alphabet->setLetters(m_cardsModel->alphabet());
    const int rows = m_cardsModel->rowCount();
    const bool canEdit = UserData::instance()->checkPermission(QStringLiteral("database"),
                                                               QStringLiteral("can_edit"));
    m_actionAddCard->setEnabled(canEdit);
    m_actionFilter->setEnabled(canEdit);
    for (QAction *action : { m_actionEditCard, m_actionDeleteCard, m_actionCardLabel })
        action->setEnabled(canEdit && rows > 0);
    emit onUpdateCardList();
}

void CardListWidget::endCardsLoading(bool, const QString &, JSONRequest::JSONRequestType rtype)
{
    if (rtype != JSONRequest::Find)
        return;
    // The filters go first, so that the line's change finds an equal filter and loads nothing.
    m_cardsModel->setFilter(QString(), false);
    m_cardsModel->removeLabelFilters(false);
    m_filterEdit->setText(QString());
    m_table->setFocus(Qt::OtherFocusReason);
}

void CardListWidget::letterClicked(QChar letter)
{
    m_table->setFindFieldValue(QStringLiteral("###%1***").arg(letter));
}

QAction *CardListWidget::addMenuEntry(QMenu *menu, const QIcon &icon, const QString &text, int data,
                                      bool checkable, void (CardListWidget::*slot)())
{
    QAction *action = menu->addAction(icon, text);
    action->setCheckable(checkable);
    action->setData(data);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void CardListWidget::endCardLabelLoading(bool isError, const QString &,
                                         JSONRequest::JSONRequestType rtype)
{
    if (isError || rtype == JSONRequest::Append || rtype == JSONRequest::Get
        || rtype == JSONRequest::Find)
        return;
    const auto filterSlot = &CardListWidget::actionSetCardLabelFilterTriggered;
    const auto labelSlot = &CardListWidget::actionSetCardLabelTriggered;
    m_filterMenu->clear();
    addMenuEntry(m_filterMenu, QIcon(), tr("All"), -1, true, filterSlot);
    m_filterMenu->addSeparator();
    addMenuEntry(m_filterMenu, QIcon(), tr("No label"), 0, true, filterSlot);
    m_filterMenu->addSeparator();
    m_labelMenu->clear();
    const QVector<QSharedPointer<LabelItem>> labels = m_labelsModel->labelItems();
    for (const QSharedPointer<LabelItem> &label : labels) {
        const QIcon swatch = colorSwatchIcon(label->color(), 16);
        addMenuEntry(m_filterMenu, swatch, label->name(), label->id(), true, filterSlot);
        addMenuEntry(m_labelMenu, swatch, label->name(), label->id(), true, labelSlot);
    }
    m_cardsModel->setLabels(labels);
    m_labelMenu->addSeparator();
    addMenuEntry(m_labelMenu, QIcon(), tr("Empty label"), 0, true, labelSlot);
    m_labelMenu->addSeparator();
    addMenuEntry(m_labelMenu, QIcon(), tr("Edit labels..."), EditLabelsData, false,
                 &CardListWidget::actionEditCardLabelsTriggered);
}

void CardListWidget::labelsCardFilterMenuAboutToShow()
{
    const QVector<int> filter = m_cardsModel->getLabelFilter();
    const bool all = filter.contains(-1);
    for (QAction *action : m_filterMenu->actions()) {
        if (!action->isSeparator())
            action->setChecked(all || filter.contains(action->data().toInt()));
    }
}

void CardListWidget::actionSetCardLabelFilterTriggered()
{
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    if (entry->data().toInt() == -1) {
        if (entry->isChecked())
            m_cardsModel->removeLabelFilters(true);
        return;
    }
    m_cardsModel->removeLabelFilters(false);
    toggleExclusiveFilterAction(m_filterMenu, entry);
    for (QAction *action : m_filterMenu->actions()) {
        if (!action->isSeparator() && action->isChecked())
            m_cardsModel->appendLabelFilter(action->data().toInt(), false);
    }
    m_cardsModel->refreshData();
}

void CardListWidget::labelsMenuAboutToShow()
{
    const QList<QAction *> entries = m_labelMenu->actions();
    for (QAction *action : entries)
        action->setChecked(false);
    for (int row : m_table->selectedRows()) {
        const int label = m_cardsModel->getRowLabelId(row);
        for (QAction *action : entries) {
            if (action->isCheckable() && action->data().toInt() == label)
                action->setChecked(true);
        }
    }
}

void CardListWidget::actionSetCardLabelTriggered()
{
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    const int label = entry->data().toInt();
    for (int id : m_table->selectedIds())
        m_cardsModel->setLabel(id, label);
}

void CardListWidget::actionEditCardLabelsTriggered()
{
    cardLabelsDialog dialog(m_labelsModel, this);
    dialog.exec();
}

void CardListWidget::on_QFilterEdit_textChanged(const QString &text)
{
    m_cardsModel->setFilter(text, true);
}

void CardListWidget::openCardDialog(int cardId)
{
    cardEditDialog dialog(m_cardsModel, cardId, this);
    dialog.exec();
}

void CardListWidget::on_actionAddCard_triggered()
{
    openCardDialog(-1);
}

void CardListWidget::on_actionEditCard_triggered()
{
    openCardDialog(m_table->currentId());
}

void CardListWidget::on_actionDeleteCard_triggered()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    const auto card = m_cardsModel->getItem(id).objectCast<CardItem>();
    // The name goes into rich text: escaped, so that it shows as typed.
    const QString name = card ? card->name().toHtmlEscaped() : QString();
    if (DialogChooser::current()->askYesNo(this, tr("Question"),
                                           tr("Delete user <b>%1</b> ?").arg(name)))
        m_cardsModel->remove(id);
}

void CardListWidget::showContextMenu(const QPoint &pos)
{
    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QStringList types = m_cardsModel->mimeTypes();
    m_actionPaste->setEnabled(data && !types.isEmpty() && data->hasFormat(types.first())
                              && m_table->currentRow() >= 0);
    m_contextMenu->popup(mapToGlobal(pos));
}

void CardListWidget::on_actionPaste_triggered()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    const QModelIndex index = m_table->currentIndex();
    if (!index.isValid())
        return;
    m_cardsModel->dropMimeData(data, Qt::MoveAction, index.row(), index.column(), index);
    clipboard->clear(QClipboard::Clipboard);
}
