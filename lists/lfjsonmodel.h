#pragma once

#include "lists/jsonmodel.h"
#include "lists/labelitem.h"

#include <QVariantList>

// The web-service list of items that carry one label each (integer property "label", 0 for
// none): it keeps a filter of label ids that the subclasses send with their list requests, shows
// each row's label colour and name from a catalogue handed in by the panel, and asks the service
// to give an item another label.
class LFJSONModel : public JSONModel
{
    Q_OBJECT

public:
    enum LabelFilterType { FilterAll = -1, FilterNone = 0 };
    Q_ENUM(LabelFilterType)

    explicit LFJSONModel(QObject *parent = nullptr);
    ~LFJSONModel() override;

    Q_INVOKABLE void appendLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilters(bool update = true);
    Q_INVOKABLE bool containsLabelFilterId(int id) const { return m_labelFilter.contains(id); }
    Q_INVOKABLE QVector<int> getLabelFilter() const { return m_labelFilter; }
    // The filter's ids joined by ","; "-1" for no restriction.
    Q_INVOKABLE QString getLabelFilterString() const;
    Q_INVOKABLE void setLabels(const QVariantList &labels);
    void setLabels(const QVector<QSharedPointer<LabelItem>> &labels);
    Q_INVOKABLE void setLabel(int id, int lblid);
    Q_INVOKABLE QVariantMap getLabelObject(int id) const;
    Q_INVOKABLE int getRowLabelId(int row) const;

protected:
    QVariant extraRoleData(const ItemPtr &item, int role) const override;
    QVariant backgroundData(int row, int column) const override;
    QVariant foregroundData(int row, int column) const override;
    // Whether a changed record may have left or moved within the listed page, by the changed
    // values: the sort column, the name under a text filter, or a label the filter holds.
    virtual bool changeLeavesPlace(const QVariantMap &changes) const;
    // The catalogue's label of that id, or a fresh empty one with id -1.
    QSharedPointer<LabelItem> findLabel(int id) const;

    int m_labelColorRole = 0;
    int m_labelNameRole = 0;

private:
    QVector<int> m_labelFilter;
    QVector<QSharedPointer<LabelItem>> m_labels;
};
