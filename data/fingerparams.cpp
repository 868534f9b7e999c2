/*
 * Loads the fingers of one experiment node. fingerKeys chooses the child keys by experiment type,
 * one FingerParam is made per key, and each is filled by its own job through runParallelJobs. When
 * all the jobs are done, the calling thread keeps, in key order, each finger that loaded and has
 * it adopt its sectors; every other finger is deleted. fingerKeyLess orders the node names of a
 * one-finger series by their digits.
 */
#include "fingerparams.h"

#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/lvdnode.h"
#include "data/paralleljobs.h"
#include "data/readonlylistproperty.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

QStringList fingerKeys(const LVDNode *node, ExperimentTypes::Type type)
{
    switch (type) {
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::BA_SCAN:
        // Left and right fingers alternate, L1, R1, L2 and so on to R5, and this sets the list
        // order.
        return { QStringLiteral("L1"), QStringLiteral("R1"), QStringLiteral("L2"),
                 QStringLiteral("R2"), QStringLiteral("L3"), QStringLiteral("R3"),
                 QStringLiteral("L4"), QStringLiteral("R4"), QStringLiteral("L5"),
                 QStringLiteral("R5") };
    case ExperimentTypes::STRESSTEST_SCAN:
        return { QStringLiteral("fingerL"), QStringLiteral("fingerR") };
    case ExperimentTypes::ONEFINGER_SCAN: {
        QStringList keys;
        for (int i = 0; i < node->childCount(); ++i)
            keys.append(node->childName(i));
        // Every child becomes a key, sorted so that "pic2" comes before "pic10".
        std::sort(keys.begin(), keys.end(), &FingerParams::fingerKeyLess);
        return keys;
    }
    default:
        // Any other type gives no keys, so the load ends with an empty list and reports true.
        return {};
    }
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(QChar(QLatin1Char('0' + c.digitValue())));
    }
    return digits;
}

} // namespace

FingerParams::FingerParams(DataFile *parent)
    : ParamsBase(parent)
{
}

FingerParams::~FingerParams() = default;

bool FingerParams::fingerKeyLess(const QString &a, const QString &b)
{
    const QString digitsA = digitsOf(a);
    const QString digitsB = digitsOf(b);
    // Names with equal numbers, such as "a1" and "b1", compare as equal both ways, so std::sort
    // may place them in either order.
    if (!digitsA.isEmpty() && !digitsB.isEmpty())
        return digitsA.toInt() < digitsB.toInt();
    return a < b;
}

void FingerParams::load(const QString &path, ExperimentTypes::Type type)
{
    // The old fingers are deleted before the node is looked up, so a missing node leaves an empty
    // list.
    const QVector<FingerParam *> previous = std::exchange(m_fingers, {});
    qDeleteAll(previous);

    const LVDNode *node = experiment()->findNode(path);
    if (!node) {
        setLoaded(false);
        return;
    }

    const QStringList keys = fingerKeys(node, type);
    m_fingers.reserve(keys.size());
    // All the objects are made here, on the loading thread and with this object as their parent,
    // before any job runs; each job only fills its own object.
    for (int i = 0; i < keys.size(); ++i)
        m_fingers.append(new FingerParam(this));

    // Each task reads the shared tree, which nobody changes meanwhile, and fills only its own
    // finger; the list itself is not touched until all of them are done.
    const bool useAlternative = sex() != 0;
    PictureBudget *budget = experiment()->pictureBudget();
    // The results are char rather than bool because std::vector<bool> packs bits, and jobs writing
    // neighbouring entries at once would share a byte.
    std::vector<char> results(std::size_t(keys.size()), 0);
    std::vector<std::function<void()>> jobs;
    jobs.reserve(std::size_t(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        FingerParam *finger = m_fingers.at(i);
        const QString key = keys.at(i);
        char *result = &results[std::size_t(i)];
        // The key is captured by value and the result slot by pointer. Both vectors outlive
        // runParallelJobs, which the loading thread waits on.
        jobs.emplace_back([finger, node, key, useAlternative, budget, result] {
            *result = finger->load(node, key, useAlternative, budget);
        });
    }
    runParallelJobs(jobs);

    bool ok = true;
    QVector<FingerParam *> found;
    found.reserve(m_fingers.size());
    for (int i = 0; i < m_fingers.size(); ++i) {
        FingerParam *finger = m_fingers.at(i);
        if (results[std::size_t(i)]) {
            finger->adoptSectors();
            found.append(finger);
        } else {
            // A blank entry would read as finger 0, the right thumb.
            delete finger;
            ok = false;
        }
    }
    m_fingers = found;

    emit fingersChanged();
    // The result is false when any key had no node, yet the fingers that did load are kept and
    // announced.
    setLoaded(ok);
}

FingerParam *FingerParams::get(FingerType::Type finger) const
{
    // A one-finger series may hold several entries with the same finger number; the first one
    // found is returned.
    for (FingerParam *param : m_fingers) {
        if (param->finger() == finger)
            return param;
    }
    return nullptr;
}

QQmlListProperty<FingerParam> FingerParams::fingerList()
{
    return readOnlyListProperty(this, &m_fingers);
}
