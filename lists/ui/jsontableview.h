#pragma once

#include "lists/jsonrequest.h"

#include <QTableView>
#include <QVector>

class InformationLabel;
class JSONModel;

// The table every web-service list is shown in. While its model talks to the service a label
// over the view says so (or shows the error); after every load the record that was current is
// selected again (or the one chosen while it loaded), or the row in its place, or the first row;
// and the number of rows that fit the view's height (at least one) becomes the model's page size.
// A list that loaded without a record shows the note its kind gives for that (a search that
// found nothing), in place of the rows. The view does not own its model.
class JSONTableView : public QTableView
{
    Q_OBJECT

public:
    explicit JSONTableView(JSONModel *model, QWidget *parent = nullptr);
    ~JSONTableView() override;

    JSONModel *jsonModel() const { return m_model; }

    int currentRow() const;
    int currentId() const;
    QVector<int> selectedRows() const;
    QVector<int> selectedIds() const;
    void setRowHeight(int height);
    int rowHeight() const;
    void setMultiSelection(bool on);
    // Makes the row current and selects it whole (a table that selects nothing only moves its
    // current row). QTableView's own selectRow looks for the column at the viewport's far edge in
    // a right-to-left layout, finds none and does nothing; this one takes the first visible
    // column in either direction.
    void selectRow(int row);
    // Lists page 1 again and selects its first row.
    void reloadFirstPage();
    void setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode);

    // Between a resize and the page-size step that follows it.
    static constexpr int pageSizeDelayMs = 50;
    // True from a resize until its page-size step has run.
    bool pageSizePending() const { return m_pageSizePending; }

public slots:
    void on_beginLoading();
    void on_endLoading(bool isError, const QString &errorString,
                       JSONRequest::JSONRequestType rtype);

protected:
    // Called each time a new page size was handed to the model.
    virtual void numLinesApplied();
    // What a list that loaded without any record says; empty for no note. Asked at the end of
    // each such load.
    virtual QString emptyListNote() const;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateIcon();

private:
    void updateNumLines();
    void placeLabel(InformationLabel *label);
    void showEmptyNote(const QString &text);

    InformationLabel *m_infoLabel = nullptr;
    InformationLabel *m_emptyNote = nullptr;
    int m_selectId = -1;
    int m_selectRow = -1;
    bool m_firstPage = false;
    // From the start of a load that keeps the choice (all but a first page) to its answer: a row
    // chosen meanwhile is the one selected when it arrives.
    bool m_choiceWhileLoading = false;
    bool m_pageSizePending = false;
    // An empty page while the service reports records is asked for once more, not again and
    // again.
    bool m_emptyPageRetried = false;
    JSONModel *m_model = nullptr;
};
