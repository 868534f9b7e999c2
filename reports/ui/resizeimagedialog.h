#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

// Asks for a picture's displayed width and height, keeping the starting aspect ratio while
// "Keep ratio" is on.
class ResizeImageDialog : public QDialog
{
    Q_OBJECT

public:
    ResizeImageDialog(QWidget *parent, int width, int height);

    int imageWidth() const;
    int imageHeight() const;
    QSpinBox *widthSpin() const { return m_widthSpin; }
    QSpinBox *heightSpin() const { return m_heightSpin; }
    QCheckBox *keepRatioCheck() const { return m_keepRatio; }

    // Runs the dialog on width and height; true, with the new values, when it was accepted.
    static bool getSize(QWidget *parent, int &width, int &height);

private slots:
    void widthChanged(int width);
    void heightChanged(int height);
    void aspectChanged(int value);

private:
    QSpinBox *m_widthSpin = nullptr;
    QSpinBox *m_heightSpin = nullptr;
    QCheckBox *m_keepRatio = nullptr;
    bool m_updating = false;
    int m_initialWidth = 0;
    int m_initialHeight = 0;
};
