#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class AuraWidget;
class DataFile;
class MultiImagePanel;
class QButtonGroup;
class QGridLayout;
class QToolButton;

// The energy fields of several experiments (or of the two sets of one) side by side as still
// pictures, one panel per experiment. Each panel holds nine pictures, index palette × 3 + view
// (views left, front, right; palettes original image, energy, contrast), all rendered when the
// experiment is added, so that the view and palette buttons only choose which one every panel
// shows.
class CompareFieldsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CompareFieldsWidget(QWidget *parent = nullptr);
    ~CompareFieldsWidget() override;

    // One panel from the chart's current entry, which must hold the experiment's energy field.
    void addExperiment(const DataFile *dataFile, const AuraWidget *auraWidget);
    // The front-view picture of the original image of the newest panel is captioned with the
    // front-view energy of the chart's current entry.
    void setLastEnergyCaption(const AuraWidget *auraWidget);
    // After the last addExperiment: pads every view's pictures to their largest size and shows
    // the front view in the contrast palette.
    void finishLoading();
    void clear();

    bool isEmpty() const { return m_panels.isEmpty(); }
    int count() const { return m_panels.size(); }
    MultiImagePanel *panel(int index) const { return m_panels.value(index); }
    // All panels in rows of three, each 500 × 700 with 8 pixels between, on white, as PNG.
    bool saveImage(const QString &fileName, QString *error = nullptr) const;
    // The index must lie in 0 .. count() - 1.
    QPixmap renderPanel(int index, int width, int height, qreal scale) const;

public slots:
    void reloadProjections();

private:
    void applyBackground(bool originalImage);

    QGridLayout *m_grid = nullptr;
    QToolButton *m_left = nullptr;
    QToolButton *m_front = nullptr;
    QToolButton *m_right = nullptr;
    QToolButton *m_original = nullptr;
    QToolButton *m_oldPalette = nullptr;
    QToolButton *m_newPalette = nullptr;
    QList<MultiImagePanel *> m_panels;
    int m_nextRow = 0;
    int m_nextColumn = 0;
};
