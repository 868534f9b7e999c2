#pragma once

#include <QTextEdit>

// A read-only text view that reports every mouse release and every loss of focus as a click.
class ClickEventTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClickEventTextEdit(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
