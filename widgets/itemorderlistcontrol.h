#pragma once

#include <QWidget>

class QCheckBox;
class QToolButton;

// One row of an ItemOrderList: a check box with the entry's text and icon, and the up and down
// buttons that ask the list to move the row.
class ItemOrderListControl : public QWidget
{
    Q_OBJECT

public:
    explicit ItemOrderListControl(QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QString text() const;
    void setText(const QString &text);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    bool isChecked() const;
    void setChecked(bool checked);
    bool isUpVisible() const;
    void setUpVisible(bool visible);
    bool isDownVisible() const;
    void setDownVisible(bool visible);
    QCheckBox *checkBox() const { return m_check; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void clicked(bool checked);
    void moved(int fromRow, int toRow);

private:
    int m_row = 0;
    QString m_key;
    QCheckBox *m_check;
    QToolButton *m_up;
    QToolButton *m_down;
};
