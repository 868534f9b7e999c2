#pragma once

#include <QDate>
#include <QWidget>

// The Energy or Stress history of a person's card. Stand-in until the tracker is built: it keeps
// what the results window asks of it and shows the card and parameter it is set to.
class TrackerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TrackerWidget(QWidget *parent = nullptr);

    void setExpLimit(int count);
    void setExperimentType(int type, bool set, bool clearAll);
    // 0 Energy, 1 Stress.
    void setParameterIndex(int index);
    void setControlsVisible(bool visible);
    void setBiorhythmsVisible(bool visible, bool redraw);
    void setSortDescending(bool descending);
    void setLegendVisible(bool visible);
    // An open date range.
    void showAllDates();
    void setCardId(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_expLimit = 0;
    int m_experimentType = -1;
    int m_parameterIndex = 0;
    int m_cardId = -1;
    bool m_controlsVisible = true;
    bool m_biorhythmsVisible = true;
    bool m_sortDescending = false;
    bool m_legendVisible = true;
    QDate m_firstDate;
    QDate m_lastDate;
};
