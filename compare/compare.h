#pragma once

#include "core/singleton.h"

#include <QSharedPointer>
#include <QVector>

class CardItem;
class CompareFilterModel;
class CompareModel;
class ExpItem;
class QModelIndex;

// The process-wide list of experiments picked for comparison, in memory only: the experiment
// lists add to it, every compare panel shows it through the one type filter, and the comparison
// window loads the filtered rows. Log-out empties it. GUI thread only.
class Compare : public Singleton<Compare>
{
    Q_OBJECT

public:
    ~Compare() override;

    CompareModel *compareModel() const { return m_model; }
    // The list through the type filter; the panels sort it from the oldest experiment on.
    CompareFilterModel *filterModel() const { return m_filter; }
    // The type filter; 0 (every type) until a panel sets it.
    int expType() const;
    // Every entry, whatever the filter.
    int count() const;

    // The types that can be compared: environment, full scan, stress test and one finger.
    static bool isComparableType(const QSharedPointer<ExpItem> &experiment);
    bool contains(int id) const;
    // Adds the experiment with its card's person data; other types and ids already listed are
    // ignored.
    void addExperiment(const QSharedPointer<CardItem> &card,
                       const QSharedPointer<ExpItem> &experiment);
    // Refreshes the entry of a listed experiment; never adds one.
    void updateExperiment(const QSharedPointer<CardItem> &card,
                          const QSharedPointer<ExpItem> &experiment);
    // True when every experiment is listed (also for none).
    bool containsAll(const QVector<QSharedPointer<ExpItem>> &experiments) const;
    // True when every experiment is of a comparable type and its file is in the download store
    // (also for none).
    static bool canCompare(const QVector<QSharedPointer<ExpItem>> &experiments);
    // Removes the experiment at an index of the filter model.
    void removeAt(const QModelIndex &index);

public slots:
    void setExpType(int type);
    void clear();
    // Gives the list its person icon again (after a theme change).
    void updateTableCompare();

signals:
    // Rows came into or left the list or its filtered view.
    void numRowsChanged();
    void expTypefilterChanged(int exptype);
    void added(int exptype);

private:
    friend class Singleton<Compare>;
    Compare();

    CompareModel *m_model;
    CompareFilterModel *m_filter;
};
