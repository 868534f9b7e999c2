/*
 * Adds a person card, or edits one of the cards model's cards, which fills the fields first. On OK
 * it checks the input, builds a card from the stored values plus the fields, and hands it to the
 * model as an append or a diff edit. An overlay covers the dialog while the model loads, and the
 * dialog closes when an append or field-change request ends without error. With the checked
 * permission, only the name and the note stay in view.
 */
#include "lists/ui/cardeditdialog.h"

#include "core/iconcache.h"
#include "lists/carditem.h"
#include "lists/ui/listdialoglayout.h"
#include "lists/cardsjsonmodel.h"
#include "web/userdata.h"
#include "widgets/datecombowidget.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

bool namesOnly()
{
    // True when the account holds that permission under "scan"; the dialog then drops the sex and
    // birthday rows.
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

} // namespace

cardEditDialog::cardEditDialog(CardsJSONModel *cardsModel, int cardId, QWidget *parent)
    : QDialog(parent)
    , m_cardsModel(cardsModel)
    , m_cardId(cardId)
{
    QVBoxLayout *layout =
        setUpListDialog(this, QStringLiteral("cardEditDialog"), QSize(450, 300), tr("Add Person"));
    QFormLayout *form = addListDialogForm(layout);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("NameEdit"));
    form->addRow(new QLabel(tr("Name"), this), m_nameEdit);

    auto *sexLabel = new QLabel(tr("Sex"), this);
    sexLabel->setObjectName(QStringLiteral("SexLabel"));
    auto *sexWidget = new QWidget(this);
    sexWidget->setObjectName(QStringLiteral("SelectSexWidget"));
    auto *sexLayout = new QHBoxLayout(sexWidget);
    sexLayout->setSpacing(4);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    m_male = new QRadioButton(tr("Male"), sexWidget);
    m_male->setObjectName(QStringLiteral("MaleRadioButton"));
    m_male->setChecked(true);
    m_female = new QRadioButton(tr("Female"), sexWidget);
    m_female->setObjectName(QStringLiteral("FemaleRadioButton"));
    sexLayout->addWidget(m_male);
    sexLayout->addWidget(m_female);
    sexLayout->addStretch();
    form->addRow(sexLabel, sexWidget);

    auto *birthdayLabel = new QLabel(tr("Birthday"), this);
    birthdayLabel->setObjectName(QStringLiteral("BirthdayLabel"));
    m_birthdayEdit = new DateComboWidget(0, this);
    m_birthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    m_birthdayEdit->setExpanding();
    // A birthday lies in the past: no day after today is offered.
    m_birthdayEdit->setFutureOffered(false);
    form->addRow(birthdayLabel, m_birthdayEdit);

    m_commentsEdit = new QPlainTextEdit(this);
    m_commentsEdit->setObjectName(QStringLiteral("CommentsEdit"));
    form->addRow(new QLabel(tr("Add a Note"), this), m_commentsEdit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The object name must stay "buttonBox": connectSlotsByName below ties its clicked signal to
    // on_buttonBox_clicked, the only path by which OK acts, while Cancel goes straight to reject.
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Tab walks the fields in reading order, the birthday's day, month and year included.
    QWidget::setTabOrder(m_nameEdit, m_male);
    QWidget::setTabOrder(m_male, m_female);
    QWidget::setTabOrder(m_female, m_birthdayEdit->dayButton());
    QWidget::setTabOrder(m_birthdayEdit->dayButton(), m_birthdayEdit->monthButton());
    QWidget::setTabOrder(m_birthdayEdit->monthButton(), m_birthdayEdit->yearButton());
    QWidget::setTabOrder(m_birthdayEdit->yearButton(), m_commentsEdit);
    QWidget::setTabOrder(m_commentsEdit, buttons);
    QMetaObject::connectSlotsByName(this);

    const bool onlyNames = namesOnly();
    if (onlyNames) {
        setWindowTitle(tr("Add"));
        // The sex and birthday rows leave the form; their widgets stay, hidden, and still give
        // their values.
        for (int take = 0; take < 2; ++take) {
            // Row 1 is the sex row; once it is taken, the birthday row moves up to row 1, so two
            // takes of row 1 remove both and leave the name and the note. Deleting a taken layout
            // item does not delete its widget.
            const QFormLayout::TakeRowResult row = form->takeRow(1);
            for (QLayoutItem *item : { row.labelItem, row.fieldItem }) {
                if (item && item->widget())
                    item->widget()->hide();
                delete item;
            }
        }
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    centerOnScreen(this);

    if (m_cardId != -1) {
        setWindowTitle(onlyNames ? tr("Edit") : tr("Edit Person"));
        // A card id the model no longer holds leaves the fields at their defaults under the edit
        // title.
        const auto card = m_cardsModel->getItem(m_cardId).objectCast<CardItem>();
        if (card) {
            m_nameEdit->setText(card->name());
            (card->sex() == 0 ? m_male : m_female)->setChecked(true);
            m_birthdayEdit->setDate(card->birthday());
            m_commentsEdit->setPlainText(card->comments());
        }
    }

    m_overlay = new OverlayWidget(this);
    m_overlay->setIcon(IconCache::icon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_overlay->hide();
    connect(m_cardsModel, &JSONModel::beginLoading, this, &cardEditDialog::beginCardsLoading);
    // Every request of the cards model, not only this dialog's, shows the overlay and reports its
    // end here.
    connect(m_cardsModel, &JSONModel::endLoading, this, &cardEditDialog::endCardsLoading);
}

cardEditDialog::~cardEditDialog() = default;

void cardEditDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    auto *box = qobject_cast<QDialogButtonBox *>(sender());
    // Only the accept button acts, and not while an earlier submit still waits for its reply.
    if (!box || box->buttonRole(button) != QDialogButtonBox::AcceptRole || m_pending)
        return;
    // Name and note are checked and stored trimmed, so a name of spaces only counts as empty.
    const QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty()) {
        DialogChooser::current()->information(this, windowTitle(), tr("Please enter name"));
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (name.size() > MaximumNameLength) {
        DialogChooser::current()->information(
                this, windowTitle(),
                tr("The name may have at most %1 characters").arg(MaximumNameLength));
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_commentsEdit->toPlainText().trimmed().size() > MaximumNoteLength) {
        DialogChooser::current()->information(
                this, windowTitle(),
                tr("The note may have at most %1 characters").arg(MaximumNoteLength));
        m_commentsEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A birthday is either whole or not given at all: a part of it is never dropped in silence.
    int year = 0, month = 0, day = 0;
    m_birthdayEdit->dateParts(year, month, day);
    // A hidden birthday widget is not checked here. When the widget reports the date incomplete
    // while any part is nonzero, the user is asked for all three parts; with every part zero, the
    // birthday passes as not given.
    if (m_birthdayEdit->isVisibleTo(this) && m_birthdayEdit->isIncomplete()
        && (year != 0 || month != 0 || day != 0)) {
        DialogChooser::current()->information(
                this, windowTitle(),
                tr("Please enter the whole birthday (day, month and year) or leave it empty"));
        m_birthdayEdit->dayButton()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_birthdayEdit->date().isValid() && m_birthdayEdit->date() > QDate::currentDate()) {
        DialogChooser::current()->information(this, windowTitle(),
                                              tr("The birthday cannot lie in the future"));
        m_birthdayEdit->dayButton()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto stored = m_cardId == -1 ? QSharedPointer<CardItem>()
                                       : m_cardsModel->getItem(m_cardId).objectCast<CardItem>();
    // The card starts from the stored card's values, so the id, the label and every field the
    // dialog does not show carry over into the edit.
    CardItem card;
    if (stored)
        card.setValues(stored->values());
    card.setName(name);
    card.setSex(m_male->isChecked() ? 0 : 1);
    card.setBirthday(m_birthdayEdit->date());
    card.setComments(m_commentsEdit->toPlainText().trimmed());

    if (!stored) {
        // A new card goes out with id -1 and label 0, and the dialog waits for the append's end in
        // endCardsLoading.
        card.setId(-1);
        card.setLabel(0);
        m_pending = true;
        m_cardsModel->append(card.values());
        return;
    }
    // The dialog never changes the label: the stored card's stays.
    if (!m_cardsModel->editdiff(stored->values(), card.values())) {
        // When editdiff returns false, the dialog closes at once without waiting for a reply.
        accept();
        return;
    }
    // Otherwise the edit is in flight, and any further OK is ignored until it ends.
    m_pending = true;
}

void cardEditDialog::beginCardsLoading()
{
    // Clears an error text that a previous request left on the overlay.
    m_overlay->setText(QString());
    m_overlay->show();
}

void cardEditDialog::endCardsLoading(bool isError, const QString &errorString,
                                     JSONRequest::JSONRequestType rtype)
{
    // Only an append or a field-change request counts as this dialog's; its end clears the pending
    // flag even on error, so OK can be pressed again.
    const bool ours = rtype == JSONRequest::Append || rtype == JSONRequest::SetSomeFields;
    if (ours)
        m_pending = false;
    if (isError) {
        // On error the overlay stays up with the message, and the dialog stays open.
        m_overlay->setText(errorString);
        return;
    }
    m_overlay->hide();
    // Another request's success only removes the overlay; this dialog's own success also closes
    // the dialog.
    if (ours)
        accept();
}
