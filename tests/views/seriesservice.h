#pragma once

// The local web service for the value series' tests: started on 127.0.0.1 on a free port with a
// data folder, a program data folder and settings of its own, logged in as its demo account, and
// capturing every request it receives. The experiment value cache lives in the program data
// folder and is dropped with the fixture.

#include "tests/web/glowpicture.h"
#include "tests/web/localservice.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/fileutils.h"
#include "views/experimentpropertycache.h"
#include "web/contentsourcemanager.h"
#include "web/remotecontentsource.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <memory>

// How long a test waits for values the service calculates first (the scans it was given).
constexpr int calculationWait = 180000;

class SeriesService
{
public:
    // The demo account's own card.
    static constexpr int demoCard = 1;

    struct Request
    {
        QString method;
        QJsonObject params;
    };

    SeriesService()
    {
        setAppDirPathOverride(m_dir.path());
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        m_service = std::make_unique<LocalService>(
            QString(), LocalService::testKey(),
            QStringList { QStringLiteral("--capture"), capturePath(),
                          QStringLiteral("--no-demo-experiments") });
        m_service->useForProgram();
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
    }
    ~SeriesService()
    {
        ExperimentPropertyCache::destroyInstance();
        m_service.reset();
        ContentSourceManager::instance()->setLoginPassword(QString(), QString());
        AppConfig::destroyInstance();
        setAppDirPathOverride(QString());
    }

    bool isValid() const { return m_service->isValid(); }
    LocalService &service() { return *m_service; }

    // Uploads an experiment of the card; its id (the service counts from 1), or 0 on failure.
    int addScan(int type, qint64 created, const QString &data, int card = demoCard)
    {
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        const int code = source.blockingCallInt(QStringLiteral("exp_uploadExperiment"),
                                                { { "cardid", card },
                                                  { "exptype", type },
                                                  { "comments", QString() },
                                                  { "chipid", QString() },
                                                  { "created", double(created) },
                                                  { "explength", 0 },
                                                  { "expdata", fingerRun(type, data) },
                                                  { "fieldsarray", QJsonObject() } });
        return code == 0 ? ++m_scans : 0;
    }

    // The uploaded data of a scan the service calculates: glow pictures of the kind's fingers
    // (all ten of a full scan, the two ring fingers of a stress test), drawn from the text, so
    // that scans of other texts have other values.
    static QString fingerRun(int type, const QString &text)
    {
        const QVector<int> fingers = type == 4 ? QVector<int> { 8, 3 }
                                               : QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        const uint seed = qHash(text);
        const QString field = QStringLiteral("!expdatasplitter_int!");
        QString run;
        for (int finger : fingers) {
            GlowFrames::GlowShape shape;
            shape.band = 20 + (seed + uint(finger)) % 9;
            shape.brightness = 170 + int((seed / 9 + uint(finger)) % 40);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            drawnGlowPicture(seed + uint(finger), shape).save(&buffer, "PNG");
            run += QStringLiteral("!expdatasplitter!") + QString::number(finger) + field
                + QStringLiteral("185") + field + QStringLiteral("157") + field
                + QString::fromLatin1(png.toBase64()) + field + text;
        }
        return run;
    }

    // Waits until the service has calculated every scan added so far. Its answer for values
    // waits a while for calculations still running and then leaves those experiments out, as a
    // load of the program would; a loaded machine can take longer than that wait. False when
    // they are not all calculated within calculationWait.
    bool waitCalculated()
    {
        QStringList ids;
        for (int id = 1; id <= m_scans; ++id)
            ids.append(QString::number(id));
        // Every scan has one of these values once calculated.
        const QStringList paths { QStringLiteral("//*/params/common/Energy"),
                                  QStringLiteral("//*/params/common/Stress") };
        const QDeadlineTimer deadline(calculationWait);
        for (;;) {
            const QJsonObject values = valuesOf(ids, paths);
            if (std::all_of(ids.cbegin(), ids.cend(), [&values](const QString &id) {
                    return !values.value(id).toObject().isEmpty();
                }))
                return true;
            if (deadline.hasExpired())
                return false;
        }
    }

    // What the service would answer for those values of the experiment.
    QJsonObject valuesOf(int id, const QStringList &paths)
    {
        return valuesOf({ QString::number(id) }, paths).value(QString::number(id)).toObject();
    }

    // The service's values of those experiments, by id.
    QJsonObject valuesOf(const QStringList &ids, const QStringList &paths)
    {
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QJsonObject result;
        source.blockingCallObject(QStringLiteral("exp_getParams"),
                                  { { "idlist", ids.join(QLatin1Char(',')) },
                                    { "params", paths.join(QStringLiteral("|||")) } },
                                  result);
        return result.value(QStringLiteral("values")).toObject();
    }

    // From now on the service answers the method with this result.
    void script(const QString &method, const QJsonValue &result)
    {
        m_answers.insert(method, result);
        QFile file(m_service->folder() + QStringLiteral("/answers.json"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(m_answers).toJson());
    }

    // The requests received so far, in order.
    QVector<Request> requests() const
    {
        QVector<Request> result;
        QFile file(capturePath());
        if (!file.open(QIODevice::ReadOnly))
            return result;
        while (!file.atEnd()) {
            const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
            result.append({ line.value(QStringLiteral("method")).toString(),
                            line.value(QStringLiteral("params")).toObject() });
        }
        return result;
    }
    QStringList methods() const
    {
        QStringList result;
        for (const Request &request : requests())
            result.append(request.method);
        return result;
    }

private:
    QString capturePath() const { return m_dir.filePath(QStringLiteral("requests.jsonl")); }

    QTemporaryDir m_dir;
    std::unique_ptr<LocalService> m_service;
    QJsonObject m_answers;
    int m_scans = 0;
};
