/*
 * Gives the list dialogs a common frame. setUpListDialog names, sizes and titles the dialog and
 * installs its vertical layout, and addListDialogForm nests a form layout inside that layout.
 */
#include "lists/ui/listdialoglayout.h"

#include <QDialog>
#include <QFormLayout>
#include <QVBoxLayout>

QVBoxLayout *setUpListDialog(QDialog *dialog, const QString &name, const QSize &size,
                             const QString &title)
{
    dialog->setObjectName(name);
    dialog->resize(size);
    dialog->setWindowTitle(title);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Building the layout with the dialog as its parent installs it on the dialog, so callers need
    // no setLayout call.
    auto *layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    return layout;
}

QFormLayout *addListDialogForm(QVBoxLayout *layout)
{
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(4);
    layout->addLayout(form);
    return form;
}
