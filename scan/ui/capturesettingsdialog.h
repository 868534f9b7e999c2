#pragma once

#include <QDialog>

#include <memory>

class CaptureSettingsDialogForm;
class DeviceController;
class DeviceParametersEditor;
class EllipsePositionWidget;
class FingerPanel;
class ImageHistogramWidget;
class QActionGroup;

// The capture page's "Capture settings": automatic or manual ellipse with the ellipse editor over
// the latest frame, the radius of the analysis area, a single test frame ("Get image") with its
// analysis in three palettes and its spectrum, the device parameters with presets, and the
// interval and video choice of a series, which the opener reads back however the dialog closes.
// Ellipse mode, manual ellipse and radius act on the controller's settings at once. Only frames
// it asked for itself (scan id 1) reach its views.
class CaptureSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The scan id of the dialog's own frames.
    static constexpr int ScanId = 1;

    // A dialog of the given controller (null: the program's).
    explicit CaptureSettingsDialog(QWidget *parent = nullptr,
                                   DeviceController *controller = nullptr);
    ~CaptureSettingsDialog() override;

    void addIntervals(const QStringList &intervals);
    void setIntervalIndex(int index);
    // -1 when there is none.
    int intervalIndex() const;
    void setRecordVideo(bool record);
    bool recordVideo() const;

    const CaptureSettingsDialogForm &form() const { return *ui; }
    EllipsePositionWidget *ellipseEditor() const { return m_ellipseEditor; }
    FingerPanel *fingerPanel() const { return m_panel; }
    ImageHistogramWidget *histogram() const { return m_histogram; }

public slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void on_GetImageButton_clicked();
    void histogramSelected(int index);
    void on_ShowContoursButton_clicked(bool checked);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowSectorsEllipseButton_toggled(bool checked);
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPalette(int mode);

    std::unique_ptr<CaptureSettingsDialogForm> ui;
    DeviceController *m_controller;
    EllipsePositionWidget *m_ellipseEditor = nullptr;
    FingerPanel *m_panel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    DeviceParametersEditor *m_parametersEditor = nullptr;
    QActionGroup *m_paletteGroup = nullptr;
};
