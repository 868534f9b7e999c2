#pragma once

#include <QWidget>

// A small spinner of twelve spokes that turns while something loads. Showing it starts it, hiding
// it stops it; it paints nothing while stopped.
class ProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay NOTIFY animationDelayChanged)

public:
    explicit ProgressIndicator(QWidget *parent = nullptr);

    int animationDelay() const { return m_delay; }
    bool isAnimated() const { return m_timerId != -1; }
    int angle() const { return m_angle; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    void setVisible(bool visible) override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);

signals:
    void animationDelayChanged(int delay);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    int m_delay = 70;
};
