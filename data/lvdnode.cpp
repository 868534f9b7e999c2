/*
 * Implements a tree node as two name-ordered stores, one for typed leaves and one for child nodes,
 * each owning what it holds. Getters look a name up and fall back to a default when it is missing;
 * the Alt variants first try an alternative name when asked to. List getters read a leaf's text
 * and split it on "|". Setters wrap values in new typed leaves and replace any leaf of the same
 * name in place. clone deep-copies the whole subtree.
 */
#include "lvdnode.h"

#include "lvddoubleitem.h"
#include "lvdintitem.h"
#include "lvdstringitem.h"

#include <QStringRef>

namespace {

// Calls convert(part) for each "|"-separated part of text, empty parts kept, at most maxCount
// times. Splits lazily, so a long text with a small limit costs only what is read.
template<typename Convert>
void forEachListPart(const QString &text, int maxCount, Convert convert)
{
    // "1||3" with maxCount 5 gives three parts: "1", "", "3"; with maxCount 2 it gives "1" and "".
    // Empty text still gives one empty part, and maxCount 0 gives none.
    int start = 0;
    for (int taken = 0; taken < maxCount; ++taken) {
        const int bar = text.indexOf(QLatin1Char('|'), start);
        const int end = bar < 0 ? text.size() : bar;
        convert(text.midRef(start, end - start));
        if (bar < 0)
            break;
        start = bar + 1;
    }
}

} // namespace

LVDNode::LVDNode() = default;
LVDNode::~LVDNode() = default;

int LVDNode::getInt(const QString &name, int defaultValue) const
{
    const LVDItem *leaf = m_items.value(name);
    return leaf ? leaf->toInt() : defaultValue;
}

double LVDNode::getDouble(const QString &name, double defaultValue) const
{
    const LVDItem *leaf = m_items.value(name);
    return leaf ? leaf->toDouble() : defaultValue;
}

QString LVDNode::getString(const QString &name, const QString &defaultValue) const
{
    const LVDItem *leaf = m_items.value(name);
    return leaf ? leaf->toString() : defaultValue;
}

bool LVDNode::getBool(const QString &name, int value) const
{
    // True only when the stored int equals value; a missing leaf reads as 0, so getBool(name, 0)
    // is true when the leaf is absent.
    return getInt(name, 0) == value;
}

QDate LVDNode::getDate(const QString &name) const
{
    const LVDItem *leaf = m_items.value(name);
    // A missing leaf yields today's date rather than an invalid one.
    const QString text = leaf ? leaf->toString() : QDate::currentDate().toString(Qt::ISODate);
    return QDate::fromString(text, Qt::ISODate);
}

QDateTime LVDNode::getDateTime(const QString &name, bool utc) const
{
    const LVDItem *leaf = m_items.value(name);
    const QString text =
        leaf ? leaf->toString() : QDateTime::currentDateTime().toString(Qt::ISODate);
    QDateTime result = QDateTime::fromString(text, Qt::ISODate);
    if (utc && result.isValid()) {
        // With utc, "12:00:00" without a zone is read as 12:00 UTC, while "12:00:00+02:00" becomes
        // 10:00 UTC.
        if (result.timeSpec() == Qt::LocalTime)
            result.setTimeSpec(Qt::UTC); // no zone in the text: its clock time is UTC
        else
            result = result.toUTC(); // an explicit offset names the instant; keep it
    }
    return result;
}

LVDItem *LVDNode::item(const QString &name, const QString &alternative, bool useAlternative) const
{
    // The alternative is only a first choice; when it is absent the plain name is used.
    if (useAlternative) {
        if (LVDItem *leaf = m_items.value(alternative))
            return leaf;
    }
    return m_items.value(name);
}

double LVDNode::getIntAlt(const QString &name, const QString &alternative, bool useAlternative,
                          int defaultValue) const
{
    // The leaf is read as an int, so a double leaf is truncated, and the result is then widened to
    // the double return type.
    const LVDItem *leaf = item(name, alternative, useAlternative);
    return leaf ? leaf->toInt() : defaultValue;
}

double LVDNode::getDoubleAlt(const QString &name, const QString &alternative, bool useAlternative,
                             double defaultValue) const
{
    const LVDItem *leaf = item(name, alternative, useAlternative);
    return leaf ? leaf->toDouble() : defaultValue;
}

QString LVDNode::getStringAlt(const QString &name, const QString &alternative, bool useAlternative,
                              const QString &defaultValue) const
{
    const LVDItem *leaf = item(name, alternative, useAlternative);
    return leaf ? leaf->toString() : defaultValue;
}

QVector<int> LVDNode::getIntList(const QString &name, int maxCount) const
{
    QVector<int> result;
    // A missing leaf reads as empty text, which yields a list holding one 0.
    forEachListPart(getString(name), maxCount,
                    [&result](const QStringRef &part) { result.append(part.toInt(nullptr, 10)); });
    return result;
}

QVector<double> LVDNode::getDoubleList(const QString &name, int maxCount) const
{
    QVector<double> result;
    forEachListPart(getString(name), maxCount,
                    [&result](const QStringRef &part) { result.append(part.toDouble()); });
    return result;
}

QVector<QPoint> LVDNode::getPointList(const QString &name, int maxCount) const
{
    // maxCount counts numbers, not points, so 6 allows at most 3 points. An odd leftover is
    // dropped: "1|2|3" gives the single point (1,2).
    const QVector<int> values = getIntList(name, maxCount);
    QVector<QPoint> points;
    points.reserve(values.size() / 2);
    for (int i = 0; i + 1 < values.size(); i += 2)
        points.append(QPoint(values.at(i), values.at(i + 1)));
    return points;
}

LVDNode *LVDNode::childNode(const QString &name, const QString &alternative,
                            bool useAlternative) const
{
    if (useAlternative) {
        if (LVDNode *child = m_children.value(alternative))
            return child;
    }
    return m_children.value(name);
}

void LVDNode::setItem(const QString &name, LVDItem *item)
{
    // The list takes ownership; a leaf already under this name is deleted and the new one keeps
    // its position.
    m_items.set(name, item);
}

void LVDNode::setInt(const QString &name, int value)
{
    setItem(name, new LVDIntItem(value));
}

void LVDNode::setDouble(const QString &name, double value)
{
    setItem(name, new LVDDoubleItem(value));
}

void LVDNode::setString(const QString &name, const QString &value)
{
    setItem(name, new LVDStringItem(value));
}

void LVDNode::setChild(const QString &name, LVDNode *node)
{
    m_children.set(name, node);
}

// An existing child of the same name is deleted along with its subtree, and the new empty node
// takes its place.
LVDNode *LVDNode::addChild(const QString &name)
{
    auto *child = new LVDNode;
    setChild(name, child);
    return child;
}

// The copy belongs to the caller, and names keep their order because each one is stored exactly
// once. Children are copied recursively, so the recursion goes as deep as the tree.
LVDNode *LVDNode::clone() const
{
    auto *copy = new LVDNode;
    for (int i = 0; i < m_children.count(); ++i)
        copy->setChild(m_children.nameAt(i), m_children.at(i)->clone());
    for (int i = 0; i < m_items.count(); ++i)
        copy->setItem(m_items.nameAt(i), m_items.at(i)->clone());
    return copy;
}
