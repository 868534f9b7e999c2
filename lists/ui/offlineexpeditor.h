#pragma once

#include <functional>
#include <memory>

class DataFile;
class QString;
class QWidget;

// The editor of an offline experiment as the upload panel uses it: it takes the experiment, runs
// modally, and writes the changes back into the same file. The program supplies the real dialog
// through the factory; without one an offline experiment cannot be edited.
class OfflineExpEditor
{
public:
    virtual ~OfflineExpEditor();

    // False when the experiment cannot be edited; the editor is then not shown.
    virtual bool setDataFile(DataFile &file) = 0;
    // Runs the editor modally; true when the user saved.
    virtual bool exec() = 0;
    // Writes the edited experiment into the file; false when it could not be written, with error
    // saying why.
    virtual bool saveChanges(DataFile &file, QString *error) = 0;

    using Factory = std::function<std::unique_ptr<OfflineExpEditor>(QWidget *parent)>;
    // Installs the factory (an empty one removes it).
    static void setFactory(Factory factory);
    // A new editor with that parent; null without a factory.
    static std::unique_ptr<OfflineExpEditor> create(QWidget *parent);
};
