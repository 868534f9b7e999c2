#pragma once

#include <QDialog>

#include <memory>

class Ellipse;
class EllipsePosSettings;
class EllipsePositionWidget;
class ImageAreaWidget;
class QAction;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QToolButton;
class QUndoGroup;
class QVBoxLayout;
class RColorPicker;

// The modal finger-image editor: paint over glow or noise with a round grey brush, undo and redo
// strokes, and, for a picture that carries a fitted ellipse, move that ellipse or reset it. "Save"
// accepts. The caller hands over picture and ellipse with setImage, runs the dialog and, when it
// was accepted, reads imageArea()->grayImage(), ellipse() and ellipseChanged(). The brush size
// carries over to the next editor through the settings ("editimage/brushsize").
class EditImageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit EditImageWindow(QWidget *parent = nullptr);
    ~EditImageWindow() override;

    // The picture to edit and its ellipse (copied); an ellipse with an axis of 0 or less offers
    // painting only.
    void setImage(const QImage &image, const Ellipse &ellipse);
    ImageAreaWidget *imageArea() const { return m_imageArea; }
    const Ellipse *ellipse() const;
    // Whether the ellipse was moved since setImage or the last "Reset ellipse".
    bool ellipseChanged() const;
    EllipsePositionWidget *ellipseEditor() const { return m_ellipseEditor; }

public slots:
    void updateButtons();
    void on_SaveAndCloseButton_clicked();
    void on_EditEllipseButton_toggled(bool checked);
    void on_ResetEllipseButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void editorChanged();

    ImageAreaWidget *m_imageArea = nullptr;
    EllipsePosSettings *m_settings = nullptr;
    QUndoGroup *m_undoGroup = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    RColorPicker *m_colorPicker = nullptr;
    EllipsePositionWidget *m_ellipseEditor = nullptr;
    std::unique_ptr<Ellipse> m_startEllipse;
    // The ellipse was moved; a fresh picture in the editor must not forget it.
    bool m_ellipseMoved = false;
    // Changes made by the window itself are no moves.
    bool m_loading = false;

    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_topLayout = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;
    QLabel *m_brushLabel = nullptr;
    QSpinBox *m_brushSizeSpin = nullptr;
    QToolButton *m_editEllipseButton = nullptr;
    QToolButton *m_resetEllipseButton = nullptr;
};
