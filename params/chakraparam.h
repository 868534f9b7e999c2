/*
 * Declares the measured result of one chakra as an object QML can read and write. It has three
 * numbers, each with its own change signal, and three fixed labels translated through tr.
 */
#pragma once

#include <QObject>
#include <QString>

// The measured result of one chakra: energy, asymmetry and alignment.
class ChakraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(double asymmetry READ asymmetry WRITE setAsymmetry NOTIFY asymmetryChanged)
    Q_PROPERTY(QString asymmetryDescription READ asymmetryDescription CONSTANT)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    explicit ChakraParam(QObject *parent = nullptr);
    ~ChakraParam() override;

    double value() const { return m_value; }
    void setValue(double value);
    double asymmetry() const { return m_asymmetry; }
    void setAsymmetry(double value);
    double align() const { return m_align; }
    void setAlign(double value);

    // These labels are CONSTANT properties, so QML reads them once per binding and does not
    // refresh them when the language changes.
    QString valueDescription() const { return tr("Energy"); }
    QString asymmetryDescription() const { return tr("Asymmetry"); }
    QString alignDescription() const { return tr("Alignment"); }

signals:
    void valueChanged();
    void asymmetryChanged();
    void alignChanged();

private:
    // All three start at 0, which is also the value ChakraParams::load stores when a leaf is
    // missing from the file.
    double m_value = 0;
    double m_asymmetry = 0;
    double m_align = 0;
};
