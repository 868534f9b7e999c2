#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class FingerPanel;
class FingerParam;
class FingerProperty;
class FingerSector;
class ImageHistogramWidget;
class IsolinePlot;
class NoFocusDelegate;
class QLabel;
class QPrinter;

namespace Ui {
class ViewFingerWindow;
}

// The results of one finger image in detail, on five pages: the glow picture with its overlays
// and the measures of the whole finger or of one sector, the brightness histogram with the
// spectrum figures, the contour distances over the angle, a table of every catalogue measure
// with its export, and the device settings stored with the image. Reads the finger and never
// changes it.
//
// Opened as a window of its own by showFinger, or embedded by a window that constructs it with
// itself as parent and calls setFingerParam (and setSelectedSectors) for each finger it shows.
// Deleted when closed. GUI thread only.
class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget *parent = nullptr);
    ~ViewFingerWindow() override;

    // Fills every page from the finger; with statSectors the statistics sectors take the place
    // of the named sectors. A null finger changes nothing.
    void setFingerParam(FingerParam *param, bool statSectors);
    // None: the whole finger. One index: that sector and its values. More: the whole finger's
    // values with all of them marked on the picture.
    void setSelectedSectors(const QVector<int> &sectors);
    void setSelectedSector(int index);
    void setShowFingerName(bool show);
    // An ImagePaletteOptions value; the histogram takes the picture's colours also when the mode
    // stays the same.
    void setPaletteMode(int mode);

    // A new top-level window for the finger, titled after it; the printed header and the
    // proposed file names read titlePrefix + "(<finger name> finger)".
    static void showFinger(FingerParam *param, const QVector<int> &selectedSectors,
                           const QString &titlePrefix, bool statSectors, int paletteMode);
    static void showFingerSector(FingerParam *param, int sector, const QString &titlePrefix,
                                 bool statSectors, int paletteMode);

    // The pattern of the printed header with "%1" for the finger's name; empty when embedded.
    QString titleFormat() const { return m_titleFormat; }
    // An embedding window names what it shows: "%1" stands for the finger's short name.
    void setTitleFormat(const QString &format) { m_titleFormat = format; }
    // The twelve value texts of each sector-combo entry: the whole finger first, then each sector.
    QVector<QStringList> valueTexts() const { return m_valueTexts; }

public slots:
    void histogramSelected(int index);
    void paintRequested(QPrinter *printer);

private slots:
    void on_actionMain_triggered();
    void on_actionSpectrum_triggered();
    void on_actionIsoline_triggered();
    void on_actionInformation_triggered();
    void on_actionDevice_triggered();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowContoursButton_toggled(bool checked);
    void on_ViewSectorsComboBox_currentIndexChanged(int index);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_PrintButton_clicked();
    void on_InfoExportToCSVButton_clicked();
    void on_ShowFingerParamsInfopushButton_clicked();

private:
    QVector<QLabel *> valueLabels() const;
    void selectComboEntry(int index);
    // The finger's name in the title pattern; the bare name when there is no pattern.
    QString fileBaseName() const;
    QString printedTitle() const;
    void fillDevicePage(const FingerParam *param);
    void fillInfoTable(const FingerParam *param, const QVector<FingerSector *> &sectors);
    void addInfoRow(const QString &name, const QObject *object);
    void addInfoCell(const QVariant &value, const FingerProperty *property, int column);

    QString m_titleFormat;
    std::unique_ptr<Ui::ViewFingerWindow> ui;
    FingerPanel *m_panel;
    ImageHistogramWidget *m_histogram;
    IsolinePlot *m_isoline;
    QVector<QStringList> m_valueTexts;
    NoFocusDelegate *m_infoDelegate = nullptr;
};
