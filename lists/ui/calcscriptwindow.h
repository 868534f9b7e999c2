#pragma once

#include <QStringList>
#include <QWidget>

// Stands in for the script console until it exists: a window that lists the experiment data
// files it was opened with.
class CalcScriptWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalcScriptWindow(const QStringList &fileNames, QWidget *parent = nullptr);
    ~CalcScriptWindow() override;

    QStringList fileNames() const { return m_fileNames; }

private:
    QStringList m_fileNames;
};
