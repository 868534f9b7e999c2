#pragma once

#include "plot/plotvalue.h"

#include <QSharedPointer>
#include <QWidget>

class CardItem;
class DateComboWidget;
class DatefilterPopup;
class ExperimentPropertyModel;
class InformationLabel;
class OverlayWidget;
class QCheckBox;
class QComboBox;
class QPlotBase;
class QPlotMultiPointsArray;
class QPlotPointsArray;
class QPlotWidget;
class QToolButton;

// The Energy or Stress history of a card's experiments against the zones of the value's scale:
// one x position per hour (a one-day range), per day, or per day labelled by month, or one per
// experiment; optionally with the three biorhythm curves of the card's birthday. The experiments
// and their values come from the widget's own value series model, which loads them from the web
// service; the widget configures it and draws what it holds once a load ends.
class TrackerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TrackerWidget(QWidget *parent = nullptr);
    // Keeps the Autoscale choice in the settings.
    ~TrackerWidget() override;

    // The card's birthday goes into the birthday entry and its experiments are loaded (again,
    // for the card already shown).
    void setCard(const QSharedPointer<CardItem> &card);
    void setCardId(int id);
    void setExpLimit(int count);
    void setExperimentType(int type, bool set, bool clearAll);
    // 0 Energy, 1 Stress.
    void setParameterIndex(int index);
    // The header bar with the birthday, date range, parameter and Autoscale.
    void setControlsVisible(bool visible);
    // Adds or removes the three biorhythm curves; the same visibility again changes nothing.
    void setBiorhythmsVisible(bool visible, bool redraw);
    // One x position per experiment, oldest left, with the newest experiments loaded first.
    void setSortDescending(bool descending);
    void setLegendVisible(bool visible);
    // An open date range.
    void showAllDates();

    ExperimentPropertyModel *model() const { return m_model; }
    QPlotWidget *plotWidget() const { return m_plot; }
    QPlotMultiPointsArray *mainSeries() const { return m_mainSeries; }
    // The physical, emotional and intellectual curves; null while biorhythms are hidden.
    QPlotPointsArray *biorhythmSeries(int index) const;
    QComboBox *parameterCombo() const { return m_parameterCombo; }
    QCheckBox *autoscaleCheck() const { return m_autoscaleCheck; }
    DateComboWidget *birthdayEdit() const { return m_birthdayEdit; }
    QToolButton *beginButton() const { return m_beginButton; }
    QToolButton *endButton() const { return m_endButton; }
    DatefilterPopup *beginPopup() const { return m_beginPopup; }
    DatefilterPopup *endPopup() const { return m_endPopup; }
    QWidget *headerBar() const { return m_header; }
    InformationLabel *errorLabel() const { return m_errorLabel; }
    OverlayWidget *loadingOverlay() const { return m_overlay; }

public slots:
    void refreshPlot();
    void loadingChanged();
    void errorChanged();
    void hoverPoint(const PlotValue &v, const QPlotBase *plot);
    void dateChanged();

private:
    void addBuckets(const QString &key, const QDateTime &from, const QDateTime &to, double *lowest,
                    double *highest);
    void openPopup(DatefilterPopup *popup, QToolButton *button, const QDate &date);

    InformationLabel *m_errorLabel = nullptr;
    QWidget *m_header = nullptr;
    DateComboWidget *m_birthdayEdit = nullptr;
    QToolButton *m_beginButton = nullptr;
    QToolButton *m_endButton = nullptr;
    DatefilterPopup *m_beginPopup = nullptr;
    DatefilterPopup *m_endPopup = nullptr;
    QComboBox *m_parameterCombo = nullptr;
    QCheckBox *m_autoscaleCheck = nullptr;
    QPlotWidget *m_plot = nullptr;
    QPlotMultiPointsArray *m_mainSeries = nullptr;
    QPlotPointsArray *m_biorhythms[3] = { nullptr, nullptr, nullptr };
    OverlayWidget *m_overlay = nullptr;
    ExperimentPropertyModel *m_model = nullptr;
    bool m_biorhythmsVisible = false;
    bool m_pointPerExperiment = false;
};
