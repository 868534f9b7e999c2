#pragma once

#include "analysis/fingertype.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class DataFile;
class Ellipse;
class FingerImageSet;
class FingerPanel;
class QGridLayout;
class QImage;
class QScrollArea;

// The finger images of one experiment side by side, one FingerPanel each: the ten fingers of a
// full scan in two rows of five, the two ring fingers of a stress test, or one row of pictures of
// a single finger, which may sit in a horizontally scrolling strip. Filled from an experiment's
// finger results or from an offline data string, whose pictures the grid keeps in an image set of
// its own; renders itself into one picture for export.
//
// Every panel carries the dynamic property "pindex", the key of its entry in the image set: a new
// panel gets the highest key of the grid's panels plus one (0 for the first), and keys are never
// renumbered. Every build and add operation takes a receiver with up to three slot signatures
// (SLOT() texts) that are connected to each new panel's clicked, editButtonClicked and
// removeButtonClicked signals (see FingerPanel::create).
//
// GUI thread only; loadExperiment decodes the pictures on the global thread pool and waits.
class FingersGridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FingersGridWidget(QWidget *parent = nullptr);
    ~FingersGridWidget() override;

    QGridLayout *gridLayout() const { return m_layout; }
    // The strip around the grid, or null; whoever places it owns it.
    QScrollArea *scrollArea() const;
    // A new resizable scroll area without parent that holds the grid.
    QScrollArea *createScrollArea();

    int panelCount() const { return m_panels.size(); }
    // The panel at a list position; null outside 0..panelCount() - 1.
    FingerPanel *panel(int position) const;
    QList<FingerPanel *> panels() const { return m_panels; }
    // The object's "pindex" as int, 0 when it has none.
    static int panelIndex(const QObject *object);
    // The highest "pindex" of the panels, -1 when there is none.
    int maxPanelIndex() const;
    // The first panel in list order with that "pindex", else null.
    FingerPanel *panelByIndex(int index) const;

    // Building. None of these changes the panels' edit or remove buttons beyond what
    // FingerPanel::create does for the slots given.
    // Clears, then places one panel per finger code row by row, columns per row (a count below 1
    // puts them all in one row).
    void build(int columns, const QList<int> &fingers, const QObject *receiver = nullptr,
               const char *clickedSlot = nullptr, const char *editSlot = nullptr,
               const char *removeSlot = nullptr);
    // Right thumb to little finger, then left thumb to little finger, five to a row.
    void buildFullScan(const QObject *receiver = nullptr, const char *clickedSlot = nullptr,
                       const char *editSlot = nullptr, const char *removeSlot = nullptr);
    // The left ring finger, then the right ring finger.
    void buildStressTest(const QObject *receiver = nullptr, const char *clickedSlot = nullptr,
                         const char *editSlot = nullptr, const char *removeSlot = nullptr);
    // One row with a panel per entry of the offline data string, all of them the right thumb
    // until loadExperiment reads their fingers; nothing for an empty string.
    void buildFromString(const QString &text, const QObject *receiver = nullptr,
                         const char *clickedSlot = nullptr, const char *editSlot = nullptr,
                         const char *removeSlot = nullptr);
    // One row with a panel per finger result of a one-finger series, filled from them; false when
    // the results are not loaded or there are none (the grid is then left as it was).
    bool buildOneFinger(const DataFile *data, const QObject *receiver = nullptr,
                        const char *clickedSlot = nullptr, const char *editSlot = nullptr,
                        const char *removeSlot = nullptr);
    // A listed panel with the next "pindex", not placed in the layout.
    FingerPanel *addPanel(FingerType::Type finger, const QObject *receiver = nullptr,
                          const char *clickedSlot = nullptr, const char *editSlot = nullptr,
                          const char *removeSlot = nullptr);
    // addPanel, then, inside a scroll area, placed at the end of the row (row not -1) or of the
    // column (row -1) and scrolled into view; without a scroll area the panel stays unplaced.
    FingerPanel *addPanelAt(int row, int column, FingerType::Type finger,
                            const QObject *receiver = nullptr, const char *clickedSlot = nullptr,
                            const char *editSlot = nullptr, const char *removeSlot = nullptr);
    FingerPanel *appendPanelToRow(int row, FingerType::Type finger,
                                  const QObject *receiver = nullptr,
                                  const char *clickedSlot = nullptr, const char *editSlot = nullptr,
                                  const char *removeSlot = nullptr);
    FingerPanel *appendPanelToColumn(int column, FingerType::Type finger,
                                     const QObject *receiver = nullptr,
                                     const char *clickedSlot = nullptr,
                                     const char *editSlot = nullptr,
                                     const char *removeSlot = nullptr);
    // Deletes every panel and empties the image set (its picture files go with it).
    void clear();
    // Deletes one of the grid's panels and its layout item; the other panels keep their places
    // and keys. With the sync flag set, its image-set entry goes too. Nothing for a foreign panel.
    void removePanel(FingerPanel *panel);

    // Filling. Both report failure only by their result.
    // Each panel gets the result of its finger (for a one-finger series: the panel at position i
    // the i-th result). False when the results are not loaded or empty, or when a panel finds no
    // result: the walk stops there and the panels after it keep what they showed.
    bool setFingerParams(const DataFile *data, bool after);
    // Reads the offline data string into the image set, from entry first on, then fills each panel
    // from the entry of its "pindex" (finger, ellipse, picture and its histogram). True only when
    // the string was read and every panel found its entry with a readable picture; a panel that
    // did not keeps what it showed. An unreadable string changes no panel.
    bool loadExperiment(const QString &text, int first = 0);
    // Every panel shows "No image" with no check state and no edit button.
    void clearImages();
    // No panel is empty (true for an empty grid).
    bool hasAllImages() const;
    void setEditButtonsVisible(bool visible);
    void setRemoveButtonsVisible(bool visible);
    void setShowFingerNames(bool show);
    // Makes the panel at the position the only active one; other positions do nothing.
    void setActivePanel(int position);
    // The same for one of the grid's panels; nothing for a foreign one.
    void setActivePanel(FingerPanel *panel);
    // With sync on, removing a panel removes its image-set entry. Empties the image set.
    void setSyncImageSet(bool sync);
    bool syncImageSet() const { return m_syncImageSet; }

    // The image set, keyed by "pindex".
    void setFinger(int index, int finger, const Ellipse *ellipse, const QImage &image,
                   const QString &deviceText);
    void setFinger(const FingerPanel *panel, int finger, const Ellipse *ellipse,
                   const QImage &image, const QString &deviceText);
    // Keeps the device text the panel's entry already has (empty for a new entry).
    void replaceFinger(const FingerPanel *panel, int finger, const Ellipse *ellipse,
                       const QImage &image);
    QString imagesToString() const;
    const FingerImageSet &imageSet() const { return *m_imageSet; }

    // Scroll strip: four panels of the same size fill the visible width; the scroll area takes
    // the height of one row. Nothing without a scroll area.
    void fitPanelsToScrollArea();
    // Lays the grid out at once, then slides the vertical or horizontal scroll bar to its end.
    void scrollToEnd(bool vertical);

    // The panels' pictures in rows of the layout's column count, 10 pixels apart on white; sector
    // captions under every picture, or under the first one only. Null for an empty grid.
    QPixmap renderPixmap(bool captionsOnFirstOnly);
    // Writes renderPixmap as PNG; false for an empty file name, an empty grid or a failed write
    // (which leaves no file behind).
    bool saveToPng(const QString &fileName, bool captionsOnFirstOnly, QString *error = nullptr);

private:
    int positionOf(const FingerPanel *panel) const;

    QGridLayout *m_layout;
    QList<FingerPanel *> m_panels;
    QPointer<QScrollArea> m_scrollArea;
    int m_panelWidth = -1;
    bool m_syncImageSet = false;
    std::unique_ptr<FingerImageSet> m_imageSet;
};
