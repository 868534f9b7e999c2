#pragma once

#include <QRect>
#include <QTableView>

class UploadModel;
class UploadCellDelegate;

// The table of the offline experiments: name and status, with the edit and delete buttons drawn
// into the status cell of each waiting experiment.
class UploadTableWidget : public QTableView
{
    Q_OBJECT

public:
    enum EditButtonKind { EditButton = 0, DeleteButton = 1 };
    Q_ENUM(EditButtonKind)

    explicit UploadTableWidget(QWidget *parent = nullptr);
    ~UploadTableWidget() override;

    UploadModel *uploadModel() const { return m_model; }
    // Lists the folder again.
    void reload();

    // The areas of the two buttons in a status cell's rectangle.
    static QRect deleteButtonArea(const QRect &cell);
    static QRect editButtonArea(const QRect &cell);

signals:
    void clickOnCellButton(UploadTableWidget::EditButtonKind kind, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The row and the status cell under the position, when it is one whose buttons react.
    bool buttonCellAt(const QPoint &position, QRect &cell, int &row) const;
    // The button under the position; -1 for none.
    int buttonAt(const QPoint &position, int &row) const;

    UploadModel *m_model = nullptr;
    UploadCellDelegate *m_delegate = nullptr;
};
