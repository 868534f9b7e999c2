#pragma once

#include "lists/ui/offlineexpeditor.h"

#include <memory>

class EditOfflineExpDialog;

// The upload panel's editor of an offline experiment: the capture page's "Edit offline
// experiment" dialog. The program installs it once at start, so that Edit on the Upload page
// opens the experiment's finger images.
class OfflineExpEditorDialog : public OfflineExpEditor
{
public:
    explicit OfflineExpEditorDialog(QWidget *parent);
    ~OfflineExpEditorDialog() override;

    bool setDataFile(DataFile &file) override;
    bool exec() override;
    bool saveChanges(DataFile &file, QString *error) override;

    EditOfflineExpDialog *dialog() const { return m_dialog.get(); }

    // Makes the upload panels use this editor; uninstall leaves them without one.
    static void install();
    static void uninstall();

private:
    std::unique_ptr<EditOfflineExpDialog> m_dialog;
};
