/*
 * Builds a small dialog with a name field and a colour picker, fills it from a label with
 * setLabelItem and reads a new label back with labelItem. Cancel is connected to reject directly.
 * The box's accepted signal is not connected, so OK closes the dialog only through
 * on_buttonBox_clicked, which connectSlotsByName finds by the box's object name.
 */
#include "lists/ui/editcardlabeldialog.h"

#include "lists/labelitem.h"
#include "lists/ui/listdialoglayout.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/rcolorpicker.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

editCardLabelDialog::editCardLabelDialog(QWidget *parent)
    : QDialog(parent)
{
    QVBoxLayout *layout = setUpListDialog(this, QStringLiteral("editCardLabelDialog"),
                                          QSize(313, 110), tr("Edit label"));
    QFormLayout *form = addListDialogForm(layout);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("NameEdit"));
    form->addRow(new QLabel(tr("Name"), this), m_nameEdit);
    m_colorPicker = new RColorPicker(this);
    form->addRow(new QLabel(tr("Color"), this), m_colorPicker);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // This name must stay "buttonBox": connectSlotsByName matches it to on_buttonBox_clicked, the
    // only route by which OK accepts.
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Runs after every child exists and is named, since only children present now get connected.
    QMetaObject::connectSlotsByName(this);
    centerOnScreen(this);
}

editCardLabelDialog::~editCardLabelDialog() = default;

void editCardLabelDialog::setLabelItem(const QSharedPointer<LabelItem> &label)
{
    m_nameEdit->setText(label->name());
    m_colorPicker->setColor(label->color());
}

QSharedPointer<LabelItem> editCardLabelDialog::labelItem() const
{
    auto label = QSharedPointer<LabelItem>::create();
    label->setName(m_nameEdit->text());
    label->setColor(m_colorPicker->color());
    return label;
}

void editCardLabelDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    auto *box = qobject_cast<QDialogButtonBox *>(sender());
    // Cancel clicks have RejectRole and return here, because the rejected connection already
    // handles them.
    if (!box || box->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // A name of only spaces, such as "  ", trims to empty and is refused. The dialog stays open
    // with the cursor back in the field.
    if (m_nameEdit->text().trimmed().isEmpty()) {
        DialogChooser::current()->information(this, tr("Edit label"), tr("Please enter name"));
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}
