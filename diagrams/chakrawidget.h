#pragma once

#include "diagrams/chakraset.h"

#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class ChakraWidgetPrivate;
class DataFile;
class LegendWidget;

// The chakra diagram: the seven chakras of each experiment over a body picture (several
// experiments in the compare windows), with the chakra under the pointer, a click on a chakra, its
// description on request and the picture export. The drawing lives in ChakraWidgetPrivate.
class ChakraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChakraWidget(QWidget *parent = nullptr);
    ~ChakraWidget() override;

    // Removes every set and the legend's rows; the view settings stay.
    void clear();
    // False and nothing changed when the experiment's chakra parameters are not loaded; else the
    // new set is selected.
    bool addExperiment(const DataFile *dataFile, const QString &name, bool after = false);
    const QVector<ChakraSet> &chakraSets() const;
    int selectedIndex() const;
    int hoverIndex() const;

    void setTitle(const QString &title);
    void setShowTitle(bool on);
    void setShowBalanced(bool on);
    void setShowAlignment(bool on);
    bool onlyCenters() const;
    void setOnlyCenters(bool on);
    bool simpleView() const;
    void setSimpleView(bool on);
    // "simpleview" and "onlyCenters" under the settings group.
    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    // One legend row per set (colour, name, comments), row 0 current.
    void updateLegend();

    void render(QPainter *painter, const QRect &rect);
    // The picture on white in the light theme (900 x 650 when a size is negative); with the legend
    // wanted and attached, its picture joined to the right.
    QPixmap toPixmap(int width, int height, double scale, bool withLegend, bool withComments) const;
    bool saveImage(const QString &fileName, int width, int height, bool withLegend,
                   bool withComments, QString *error = nullptr) const;
    // The picture as the chart shows on screen (no legend): in the applied theme, on the
    // window colour.
    QPixmap screenPixmap(int width, int height, double scale) const;

    ChakraWidgetPrivate *d() const { return m_d.get(); }

signals:
    void clickOnChakra(int index);
    void mouseOverChakra(ChakraWidget *sender, int index);

public slots:
    void currentLegendRowChanged(int currentrow);
    // A box with the description of chakra index (0..6) of the selected set.
    void showChakraInfo(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHoverIndex(int index);

    std::unique_ptr<ChakraWidgetPrivate> m_d;
    QPointer<LegendWidget> m_legend;
};

// Places a new chakra diagram into the container's layout, alone or beside a legend panel; with
// openInfoOnClick a click on a chakra shows its description.
ChakraWidget *createChakraWidget(QWidget *container, bool withLegend, bool openInfoOnClick);
