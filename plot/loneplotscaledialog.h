#pragma once

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;

// The "Y Axis" dialog: the bottom and top of a value axis and whether they are kept by hand.
// Changing either value checks "Manual scale"; what the values mean is the caller's business.
class LonePlotScaleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LonePlotScaleDialog(QWidget *parent = nullptr);

    QDoubleSpinBox *yMinEdit() const { return m_yMinEdit; }
    QDoubleSpinBox *yMaxEdit() const { return m_yMaxEdit; }
    QCheckBox *manualScaleCheck() const { return m_manualScaleCheck; }

private slots:
    void on_YMinEdit_valueChanged(double value);
    void on_YMaxEdit_valueChanged(double value);

private:
    QDoubleSpinBox *m_yMinEdit;
    QDoubleSpinBox *m_yMaxEdit;
    QCheckBox *m_manualScaleCheck;
};
