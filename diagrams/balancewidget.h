#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class DataFile;
class EnergyBalancePlot;
class OrgansParams;
class QComboBox;
class QLabel;

// The left and right energies of the paired organs of an experiment, for all organs or those of
// one system chosen in a combo box, as numbered bars with a key under them naming each number.
class BalanceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BalanceWidget(QWidget *parent = nullptr);

    // Fills the systems from the experiment's organ values, keeping the chosen one unless reset
    // is set. Values that are not loaded leave the widget as it was.
    void setData(const DataFile *dataFile, bool reset);
    QString currentSystemName() const;
    void setCurrentSystemIndex(int index);
    QLabel *descriptionLabel() const { return m_key; }
    EnergyBalancePlot *plot() const { return m_plot; }
    QComboBox *systemsCombo() const { return m_systems; }
    // The key of all systems, whatever system is shown.
    QString allSystemsText();

    // The plot (900 x 650 when a size is negative) and, when asked for, the key under it, on
    // white; for all systems whatever system is shown.
    QPixmap toPixmap(int width, int height, double scale, bool allSystems, bool withKey);
    // Always with the key; false when the picture could not be written.
    bool saveImage(const QString &fileName, bool allSystems, QString *error = nullptr);

public slots:
    void currentIndexChanged(int index);

private:
    EnergyBalancePlot *m_plot;
    QComboBox *m_systems;
    QLabel *m_key;
    // Owned by its experiment; forgotten when the experiment goes.
    QPointer<const OrgansParams> m_params;
};
