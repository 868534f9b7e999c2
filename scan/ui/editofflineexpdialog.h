#pragma once

#include "analysis/fingertype.h"

#include <QDialog>

class DataFile;
class FingersGridWidget;
class QToolButton;
class QVBoxLayout;

// "Edit offline experiment": the finger images of an experiment taken offline, in a fingers grid,
// each of which can be retouched in the finger-image editor before the experiment is uploaded.
// The caller loads the file into a DataFile, calls setDataFile (false: the file cannot be edited,
// do not show the dialog), runs the dialog and, when it was accepted ("Save changes"), calls
// saveChanges with the same DataFile and reports a failure. Edits live in the grid until then.
class EditOfflineExpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditOfflineExpDialog(QWidget *parent = nullptr);
    ~EditOfflineExpDialog() override;

    // Builds the grid for the experiment's type and loads its offline images; false for a type
    // other than full scan, stress test or one finger, or when the images cannot be read.
    bool setDataFile(const DataFile *data);
    // Writes the grid's images back as the experiment's offline data and saves its file; false
    // when it was not written (nothing is written for a type that cannot be edited), with error
    // then saying why the file could not be written.
    bool saveChanges(DataFile *data, QString *error = nullptr);
    static bool isEditableType(int expType);

    FingersGridWidget *grid() const { return m_grid; }

public slots:
    // Edits the picture of the panel that sent the signal.
    void onEditFingerClicked(FingerType::Type finger);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();

    FingersGridWidget *m_grid = nullptr;
    QVBoxLayout *m_containerLayout = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_closeButton = nullptr;
};
