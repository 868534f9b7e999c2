#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;

namespace Ui {
class LonePlotScaleDialog;
}

// The "Y Axis" dialog: a low and a high end for a plot's vertical axis, and a manual-scale switch
// that callers may show. OK is offered only for a low end below the high end (or, where the
// switch is offered, while manual scaling is off).
class LonePlotScaleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LonePlotScaleDialog(QWidget *parent = nullptr);
    ~LonePlotScaleDialog() override;

    QDoubleSpinBox *yMinEdit() const;
    QDoubleSpinBox *yMaxEdit() const;
    QCheckBox *manualScaleCheck() const;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_YMinEdit_valueChanged(double value);
    void on_YMaxEdit_valueChanged(double value);

private:
    void updateOkButton();

    std::unique_ptr<Ui::LonePlotScaleDialog> ui;
};
