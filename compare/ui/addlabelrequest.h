#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The question for one time label: a name and an offset in seconds from the series' start, never
// beyond maxTime. The labels dialog asks through this, so that the dialog that answers can be
// replaced (tests install a factory of their own).
class AddLabelRequest
{
public:
    using Factory = std::function<std::unique_ptr<AddLabelRequest>(QWidget *parent)>;

    virtual ~AddLabelRequest();

    virtual void setMaxTime(int seconds) = 0;
    // QDialog::Accepted only with a non-empty name.
    virtual int exec() = 0;
    virtual int time() const = 0;
    // Trimmed; never empty after acceptance.
    virtual QString labelText() const = 0;

    // A request from the installed factory, else the program's dialog.
    static std::unique_ptr<AddLabelRequest> create(QWidget *parent);
    // An empty factory restores the program's dialog.
    static void setFactory(Factory factory);
};
