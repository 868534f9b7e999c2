#pragma once

// Shared by the energy report tests: full scans made from the parameter-set fixture with parts of
// their tree replaced, and the account options that decide which modules a report offers.

#include "data/datafile.h"
#include "web/userdata.h"

#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace EnergyTest {

// Every "view" option the energy reports ask for, each on unless named in `off`.
inline void setViewOptions(const QStringList &off = {})
{
    QJsonObject view;
    for (const char *option : { "lifestyle", "efield", "analysis", "diagram", "organs_balance",
                                "chakras", "chakras_description", "doshas", "vertebras", "teeth",
                                "enneagram", "biorthytms", "yin_yang", "organs_energy", "fingers" })
        view.insert(QLatin1String(option), !off.contains(QLatin1String(option)));
    view.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    view.insert(QStringLiteral("vertebras_name"), QStringLiteral("Spine"));
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", view } } } });
}

// "count" meridians named "Meridian <i>", with values 1 + i on both hands.
inline QString meridians(int count)
{
    QString items;
    for (int i = 0; i < count; ++i)
        items += QStringLiteral("<Name%1 value=\"Meridian %1\"/><Left_value%1 value=\"%2\"/>"
                                "<Right_value%1 value=\"%2\"/>")
                     .arg(i)
                     .arg(1 + i);
    return QStringLiteral("<meridians>%1</meridians>").arg(items);
}

// Lifestyle scores in sphere order.
inline QString lifestyle(const QList<double> &scores)
{
    const char *const leaves[] = { "physical",   "nutrition", "environment",
                                   "psychology", "sleeping",  "hormonal" };
    QString items;
    for (int i = 0; i < scores.size() && i < 6; ++i)
        items +=
            QStringLiteral("<%1 value=\"%2\"/>").arg(QLatin1String(leaves[i])).arg(scores.at(i));
    return QStringLiteral("<lifestyle><common>%1</common></lifestyle>").arg(items);
}

// The fixture full scan with texts of its tree replaced (and a lifestyle node when given), loaded
// from a file in `dir`.
inline std::unique_ptr<DataFile> fullScan(const QTemporaryDir &dir,
                                          const QMap<QString, QString> &replace = {},
                                          const QString &lifestyleNode = QString())
{
    QFile fixture(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd"));
    if (!fixture.open(QIODevice::ReadOnly))
        return nullptr;
    QString text = QString::fromUtf8(fixture.readAll());
    for (auto it = replace.constBegin(); it != replace.constEnd(); ++it) {
        if (!text.contains(it.key()))
            return nullptr;
        text.replace(it.key(), it.value());
    }
    text.replace(QStringLiteral("</energy>"), lifestyleNode + QStringLiteral("</energy>"));
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("scan%1.lvd").arg(++serial));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        return nullptr;
    out.close();
    auto file = std::make_unique<DataFile>();
    if (!file->load(path) || file->expType() != ExperimentTypes::FULL_SCAN)
        return nullptr;
    return file;
}

// The fixture's meridian node, to be replaced.
inline QString fixtureMeridians()
{
    return QStringLiteral("<meridians><Name0 value=\"Yin of Heart\"/><Left_value0 value=\"1\"/>"
                          "<Right_value0 value=\"2\"/></meridians>");
}

} // namespace EnergyTest
