#pragma once

#include "analysis/fingertype.h"
#include "analysis/glowanalysis.h"
#include "analysis/histogram.h"
#include "scan/scanner.h"
#include "views/imagepaletteoptions.h"
#include "views/sectorspan.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPair>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QVector>

#include <memory>
#include <vector>

class Ellipse;
class FingerParam;
class OverlayWidget;
class QToolButton;

// Shows one finger's glow picture: the camera image or one of its two palette renderings, with the
// fitted ellipse, the glow contours, the named sectors, a sector selection, the image centre, the
// finger's name, a check-state icon, optional edit and remove buttons and a cloud cover during
// uploads. Filled from a stored finger (setFingerParam) or from a freshly analysed frame
// (setImage, setEllipse, setSectors, setContours); keeps copies of everything it shows.
// GUI thread only.
class FingerPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(QString noImageText READ noImageText WRITE setNoImageText NOTIFY noImageTextChanged)
    Q_PROPERTY(QString noImageFile READ noImageFile WRITE setNoImageFile NOTIFY noImageFileChanged)
    Q_PROPERTY(QString overrideFingerName READ overrideFingerName WRITE setOverrideFingerName NOTIFY
                   overrideFingerNameChanged)
    Q_PROPERTY(Scanner::FingerCheckState panelState READ panelState WRITE setPanelState NOTIFY
                   panelStateChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showContours READ showContours WRITE setShowContours NOTIFY showContoursChanged)
    Q_PROPERTY(bool showEllipse READ showEllipse WRITE setShowEllipse NOTIFY showEllipseChanged)
    Q_PROPERTY(bool showCenter READ showCenter WRITE setShowCenter NOTIFY showCenterChanged)
    Q_PROPERTY(QPoint imageCenter READ imageCenter WRITE setImageCenter NOTIFY imageCenterChanged)
    Q_PROPERTY(bool showFingerName READ showFingerName WRITE setShowFingerName NOTIFY
                   showFingerNameChanged)
    Q_PROPERTY(ImagePaletteOptions showImagePalette READ showImagePalette WRITE setShowImagePalette
                   NOTIFY showImagePaletteChanged)
    Q_PROPERTY(quint8 noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)

public:
    // An inner and an outer contour point of one ray.
    using ContourPointPair = QPair<QPoint, QPoint>;

    explicit FingerPanel(QWidget *parent = nullptr);
    ~FingerPanel() override;

    // A panel for the finger, expanding in both directions, with the state icons and the finger's
    // no-image picture. With a receiver, each slot signature given (SLOT() text) is connected to
    // clicked, editButtonClicked or removeButtonClicked; an edit or remove slot also shows its
    // button.
    static FingerPanel *create(QWidget *parent, FingerType::Type finger,
                               const QObject *receiver = nullptr, const char *clickedSlot = nullptr,
                               const char *editSlot = nullptr, const char *removeSlot = nullptr);
    // "R1".."R5" for the right hand, "L1".."L5" for the left, empty for any other value.
    static QString fingerCode(int finger);

    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger);
    QString noImageText() const { return m_noImageText; }
    void setNoImageText(const QString &text);
    QString noImageFile() const { return m_noImageFile; }
    void setNoImageFile(const QString &fileName);
    QString overrideFingerName() const { return m_overrideFingerName; }
    void setOverrideFingerName(const QString &name);
    Scanner::FingerCheckState panelState() const { return m_panelState; }
    void setPanelState(Scanner::FingerCheckState state);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool show);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool showContours() const { return m_showContours; }
    void setShowContours(bool show);
    bool showEllipse() const { return m_showEllipse; }
    void setShowEllipse(bool show);
    bool showCenter() const { return m_showCenter; }
    void setShowCenter(bool show);
    QPoint imageCenter() const { return m_imageCenter; }
    void setImageCenter(const QPoint &center);
    bool showFingerName() const { return m_showFingerName; }
    void setShowFingerName(bool show);
    ImagePaletteOptions showImagePalette() const { return m_showImagePalette; }
    void setShowImagePalette(ImagePaletteOptions mode);
    // Kept for the callers; nothing is drawn from it, so a change does not repaint.
    quint8 noiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(quint8 level);

    // Images and results.
    // The image is kept as 8-bit indexed; its palette copies are coloured from the histogram. An
    // image centre of (0, 0) becomes the image's middle.
    void setImage(const QImage &image, const Histogram &histogram, bool striped, bool repaint);
    // Drops the images and shows the text; sectors, contours, ellipse and selection stay.
    void clearImage(const QString &text);
    // Copies the finger's pictures, ellipse, sectors and contours (not its histogram).
    void setFingerParam(const FingerParam *param);
    void setEllipse(const Ellipse &ellipse);
    const Ellipse &ellipse() const { return *m_ellipse; }
    void setSectors(const std::vector<SectorResult> &sectors, bool statistics);
    // The active sector list as analysis records: angles and name only, other measures zero.
    std::vector<SectorResult> currentSectors() const;
    QVector<SectorSpan> sectors() const;
    void setContours(const QVector<ContourPointPair> &points);
    QVector<QPoint> innerContour() const { return m_innerContour; }
    QVector<QPoint> outerContour() const { return m_outerContour; }
    // Chooses the statistics sectors as the active list; always clears the selection.
    void setStatSectorsMode(bool statistics);
    bool statSectorsMode() const { return m_statSectorsMode; }
    bool isEmpty() const { return m_image.isNull(); }
    QImage image() const { return m_image; }
    Histogram histogram() const { return m_histogram; }
    // The colour table of the picture of the current palette mode; empty for an unknown mode.
    QVector<QRgb> colorTable() const;

    // Selection: indexes into the active sector list.
    QVector<int> selectedSectors() const { return m_selectedSectors; }
    void setSelectedSectors(const QVector<int> &sectors);
    // -1 clears the selection; an index already selected changes nothing.
    void addSelectedSector(int index);
    void removeSelectedSector(int index);

    // Decorations.
    void setWarningIcon(const QIcon &icon);
    void setOkIcon(const QIcon &icon);
    void setEditButtonVisible(bool visible);
    bool isEditButtonVisible() const;
    void setRemoveButtonVisible(bool visible);
    bool isRemoveButtonVisible() const;
    void setCloudIconVisible(bool visible, bool download);
    void setCompactFonts(bool compact);

    // Copies everything the panel shows from another panel, except the active flag, the fonts,
    // the buttons and the histogram.
    void assign(const FingerPanel *other);
    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);

    // Draws the content into the rectangle (right and bottom inclusive) for a dark or a light
    // surrounding.
    void paint(QPainter *painter, const QRect &rect, bool dark);
    // The picture at the image's own size with the name strip under it and, unless statistics
    // sectors are shown, one caption line per sector; a null pixmap without an image.
    QPixmap renderPixmap(bool captions);
    // Writes renderPixmap as PNG; false when there is no image or the file cannot be written, with
    // error, when given, saying why.
    bool saveImage(const QString &fileName, bool captions, QString *error = nullptr);

signals:
    void fingerChanged();
    void noImageTextChanged();
    void noImageFileChanged();
    void overrideFingerNameChanged();
    void panelStateChanged();
    void showSectorsChanged();
    void activeChanged();
    void showContoursChanged();
    void showEllipseChanged();
    void showCenterChanged();
    void imageCenterChanged();
    void showFingerNameChanged();
    void showImagePaletteChanged();
    void noiseLevelChanged();

    void clicked(FingerType::Type finger);
    void rightClicked(FingerType::Type finger);
    void editButtonClicked(FingerType::Type finger);
    void removeButtonClicked(FingerType::Type finger);

public slots:
    void editClicked();
    void removeClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setCenterFromImageIfUnset();
    void placeEditButton();
    const QVector<SectorSpan> &activeSectors() const;
    const QImage &shownPicture(bool dark);

    FingerType::Type m_finger = FingerType::FINGER_1R;
    QString m_noImageText;
    QString m_noImageFile;
    QString m_overrideFingerName;
    Scanner::FingerCheckState m_panelState = Scanner::NO_STATE;
    bool m_showSectors = true;
    bool m_active = false;
    bool m_showContours = false;
    bool m_showEllipse = false;
    bool m_showCenter = false;
    QPoint m_imageCenter;
    bool m_showFingerName = true;
    ImagePaletteOptions m_showImagePalette = ImagePaletteNew;
    quint8 m_noiseLevel = 255;

    QFont m_smallFont;
    QFont m_nameFont;
    QSize m_stateIconSize { 24, 24 };
    QIcon m_warningIcon;
    QIcon m_okIcon;
    QVector<int> m_selectedSectors;
    QPen m_blackPen;
    QPen m_redPen;
    QToolButton *m_editButton;
    QToolButton *m_removeButton;
    OverlayWidget *m_cloudCover;

    QImage m_image; // always 8-bit indexed
    QImage m_oldPaletteImage;
    QImage m_newPaletteImage;
    QImage m_darkCopy; // the shown palette picture with white made transparent
    Histogram m_histogram {};
    std::unique_ptr<Ellipse> m_ellipse;
    bool m_statSectorsMode = false;
    QVector<SectorSpan> m_sectors;
    QVector<SectorSpan> m_statSectors;
    QVector<QPoint> m_innerContour;
    QVector<QPoint> m_outerContour;
};
