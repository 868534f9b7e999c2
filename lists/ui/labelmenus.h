#pragma once

#include "lists/jsonrequest.h"

#include <QObject>

class JSONTableView;
class LabelJSONModel;
class LFJSONModel;
class QAction;
class QIcon;
class QMenu;
class QWidget;

// The two label menus of a labelled list: the filter menu ("All", "No label" and one entry per
// label; with no filter every entry shows checked) and the label menu that gives the selected
// records a label ("Empty label" removes it; "Edit labels..." asks for the label editor). Both
// are rebuilt from the labels model after each good list or change of labels.
class LabelMenus : public QObject
{
    Q_OBJECT

public:
    LabelMenus(LFJSONModel *model, LabelJSONModel *labels, JSONTableView *table, QWidget *parent);
    ~LabelMenus() override;

    QMenu *filterMenu() const { return m_filterMenu; }
    QMenu *labelMenu() const { return m_labelMenu; }

    // The data of the "Edit labels..." entry.
    static constexpr int editLabelsData = -100;

signals:
    void editLabelsRequested();

private slots:
    void labelsLoaded(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void filterMenuAboutToShow();
    void filterEntryTriggered();
    void labelMenuAboutToShow();
    void labelEntryTriggered();

private:
    QAction *addEntry(QMenu *menu, const QIcon &icon, const QString &text, int data, bool checkable,
                      void (LabelMenus::*slot)());

    LFJSONModel *m_model;
    LabelJSONModel *m_labels;
    JSONTableView *m_table;
    QMenu *m_filterMenu;
    QMenu *m_labelMenu;
};
