#pragma once

// Experiments with lifestyle scores and organ-level values (doshas, organs and systems), built in
// memory the way a data file holds them.

#include "../params/paramstesttools.h"
#include "params/lifestyleparams.h"
#include "params/organsparams.h"

#include <QVector>

#include <memory>

// A full scan with the six lifestyle scores in sphere order.
inline std::unique_ptr<DataFile> lifestyleExperiment(const QVector<double> &scores,
                                                     const QString &comments = QString())
{
    static const char *const leaves[6] = { "physical",   "nutrition", "environment",
                                           "psychology", "sleeping",  "hormonal" };
    auto data = std::make_unique<DataFile>();
    data->setComments(comments);
    LVDNode *common = makeNode(*data, QStringLiteral("energy/lifestyle/common"));
    for (int i = 0; i < scores.size() && i < 6; ++i)
        common->setDouble(QLatin1String(leaves[i]), scores.at(i));
    data->lifestyleParams()->load(QStringLiteral("energy/lifestyle"), ExperimentTypes::FULL_SCAN);
    return data;
}

// One item of an organ-level group with the same energy on both sides (or, with NaN as the right
// value, an item without a right side).
inline void addOrganItem(LVDNode *node, int i, const QString &name, double left, double right)
{
    const QString n = QString::number(i);
    node->setString(QStringLiteral("Name") + n, name);
    node->setDouble(QStringLiteral("Left_value") + n, left);
    node->setDouble(QStringLiteral("Right_value") + n, qIsNaN(right) ? -999999.0 : right);
}

// A full scan whose doshas have these values (each side 5 above it: the dosha scale's middle is
// 5) and deviations.
inline std::unique_ptr<DataFile> doshaExperiment(const QVector<double> &values,
                                                 const QVector<double> &deviations = {},
                                                 const QString &comments = QString())
{
    static const char *const names[3] = { "Vata", "Pitta", "Kapha" };
    auto data = std::make_unique<DataFile>();
    data->setComments(comments);
    makeNode(*data, QStringLiteral("energy/organs/organs"));
    LVDNode *doshas = makeNode(*data, QStringLiteral("energy/organs/doshas"));
    for (int i = 0; i < values.size(); ++i) {
        addOrganItem(doshas, i, QLatin1String(names[i % 3]), values.at(i) + 5, values.at(i) + 5);
        doshas->setDouble(QStringLiteral("dev") + QString::number(i), deviations.value(i));
    }
    data->organsParams()->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
    return data;
}

// One organ of organExperiment: its name, side energies (NaN right: unpaired) and whether the
// organ list shows it.
struct OrganFixture
{
    QString name;
    double left;
    double right;
    bool shown;
};

// One system of organExperiment: its name and the positions of its organs ("0|2").
struct SystemFixture
{
    QString name;
    QString organs;
};

inline std::unique_ptr<DataFile> organExperiment(const QVector<OrganFixture> &organs,
                                                 const QVector<SystemFixture> &systems)
{
    auto data = std::make_unique<DataFile>();
    LVDNode *organNode = makeNode(*data, QStringLiteral("energy/organs/organs"));
    for (int i = 0; i < organs.size(); ++i) {
        const OrganFixture &organ = organs.at(i);
        addOrganItem(organNode, i, organ.name, organ.left, organ.right);
        organNode->setInt(QStringLiteral("ShowInOrgans") + QString::number(i), organ.shown);
    }
    LVDNode *systemNode = makeNode(*data, QStringLiteral("energy/organs/systems"));
    for (int i = 0; i < systems.size(); ++i) {
        addOrganItem(systemNode, i, systems.at(i).name, 1, 1);
        systemNode->setString(QStringLiteral("Organs") + QString::number(i), systems.at(i).organs);
    }
    data->organsParams()->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
    return data;
}
