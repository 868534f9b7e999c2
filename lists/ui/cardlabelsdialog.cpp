/*
 * Builds the labels dialog: a table of the labels model above Add, Edit and Delete buttons and a
 * Close box, and turns each button into a call on that model. Add and Edit run an
 * editCardLabelDialog modally and send its values through append or edit. Delete asks yes or no
 * first, then calls remove. After each endLoading from the model, Add is enabled only if the load
 * did not fail, and Edit and Delete only if it also left rows.
 */
#include "lists/ui/cardlabelsdialog.h"

#include "lists/labeljsonmodel.h"
#include "lists/ui/listdialoglayout.h"
#include "lists/ui/colorcelldelegate.h"
#include "lists/ui/editcardlabeldialog.h"
#include "lists/ui/jsontableview.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

cardLabelsDialog::cardLabelsDialog(LabelJSONModel *labelsModel, QWidget *parent)
    : QDialog(parent)
    , m_labelsModel(labelsModel)
{
    QVBoxLayout *layout =
        setUpListDialog(this, QStringLiteral("cardLabelsDialog"), QSize(400, 300), tr("Labels"));
    auto *buttonsLayout = new QHBoxLayout;
    buttonsLayout->setObjectName(QStringLiteral("horizontalLayout"));
    buttonsLayout->setSpacing(4);
    m_addButton = new QPushButton(tr("Add"), this);
    m_addButton->setObjectName(QStringLiteral("AddButton"));
    m_editButton = new QPushButton(tr("Edit"), this);
    m_editButton->setObjectName(QStringLiteral("EditButton"));
    m_deleteButton = new QPushButton(tr("Delete"), this);
    m_deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    buttonsLayout->addWidget(m_addButton);
    buttonsLayout->addWidget(m_editButton);
    buttonsLayout->addWidget(m_deleteButton);
    buttonsLayout->addStretch();
    layout->addLayout(buttonsLayout);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    // Binds the buttons to the on_..._clicked slots by their object names, so renaming AddButton,
    // EditButton or DeleteButton silently unhooks its slot.
    QMetaObject::connectSlotsByName(this);
    centerOnScreen(this);

    // The table is made last and inserted at index 0, so it sits above the button row and the
    // Close box that were added first.
    m_table = new JSONTableView(m_labelsModel, this);
    // Column 0 stays hidden. Column 1 is drawn by ColorCellDelegate as a plain colour fill instead
    // of text.
    m_table->setColumnHidden(0, true);
    m_table->setItemDelegateForColumn(1, new ColorCellDelegate(this));
    layout->insertWidget(0, m_table);
    connect(m_labelsModel, &JSONModel::endLoading, this, &cardLabelsDialog::endCardLabelLoading);
}

cardLabelsDialog::~cardLabelsDialog() = default;

void cardLabelsDialog::endCardLabelLoading(bool isError, const QString &,
                                           JSONRequest::JSONRequestType)
{
    // Read after the load has finished, so an empty labels list disables Edit and Delete even when
    // the load succeeded.
    const bool hasRows = m_labelsModel->rowCount() > 0;
    m_addButton->setEnabled(!isError);
    m_editButton->setEnabled(!isError && hasRows);
    m_deleteButton->setEnabled(!isError && hasRows);
}

void cardLabelsDialog::on_AddButton_clicked()
{
    // Opened without a label item, the dialog makes a new label, whose values go to append.
    editCardLabelDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        m_labelsModel->append(dialog.labelItem()->values());
}

void cardLabelsDialog::on_EditButton_clicked()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    // A missing id or an item that is not a LabelItem gives a null pointer here, and the click
    // does nothing.
    const auto stored = m_labelsModel->getItem(id).objectCast<LabelItem>();
    if (!stored)
        return;
    editCardLabelDialog dialog(this);
    dialog.setLabelItem(stored);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QSharedPointer<LabelItem> label = dialog.labelItem();
    // The stored label's id is copied onto the edited item, so that the values sent to edit name
    // the label that was chosen.
    label->setId(stored->id());
    m_labelsModel->edit(label->values());
}

void cardLabelsDialog::on_DeleteButton_clicked()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    // Nothing is removed unless the user answers yes.
    if (DialogChooser::current()->askYesNo(this, tr("Question"), tr("Delete label ?")))
        m_labelsModel->remove(id);
}
