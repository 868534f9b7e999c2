#pragma once

#include <QDialog>
#include <memory>

class LifeStyleWidget;

namespace Ui {
class SphereDialogForm;
}

// One lifestyle sphere in a dialog of its own: its icon, its title with the score, its long
// description and its norms.
class SphereDialog : public QDialog
{
    Q_OBJECT

public:
    SphereDialog(const LifeStyleWidget *widget, int index, const QString &description,
                 const QString &norms, QWidget *parent = nullptr);
    ~SphereDialog() override;

private:
    std::unique_ptr<Ui::SphereDialogForm> m_ui;
};
