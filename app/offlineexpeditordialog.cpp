/*
 * Adapts EditOfflineExpDialog to the OfflineExpEditor interface. Each call forwards to the owned
 * dialog, and exec turns the dialog's result into accepted or not. install registers a factory
 * that makes one editor per parent widget, and uninstall clears it.
 */
#include "app/offlineexpeditordialog.h"

#include "scan/ui/editofflineexpdialog.h"

OfflineExpEditorDialog::OfflineExpEditorDialog(QWidget *parent)
    : m_dialog(std::make_unique<EditOfflineExpDialog>(parent))
{ }

OfflineExpEditorDialog::~OfflineExpEditorDialog() = default;

bool OfflineExpEditorDialog::setDataFile(DataFile &file)
{
    return m_dialog->setDataFile(&file);
}

bool OfflineExpEditorDialog::exec()
{
    return m_dialog->exec() == QDialog::Accepted;
}

bool OfflineExpEditorDialog::saveChanges(DataFile &file, QString *error)
{
    return m_dialog->saveChanges(&file, error);
}

void OfflineExpEditorDialog::install()
{
    OfflineExpEditor::setFactory(
        [](QWidget *parent) { return std::make_unique<OfflineExpEditorDialog>(parent); });
}

void OfflineExpEditorDialog::uninstall()
{
    OfflineExpEditor::setFactory({});
}
