#pragma once

#include <QWidget>

#include <memory>

class QToolButton;
namespace Ui {
class CustomMessageForm;
}

// A message or tip panel of fixed width, centred over its parent inside the window: a coloured
// background and icon by type, an upper and a lower text, an optional close button, bottom button
// and "Don't show this message again" box.
//
// Types: 0 connect the device, 1 waiting, 2 tip (closes on any click and deletes itself),
// 3 failure, 4 warning. The owner calls reposition() from its resize handling.
class CustomMessageForm : public QWidget
{
    Q_OBJECT

public:
    CustomMessageForm(int type, const QString &topText, const QString &bottomText,
                      QWidget *parent = nullptr);
    ~CustomMessageForm() override;

    int type() const { return m_type; }
    QColor backgroundColor() const { return m_background; }

    // An empty text hides the label; a text shows it again.
    void setTopText(const QString &text);
    void setBottomText(const QString &text);
    void setBottomButtonVisible(bool visible);
    void setBottomButtonText(const QString &text);
    // Centres a visible panel over its parent again.
    void reposition();

    void setVisible(bool visible) override;

signals:
    void closedTip(bool dontshow);
    void bottomToolButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOverParent();
    void relayout();

    std::unique_ptr<Ui::CustomMessageForm> m_ui;
    QColor m_background;
    int m_type;
    QToolButton *m_closeButton;
};
