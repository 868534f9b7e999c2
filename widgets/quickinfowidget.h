#pragma once

#include <QWidget>

class ClickEventTextEdit;

// A small window that shows a description, as a pop-up centred over its parent or as a tool
// window centred on the screen. A click on the text or the loss of focus closes it, and it deletes
// itself.
class QuickInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QuickInfoWidget(QWidget *parent = nullptr);

    // The caller shows the window afterwards (a tool window is also raised and activated).
    void setHtml(const QString &html, bool asToolWindow);
    ClickEventTextEdit *textView() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitHeight(bool asToolWindow);
    void place(bool asToolWindow);

    ClickEventTextEdit *m_text;
};
