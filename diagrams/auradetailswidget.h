#pragma once

#include <QWidget>

class FingerPanel;
class FingerParam;
class QLabel;

// The panel under the energy-field chart that shows the hovered sector: the finger's picture with
// the sector marked, the sector's and the finger's names, and the sector's area, energy and mean
// glow intensity.
class AuraDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraDetailsWidget(QWidget *parent = nullptr);

    // Empties the texts and shows a hint in place of the finger picture.
    void clear();
    // Shows the finger and marks the sector (-1: none); the values of a sector the finger does
    // not hold stay as they were.
    void setSector(const FingerParam *finger, int sector);

    FingerPanel *fingerPanel() const { return m_fingerPanel; }

private:
    QLabel *m_fingerName;
    QLabel *m_sectorName;
    QLabel *m_area;
    QLabel *m_energy;
    QLabel *m_intensity;
    FingerPanel *m_fingerPanel;
};
