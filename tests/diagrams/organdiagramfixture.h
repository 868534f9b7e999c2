#pragma once

// Experiments with an organ diagram, built in memory the way a data file holds it: one item per
// organ of each hand with its deviation value, its energy value (ten times as large), finger and
// sector.

#include "../params/paramstesttools.h"
#include "params/diagramparams.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVector>

#include <memory>

inline const QStringList &organFixtureNames()
{
    static const QStringList names { QStringLiteral("Heart"),    QStringLiteral("Lungs"),
                                     QStringLiteral("Liver"),    QStringLiteral("Kidneys"),
                                     QStringLiteral("Spleen"),   QStringLiteral("Stomach"),
                                     QStringLiteral("Colon"),    QStringLiteral("Small intestine"),
                                     QStringLiteral("Bladder"),  QStringLiteral("Gall bladder"),
                                     QStringLiteral("Pancreas"), QStringLiteral("Thyroid gland") };
    return names;
}

// Item i of a hand: "<organ> L" or "<organ> R", finger i mod 10 (the hand's own fingers), sector
// i + 1.
inline void writeOrganSide(DataFile &data, const QString &path, const QVector<double> &values,
                           bool left)
{
    LVDNode *side = makeNode(data, path);
    side->setInt(QStringLiteral("count"), values.size());
    for (int i = 0; i < values.size(); ++i) {
        const QString n = QString::number(i);
        const QString organ = organFixtureNames().at(i % organFixtureNames().size());
        side->setString(QStringLiteral("Name") + n,
                        organ + (left ? QStringLiteral(" L") : QStringLiteral(" R")));
        side->setDouble(QStringLiteral("Value") + n, values.at(i));
        side->setDouble(QStringLiteral("ValueI") + n, values.at(i) * 10);
        side->setInt(QStringLiteral("Finger") + n, (left ? 5 : 0) + i % 5);
        side->setInt(QStringLiteral("Sector") + n, i + 1);
    }
}

// A full scan (or, with after, the second diagram of a before/after scan) of a person born in
// 2000 - age, made in 2000.
inline std::unique_ptr<DataFile> organExperiment(const QVector<double> &left,
                                                 const QVector<double> &right, int age = 40,
                                                 const QString &comments = QString(),
                                                 bool after = false)
{
    auto data = std::make_unique<DataFile>();
    data->setCreated(QDateTime(QDate(2000, 6, 1), QTime(12, 0), Qt::UTC));
    data->setUserBirthday(QDate(2000 - age, 1, 1));
    data->setComments(comments);
    const QString path =
        after ? QStringLiteral("after/energy/diagram") : QStringLiteral("energy/diagram");
    makeNode(*data, path + QStringLiteral("/common"))->setDouble(QStringLiteral("hs"), 1.25);
    writeOrganSide(*data, path + QStringLiteral("/left"), left, true);
    writeOrganSide(*data, path + QStringLiteral("/right"), right, false);
    data->diagramParams(after)->load(path,
                                     after ? ExperimentTypes::BA_SCAN : ExperimentTypes::FULL_SCAN);
    return data;
}

// Twelve organs per hand with deviation values spread over the scale.
inline std::unique_ptr<DataFile> typicalOrganExperiment(const QString &comments = QString())
{
    return organExperiment({ 0.4, -1.2, 1.8, 0.9, -0.3, 2.4, -2.2, 0.1, 1.1, -0.8, 0.5, 1.6 },
                           { 0.7, -0.6, 1.2, 2.1, -1.5, 0.3, -0.2, 1.9, 0.8, -2.6, 0.2, 1.4 }, 40,
                           comments);
}
