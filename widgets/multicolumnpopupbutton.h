#pragma once

#include <QToolButton>

class MultiColumnPopup;

// A tool button whose text is the chosen value and which opens a MultiColumnPopup under itself.
class MultiColumnPopupButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MultiColumnPopupButton(QWidget *parent = nullptr);

    MultiColumnPopup *popup() const { return m_popup; }
    void setValues(const QStringList &values);
    void setCurrentText(const QString &text);
    void setCurrentIndex(int index);
    void setShowPlaceholder(bool show);
    void setColumnCount(int columns);
    void setPlaceholder(const QString &text);
    int currentIndex() const;
    // Places the pop-up under the button, kept inside the screen, and shows it.
    void showPopup();

signals:
    void valueChanged(const QString &value);
    void indexChanged(int index);

public slots:
    void onPopupSelected(const QString &value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Space, Enter, F4, Alt+Down and Down open the pop-up, as they open a combo box.
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    MultiColumnPopup *m_popup;
};
