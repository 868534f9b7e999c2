#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class YinYangWidgetPrivate;

// A yin-yang figure whose eyes carry the balance as whole percentages: the yang share in the dark
// eye of the light half, the yin share (100 minus yang) in the light eye of the dark half, with
// the words Yang and Yin on their halves.
class YinYangWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YinYangWidget(QWidget *parent = nullptr);
    ~YinYangWidget() override;

    // Only yang is drawn; yin is kept as given.
    void setBalance(double yin, double yang);
    // The figure on white, width × ratio by height × ratio pixels; negative sizes give 500 × 500.
    QPixmap renderPixmap(int width, int height, double ratio) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<YinYangWidgetPrivate> d;
};
