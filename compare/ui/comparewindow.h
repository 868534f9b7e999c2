#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The comparison page. Stands in for the comparison window until it exists: it names the
// experiment type and how many experiments of the compare list it was asked to compare, and
// leads back.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Takes the compare list's experiments of that type.
    void loadExperiments(int exptype);
    int expType() const { return m_expType; }
    int experimentCount() const { return m_count; }
    QToolButton *backButton() const { return m_back; }

signals:
    void backClicked();

private:
    QLabel *m_label;
    QToolButton *m_back;
    int m_expType = 0;
    int m_count = 0;
};
