/*
 * Builds the properties dialog in code: labels for file name, created and modified, then read-only
 * user fields and a note, with Close at the bottom. The Edit button and the button box are wired
 * by name through connectSlotsByName, so their object names must match the on_ slot names. Edit
 * unlocks the fields and swaps Close for Save and Cancel. Save keeps the dialog open until the
 * name holds text, and any other button rejects.
 */
#include "lists/ui/propertiesdialog.h"

#include "core/iconcache.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QFrame *horizontalLine(const QString &name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

PropertiesDialog::PropertiesDialog(QWidget *parent)
    : QDialog(parent)
{
    // buildForm must run before connectSlotsByName, which can only find EditButton and buttonBox
    // once they exist under those object names.
    buildForm();
    // Clears only the context-help hint and keeps every other flag as it was.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QMetaObject::connectSlotsByName(this);
    centerOnScreen(this);
}

PropertiesDialog::~PropertiesDialog() = default;

void PropertiesDialog::buildForm()
{
    setObjectName(QStringLiteral("PropertiesDialog"));
    setWindowTitle(tr("Properties"));
    resize(339, 376);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(8, 8, 8, 8);

    grid->addWidget(
        namedLabel(QStringLiteral("label_15"), tr("<b><font size=\"+2\">General</font></b>"), this),
        0, 0, 1, 2);
    // The three value labels show this placeholder until their text is set.
    const QString placeholder = QStringLiteral("TextLabel");
    FilenameLabel = namedLabel(QStringLiteral("FilenameLabel"), placeholder, this);
    CreatedLabel = namedLabel(QStringLiteral("CreatedLabel"), placeholder, this);
    ModifiedLabel = namedLabel(QStringLiteral("ModifiedLabel"), placeholder, this);
    grid->addWidget(namedLabel(QStringLiteral("label"), tr("<b>File name</b>"), this), 1, 0);
    grid->addWidget(FilenameLabel, 1, 1);
    grid->addWidget(namedLabel(QStringLiteral("label_11"), tr("<b>Created</b>"), this), 2, 0);
    grid->addWidget(CreatedLabel, 2, 1);
    grid->addWidget(namedLabel(QStringLiteral("label_13"), tr("<b>Modified</b>"), this), 3, 0);
    grid->addWidget(ModifiedLabel, 3, 1);
    grid->addWidget(horizontalLine(QStringLiteral("line"), this), 4, 0, 1, 2);

    grid->addWidget(namedLabel(QStringLiteral("label_16"),
                               tr("<b><font size=\"+2\">User info</font></b>"), this),
                    5, 0);
    auto *editRow = new QWidget(this);
    editRow->setObjectName(QStringLiteral("widget"));
    auto *editLayout = new QHBoxLayout(editRow);
    editLayout->setSpacing(4);
    editLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch in front pushes the Edit button to the far end of its grid cell.
    editLayout->addStretch();
    EditButton = new QToolButton(editRow);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    EditButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/square-edit-outline.svg")));
    EditButton->setText(tr("Edit"));
    EditButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    editLayout->addWidget(EditButton);
    grid->addWidget(editRow, 5, 1);

    grid->addWidget(namedLabel(QStringLiteral("label_3"), tr("<b>Name</b>"), this), 6, 0);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setReadOnly(true);
    grid->addWidget(NameEdit, 6, 1);

    grid->addWidget(namedLabel(QStringLiteral("label_7"), tr("<b>Sex</b>"), this), 7, 0);
    auto *sexWidget = new QWidget(this);
    sexWidget->setObjectName(QStringLiteral("SexWidget"));
    auto *sexLayout = new QHBoxLayout(sexWidget);
    sexLayout->setSpacing(4);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    MaleButton = new QRadioButton(tr("Male"), sexWidget);
    MaleButton->setObjectName(QStringLiteral("MaleButton"));
    FemaleButton = new QRadioButton(tr("Female"), sexWidget);
    FemaleButton->setObjectName(QStringLiteral("FemaleButton"));
    FemaleButton->setChecked(true);
    sexLayout->addWidget(MaleButton);
    sexLayout->addWidget(FemaleButton);
    sexLayout->addStretch();
    grid->addWidget(sexWidget, 7, 1);

    grid->addWidget(namedLabel(QStringLiteral("label_9"), tr("<b>Birthday</b>"), this), 8, 0);
    BirthdayEdit = new QDateEdit(this);
    BirthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    BirthdayEdit->setReadOnly(true);
    BirthdayEdit->setCalendarPopup(true);
    grid->addWidget(BirthdayEdit, 8, 1);
    grid->addWidget(horizontalLine(QStringLiteral("line_2"), this), 9, 0, 1, 2);

    grid->addWidget(namedLabel(QStringLiteral("label_17"), tr("<b>Add a Note</b>"), this), 10, 0);
    CommentsEdit = new QPlainTextEdit(this);
    CommentsEdit->setObjectName(QStringLiteral("CommentsEdit"));
    CommentsEdit->setReadOnly(true);
    CommentsEdit->setBackgroundVisible(false);
    grid->addWidget(CommentsEdit, 11, 0, 1, 2);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(buttonBox, 12, 0, 1, 2);
    // Close and Cancel both have the reject role, so they emit rejected and close the dialog
    // through this connection.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The tab chain follows the grid from top to bottom, starting at Edit because the General rows
    // hold only labels.
    setTabOrder(EditButton, NameEdit);
    setTabOrder(NameEdit, MaleButton);
    setTabOrder(MaleButton, FemaleButton);
    setTabOrder(FemaleButton, BirthdayEdit);
    setTabOrder(BirthdayEdit, CommentsEdit);
    setTabOrder(CommentsEdit, buttonBox);
}

void PropertiesDialog::setEditEnabled(bool enabled)
{
    EditButton->setEnabled(enabled);
}

void PropertiesDialog::on_EditButton_clicked()
{
    NameEdit->setReadOnly(false);
    BirthdayEdit->setReadOnly(false);
    CommentsEdit->setReadOnly(false);
    MaleButton->setCheckable(true);
    FemaleButton->setCheckable(true);
    // Replacing the standard buttons deletes Close and adds Save (accept role) and Cancel (reject
    // role), and both report their clicks to on_buttonBox_clicked.
    buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    // Edit is disabled once pressed, so editing starts only once unless setEditEnabled turns the
    // button on again.
    EditButton->setEnabled(false);
}

void PropertiesDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only Save has the accept role; Close and Cancel land here and reject.
    if (buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    // A name made only of spaces counts as empty: the dialog stays open and the focus goes back to
    // the name field.
    if (NameEdit->text().trimmed().isEmpty()) {
        DialogChooser::current()->information(this, tr("Properties"), tr("Please enter name"));
        NameEdit->setFocus();
        return;
    }
    accept();
}
