#pragma once

#include "lvditem.h"
#include "lvdnamedlist.h"

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QVector>

// One branch of an experiment data file: child nodes and typed leaves, each by exact name. The
// two name spaces are separate. Children and leaves are visited in the order they were first
// stored. Reading is safe from several threads at once; changes need one thread alone.
class LVDNode
{
public:
    LVDNode();
    ~LVDNode();
    LVDNode(const LVDNode &) = delete;
    LVDNode &operator=(const LVDNode &) = delete;

    // Leaf lookups; a missing leaf gives the default, text that does not convert gives 0.
    int getInt(const QString &name, int defaultValue = 0) const;
    double getDouble(const QString &name, double defaultValue = 0.0) const;
    QString getString(const QString &name, const QString &defaultValue = QString()) const;
    // Whether the leaf's integer (0 when missing) equals the value.
    bool getBool(const QString &name, int value = 1) const;
    // An ISO date; today when the leaf is missing, invalid when its text is no date.
    QDate getDate(const QString &name) const;
    // An ISO date-time; now (local) when the leaf is missing. With utc set, a text without zone
    // is taken as UTC wall-clock time, and a text with an offset is converted to UTC.
    QDateTime getDateTime(const QString &name, bool utc) const;

    // The leaf of the alternative name when useAlternative is set and it exists, else the leaf of
    // the name; null when the chosen leaf does not exist.
    LVDItem *item(const QString &name, const QString &alternative = QString(),
                  bool useAlternative = false) const;
    double getIntAlt(const QString &name, const QString &alternative, bool useAlternative,
                     int defaultValue) const;
    double getDoubleAlt(const QString &name, const QString &alternative, bool useAlternative,
                        double defaultValue) const;
    QString getStringAlt(const QString &name, const QString &alternative, bool useAlternative,
                         const QString &defaultValue) const;

    // "|"-separated lists, at most maxCount values; a part that does not convert gives 0.
    QVector<int> getIntList(const QString &name, int maxCount) const;
    QVector<double> getDoubleList(const QString &name, int maxCount) const;
    // Pairs of getIntList(name, maxCount) as points; an odd last value is dropped.
    QVector<QPoint> getPointList(const QString &name, int maxCount) const;

    LVDNode *childNode(const QString &name, const QString &alternative = QString(),
                       bool useAlternative = false) const;

    // Changes. The node takes ownership; what was stored under the name is deleted.
    void setItem(const QString &name, LVDItem *item);
    void setInt(const QString &name, int value);
    void setDouble(const QString &name, double value);
    void setString(const QString &name, const QString &value);
    void setChild(const QString &name, LVDNode *node);
    LVDNode *addChild(const QString &name);

    // A deep copy, owned by the caller.
    LVDNode *clone() const;

    // Children and leaves in stored order.
    int childCount() const { return m_children.count(); }
    const QString &childName(int index) const { return m_children.nameAt(index); }
    LVDNode *childAt(int index) const { return m_children.at(index); }
    int itemCount() const { return m_items.count(); }
    const QString &itemName(int index) const { return m_items.nameAt(index); }
    LVDItem *itemAt(int index) const { return m_items.at(index); }

private:
    LVDNamedList<LVDNode> m_children;
    LVDNamedList<LVDItem> m_items;
};
