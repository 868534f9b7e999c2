#pragma once

#include <QDate>
#include <QWidget>

class DateComboWidget;
class QToolButton;

// A small pop-up in which the user picks a year, optionally a month and a day, and applies or
// clears the choice. It tells the choice as three numbers (0 for a part not chosen) and tells
// every hiding, also a click outside it, which closes it.
class DatefilterPopup : public QWidget
{
    Q_OBJECT

public:
    explicit DatefilterPopup(QWidget *parent = nullptr);
    ~DatefilterPopup() override;

    void setEmptyItemVisible(bool visible);
    void setDate(const QDate &date);
    void setResetButtonVisible(bool visible);
    int mode() const;
    void setMode(int mode);

    DateComboWidget *dateCombo() const { return m_dateCombo; }
    QToolButton *applyButton() const { return m_applyButton; }
    QToolButton *resetButton() const { return m_resetButton; }

    // The first year offered.
    static constexpr int firstYear = 2012;

signals:
    void applyFilter(int Y, int M, int D);
    void onHide();

protected:
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_ApplyButton_clicked();
    void on_ResetButton_clicked();

private:
    QToolButton *m_applyButton = nullptr;
    QToolButton *m_resetButton = nullptr;
    DateComboWidget *m_dateCombo = nullptr;
};
