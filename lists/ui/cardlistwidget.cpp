/*
 * Builds the card list panel: a toolbar of card actions, a search line, and a row holding the
 * paged card table and an alphabet strip. These are tied to a cards model and a labels model, both
 * created with this widget as parent. Typing sets the model's filter. A letter click or selectCard
 * sends a find value to the table. Each list update refreshes the letters and enables actions by
 * the database can_edit permission and the row count. A Find reply clears the filters and the
 * search text. Card and label edits run as modal dialogs, deletes ask first, and paste drops
 * clipboard data onto the current row.
 */
#include "lists/ui/cardlistwidget.h"

#include "core/iconcache.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/ui/cardeditdialog.h"
#include "lists/ui/cardlabelsdialog.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/jsontablewidget.h"
#include "lists/ui/labelmenus.h"
#include "web/userdata.h"
#include "widgets/alphabetwidget.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/keyboardreach.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QVBoxLayout>

CardListWidget::CardListWidget(bool showTools, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CardListWidget"));
    resize(400, 300);
    setWindowTitle(tr("Card list"));
    // The actions are made before connectSlotsByName runs, and their object names bind them to the
    // on_action..._triggered slots.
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
    // The line takes focus only by a click, so tabbing through the panel passes it by.
    m_filterEdit->setFocusPolicy(Qt::ClickFocus);
    m_filterEdit->setProperty("class", QStringLiteral("searchedit"));
    m_filterEdit->setPlaceholderText(tr("Type to search..."));
    // The hint is read whole: the field leaves room for it beside its search and clear icons.
    const QFontMetrics metrics(m_filterEdit->font());
    // For a hint 150 pixels wide in a font 16 pixels high, the minimum width is 150 + 3 × 16 = 198
    // pixels.
    m_filterEdit->setMinimumWidth(metrics.horizontalAdvance(m_filterEdit->placeholderText())
                                  + 3 * metrics.height());
    topLayout->addWidget(m_filterEdit);
    findKeyFocuses(this, m_filterEdit);
    m_cardsLayout->addWidget(top);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("cardsHBoxWidget"));
    m_cardsHBoxLayout = new QHBoxLayout(box);
    m_cardsHBoxLayout->setObjectName(QStringLiteral("cardsHBoxLayout"));
    m_cardsHBoxLayout->setSpacing(0);
    m_cardsHBoxLayout->setContentsMargins(0, 0, 0, 0);
    m_cardsLayout->addWidget(box);
    // Binds QFilterEdit to on_QFilterEdit_textChanged and the named actions to their triggered
    // slots. Widgets made after this point are not bound by name.
    QMetaObject::connectSlotsByName(this);

    m_labelsModel = new LabelJSONModel(this);
    m_cardsModel = new CardsJSONModel(this);
    connect(m_cardsModel, &JSONModel::endLoading, this, &CardListWidget::endCardsLoading);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(toolBarIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Index 0 puts the toolbar above the search line that was added before it.
    m_cardsLayout->insertWidget(0, m_toolBar);
    const QString right = QStringLiteral("right_border");
    for (QAction *action : { m_actionAddCard, m_actionEditCard, m_actionDeleteCard })
        addToolBarAction(m_toolBar, action, right, Qt::ToolButtonIconOnly);
    // InstantPopup makes a click on the label or filter button open its menu at once. The menus
    // are attached once LabelMenus exists.
    if (QToolButton *button =
            addToolBarAction(m_toolBar, m_actionCardLabel, right, Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    addToolBarSpacer(m_toolBar, nullptr, 0);
    if (QToolButton *button = addToolBarAction(
            m_toolBar, m_actionFilter, QStringLiteral("left_border"), Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    updateToolBarBorders(m_toolBar, false);
    // With tools shown, the search line also takes the notop_border class, because the toolbar
    // sits directly above it.
    if (showTools)
        m_filterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));

    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(m_actionEditCard);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionDeleteCard);
    // Without tools, the context menu is never shown and the toolbar is hidden, but the actions
    // still exist for whoever takes them through the accessors.
    if (showTools) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &CardListWidget::showContextMenu);
    } else {
        m_toolBar->hide();
    }

    // The login is passed as find text, so the table's first look-up is for the account's own
    // card.
    m_table = new CardListJSONTable(m_cardsModel, UserData::instance()->login(), this);
    m_table->setShowGrid(false);
    m_table->setMultiSelection(true);
    m_table->setProperty("class", QStringLiteral("notop_border"));
    m_labelMenus = new LabelMenus(m_cardsModel, m_labelsModel, m_table, this);
    connect(m_labelMenus, &LabelMenus::editLabelsRequested, this,
            &CardListWidget::actionEditCardLabelsTriggered);
    m_actionFilter->setMenu(m_labelMenus->filterMenu());
    m_actionCardLabel->setMenu(m_labelMenus->labelMenu());
    m_tableWidget = new JSONTableWidget(m_cardsModel, m_table, this);
    // Every list update from the table widget refreshes the alphabet and the action states.
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &CardListWidget::updateCardsNav);

    m_alphabet = new AlphabetWidget(this);
    // The strip is one average character wide plus 10 pixels. For an average width of 7 pixels
    // that gives 17.
    m_alphabet->setFixedWidth(m_alphabet->fontMetrics().averageCharWidth() + 10);
    connect(m_alphabet, &AlphabetWidget::letterClicked, this, &CardListWidget::letterClicked);
    m_cardsHBoxLayout->addWidget(m_tableWidget);
    m_cardsHBoxLayout->addWidget(m_alphabet);
    // Called once before any load: with no rows yet, Edit, Delete and Label start disabled.
    updateCardsNav();
}

CardListWidget::~CardListWidget() = default;

QAction *CardListWidget::newAction(const char *name, const QString &icon, const QString &text,
                                   const QString &toolTip)
{
    auto *action =
        new QAction(IconCache::icon(QStringLiteral(":/images/icons/") + icon), text, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(toolTip);
    return action;
}

QMenu *CardListWidget::filterMenu() const
{
    return m_labelMenus->filterMenu();
}

QMenu *CardListWidget::labelMenu() const
{
    return m_labelMenus->labelMenu();
}

void CardListWidget::selectCard(int id)
{
    // Card id 42 becomes the find value "###42+++". letterClicked builds its values in the same
    // way, but ending in "***".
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
    // Adding and filtering need only the permission. Editing, deleting and labelling also need at
    // least one loaded row.
    const bool canEdit = UserData::instance()->checkPermission(QStringLiteral("database"),
                                                               QStringLiteral("can_edit"));
    m_actionAddCard->setEnabled(canEdit);
    m_actionFilter->setEnabled(canEdit);
    for (QAction *action : { m_actionEditCard, m_actionDeleteCard, m_actionCardLabel })
        action->setEnabled(canEdit && rows > 0);
    // Emitted on every refresh, including the constructor's call, which comes before any receiver
    // can be connected.
    emit onUpdateCardList();
}

void CardListWidget::endCardsLoading(bool, const QString &, JSONRequest::JSONRequestType rtype)
{
    // Only replies to a Find request reset the view. Loads of pages, edits and deletes leave the
    // search and filters as they are.
    if (rtype != JSONRequest::Find)
        return;
    // The filters go first, so that the line's change finds an equal filter and loads nothing.
    m_cardsModel->setFilter(QString(), false);
    m_cardsModel->removeLabelFilters(false);
    m_filterEdit->setText(QString());
    // The table takes the focus, so the keyboard acts on the card that was found.
    m_table->setFocus(Qt::OtherFocusReason);
}

void CardListWidget::letterClicked(const QString &letter)
{
    m_table->setFindFieldValue(QStringLiteral("###%1***").arg(letter));
}

void CardListWidget::actionEditCardLabelsTriggered()
{
    // The dialog works on the same labels model that the menus use.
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
    // With no current row the id is -1, which opens the dialog to add a card rather than edit one.
    openCardDialog(m_table->currentId());
}

void CardListWidget::on_actionDeleteCard_triggered()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    // If the card is not found, the name is empty, but the question is still asked and remove
    // still runs on a yes.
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
    // Paste is enabled only when the clipboard holds data in the model's first MIME type and a row
    // is current.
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
    // The current cell's row, column and index become the drop target, as a move.
    m_cardsModel->dropMimeData(data, Qt::MoveAction, index.row(), index.column(), index);
    // Clearing afterwards leaves no data in the model's format, so the next context menu shows
    // Paste disabled.
    clipboard->clear(QClipboard::Clipboard);
}
