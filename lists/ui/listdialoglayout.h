#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QFormLayout;
class QVBoxLayout;

// The frame the card and label dialogs share: object name, size, title, no context-help button,
// and the main vertical layout (spacing 4, margins 8) that the dialog fills.
QVBoxLayout *setUpListDialog(QDialog *dialog, const QString &name, const QSize &size,
                             const QString &title);
// A form layout with spacing 4 both ways, added to the dialog's layout.
QFormLayout *addListDialogForm(QVBoxLayout *layout);
