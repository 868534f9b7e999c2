/*
 * Checks that LabelJSONModel loads, adds, edits and deletes labels through its content source and
 * keeps its rows in line with each reply. Most cases run against a FakeContentSource: the test
 * reads the request the model queued from `last()`, then answers it with `reply()`, so each step
 * runs synchronously and the order of requests can be counted. One case runs the same edits
 * against a LocalService instead and polls until the model is idle again. AppConfig and the fake
 * source are set up once for the whole class and torn down in reverse order.
 */
#include "demoservicelists.h"
#include "core/appconfig.h"
#include "lists/labeljsonmodel.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Returns null if the model was not built with a FakeContentSource, and every test then
// dereferences it, so the source must be installed before any model is constructed.
FakeContentSource *sourceOf(const JSONModel &model)
{
    return dynamic_cast<FakeContentSource *>(model.contentSource());
}

// Builds a successful labels_getLabels answer; "total" is derived from the array so it always
// matches the number of labels sent.
QJsonObject labelsReply(const QJsonArray &labels)
{
    return { { "errorcode", 0 }, { "total", labels.size() }, { "labellist", labels } };
}

// Two labels whose second entry the tests expect to read back as Qt::blue, with display names in
// column 2.
const QJsonArray twoLabels { QJsonObject { { "id", 1 }, { "name", "Red" }, { "color", 0xff0000 } },
                             QJsonObject {
                                 { "id", 2 }, { "name", "Blue" }, { "color", 0x0000ff } } };

} // namespace

class tst_LabelJSONModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // The config file lives in a temporary directory, so the run never reads or writes a user's
    // settings; install() must come before the first model is created.
    void initTestCase()
    {
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        FakeContentSource::install();
    }
    // Teardown runs in reverse order of setup so the fake source goes before the configuration it
    // was installed under.
    void cleanupTestCase()
    {
        FakeContentSource::uninstall();
        AppConfig::destroyInstance();
    }

    // Each row runs the same load with the label set flag off and on; the flag is expected to
    // travel as the "isexp" parameter.
    void listCarriesTheLabelSet_data()
    {
        QTest::addColumn<bool>("experiments");
        QTest::newRow("card labels") << false;
        QTest::newRow("experiment labels") << true;
    }
    // Building the model alone must send nothing; the first request comes only from refreshData().
    void listCarriesTheLabelSet()
    {
        QFETCH(bool, experiments);
        LabelJSONModel model;
        QAbstractItemModelTester tester(&model);
        if (experiments)
            model.setIsExperimentLabels(true);
        FakeContentSource *source = sourceOf(model);
        QCOMPARE(source->calls.size(), 0);
        model.refreshData();
        QCOMPARE(source->last().method, QStringLiteral("labels_getLabels"));
        QCOMPARE(source->last().params, QJsonObject({ { "isexp", experiments } }));
        source->reply(labelsReply(twoLabels));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.labelItems().at(1)->color(), QColor(Qt::blue));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("Red"));
        // Switching the set later keeps the list until the next refresh.
        model.setIsExperimentLabels(!experiments);
        QCOMPARE(source->calls.size(), 1);
        QCOMPARE(model.count(), 2);
    }

    // A colour-only edit is expected to be applied to the existing row, while a rename triggers a
    // full reload.
    void renameReloadsColourUpdatesInPlace()
    {
        LabelJSONModel model;
        QAbstractItemModelTester tester(&model);
        FakeContentSource *source = sourceOf(model);
        model.refreshData();
        source->reply(labelsReply(twoLabels));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.edit({ { "id", 2 }, { "name", "Blue" }, { "color", QColor(Qt::green) } });
        QCOMPARE(source->last().method, QStringLiteral("labels_editLabel"));
        const QJsonObject fields = source->last().params.value("fieldsarray").toObject();
        QCOMPARE(fields.value("id").toInt(), 2);
        QCOMPARE(fields.value("color").toInt(), qint32(QColor(Qt::green).rgba()));
        // Answering the edit with 0 is taken as success; the call count stays at 2 (load plus
        // edit), which shows that no reload was queued for a colour change.
        source->reply(0);
        QCOMPARE(source->pending(), 0);
        QCOMPARE(source->calls.size(), 2);
        QCOMPARE(model.labelItems().at(1)->color(), QColor(Qt::green));
        QVERIFY(!changed.isEmpty());

        // Same id with a new name: after the edit succeeds a fourth request, a fresh
        // labels_getLabels, is expected, and its single-label reply replaces both rows.
        model.edit({ { "id", 2 }, { "name", "Navy" }, { "color", QColor(Qt::green) } });
        source->reply(0);
        QCOMPARE(source->calls.size(), 4);
        QCOMPARE(source->last().method, QStringLiteral("labels_getLabels"));
        source->reply(labelsReply({ QJsonObject { { "id", 2 }, { "name", "Navy" } } }));
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("Navy"));
    }

    // Against the local service: the demo account's card labels, one added and recoloured.
    void labelsOfTheLocalService()
    {
        // Fails with the service's own error text when the local service cannot be started.
        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        const auto owned = makeOnDemoService<LabelJSONModel>(service);
        LabelJSONModel &model = *owned;
        QAbstractItemModelTester tester(&model);
        QSignalSpy ends(&model, &JSONModel::endLoading);
        model.refreshData();
        // Waits up to 30 seconds for the real round trip; the false argument of the last
        // endLoading signal means the load did not fail.
        QTRY_COMPARE_WITH_TIMEOUT(model.loadingStatus(), JSONModel::Idle, 30000);
        QCOMPARE(ends.last().at(0).toBool(), false);
        const int before = model.count();
        QVERIFY(before > 0);

        model.append({ { "name", "Zz new" }, { "color", QColor(Qt::red) } });
        QTRY_COMPARE_WITH_TIMEOUT(model.loadingStatus(), JSONModel::Idle, 30000);
        QCOMPARE(model.count(), before + 1);
        const QSharedPointer<LabelItem> added = model.labelItems().constLast();
        QCOMPARE(added->name(), QStringLiteral("Zz new"));
        QCOMPARE(added->color(), QColor(Qt::red));

        // The edit starts from the added label's full set of values, so only the colour differs
        // from what the service holds.
        QVariantMap values = added->values();
        values.insert(QStringLiteral("color"), QColor(Qt::blue));
        ends.clear();
        model.edit(values);
        QTRY_COMPARE_WITH_TIMEOUT(model.loadingStatus(), JSONModel::Idle, 30000);
        // Exactly one endLoading is expected for the edit, and the recolour must show on the same
        // last row.
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), false);
        QCOMPARE(model.labelItems().constLast()->color(), QColor(Qt::blue));
    }

    // Columns: the change to make, the value the fake source answers with, the endLoading failure
    // flag expected, the total number of requests including the initial load, and the row count
    // after the answer. A successful add keeps two rows but adds a reload as the third request. A
    // successful delete removes the row locally with no reload. Any non-zero answer, or the string
    // "0" rather than the number 0, counts as a failure and leaves the rows unchanged. An edit of
    // an id that is not listed succeeds and forces a reload.
    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("rows");
        QTest::newRow("add") << "add" << QJsonValue(0) << false << 3 << 2;
        QTest::newRow("add refused") << "add" << QJsonValue(5) << true << 2 << 2;
        QTest::newRow("delete") << "delete" << QJsonValue(0) << false << 2 << 1;
        QTest::newRow("delete refused") << "delete" << QJsonValue(1) << true << 2 << 2;
        QTest::newRow("delete answered by text")
            << "delete" << QJsonValue(QStringLiteral("0")) << true << 2 << 2;
        QTest::newRow("edit of a label not listed") << "edit9" << QJsonValue(0) << false << 3 << 2;
    }
    void changes()
    {
        QFETCH(QString, change);
        QFETCH(QJsonValue, result);
        QFETCH(bool, failed);
        QFETCH(int, requests);
        QFETCH(int, rows);
        LabelJSONModel model;
        QAbstractItemModelTester tester(&model);
        FakeContentSource *source = sourceOf(model);
        model.refreshData();
        source->reply(labelsReply(twoLabels));
        // The spy starts after the initial load, so entry 0 is the signal for the change under
        // test.
        QSignalSpy ends(&model, &JSONModel::endLoading);

        if (change == QLatin1String("add")) {
            model.append({ { "name", "Green" }, { "color", QColor(Qt::green) } });
            QCOMPARE(source->last().method, QStringLiteral("labels_addLabel"));
            QCOMPARE(source->last().params.value("fieldsarray").toObject().value("name"),
                     QJsonValue("Green"));
        } else if (change == QLatin1String("delete")) {
            // The delete request is expected to carry id 1.
            model.remove(1);
            QCOMPARE(source->last().method, QStringLiteral("labels_deleteLabel"));
            QCOMPARE(source->last().params.value("id"), QJsonValue(1));
        } else {
            model.edit({ { "id", 9 }, { "name", "Gone" } });
        }
        source->reply(result);
        QCOMPARE(ends.at(0).at(0).toBool(), failed);
        QCOMPARE(source->calls.size(), requests);
        QCOMPARE(model.count(), rows);
        // Only the cases that end in a reload make three requests, and that third request must be
        // a label list.
        if (requests == 3)
            QCOMPARE(source->last().method, QStringLiteral("labels_getLabels"));
    }
};

QTEST_MAIN(tst_LabelJSONModel)
#include "tst_labeljsonmodel.moc"
