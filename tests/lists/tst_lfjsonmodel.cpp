/*
 * Tests the label features of LFJSONModel through a small subclass, LabelledList, which fills rows
 * directly and sends every request to a FakeContentSource. The request method is built as "test_"
 * plus the request type number, and every request carries the current label filter string. This
 * lets the tests see which kind of request went out and under which filter. The cases cover how
 * the label filter grows and resets, and how the label catalogue given to setLabels colours cells.
 * They also cover resetting rows whose label is missing from a new catalogue, and what setLabels
 * does while a load is still running.
 */
#include "fakecontentsource.h"
#include "core/appconfig.h"
#include "lists/carditem.h"
#include "lists/lfjsonmodel.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Labelled cards whose list request carries the label filter.
class LabelledList : public LFJSONModel
{
    Q_OBJECT
public:
    // Column 1 is the "labelname" column, which the colour tests read with index(row, 1).
    LabelledList()
    {
        m_columns = { { QByteArrayLiteral("name"), QStringLiteral("Name") },
                      { QByteArrayLiteral("labelname"), QStringLiteral("Label") } };
        setNumLinesQuietly(10);
    }
    // Returns null unless FakeContentSource::install() ran before this model was built.
    FakeContentSource *source() const { return dynamic_cast<FakeContentSource *>(contentSource()); }
    int colorRole() const { return m_labelColorRole; }
    int nameRole() const { return m_labelNameRole; }
    // Rows with these label ids, ids from 1 up, without asking the service.
    void fill(const QVector<int> &labels)
    {
        // Rows are appended in order, so row i holds id i + 1; for example fill({ 3, 7, 0 }) gives
        // ids 1, 2 and 3 with labels 3, 7 and 0.
        for (int i = 0; i < labels.size(); ++i)
            appendItem(QVariantMap { { "id", i + 1 }, { "label", labels.at(i) } });
    }

protected:
    ItemPtr newItem() const override { return ItemPtr(new CardItem); }
    void buildRequest(QString &method, QJsonObject &params, const RequestPtr &request) override
    {
        // Naming the method after the numeric request type lets a test tell request kinds apart;
        // setLabelAsksTheService expects "test_6" together with a "fields" object, so that number
        // is the SetSomeFields type.
        method = QStringLiteral("test_%1").arg(int(request->type()));
        params.insert(QStringLiteral("labels"), getLabelFilterString());
        if (request->type() == JSONRequest::SetSomeFields)
            params.insert(QStringLiteral("fields"),
                          QJsonObject::fromVariantMap(request->data().toMap()));
    }
};

// Builds one catalogue entry in the map form that setLabels takes.
QVariantMap label(int id, const QString &name, const QColor &color)
{
    return { { "id", id }, { "name", name }, { "color", color } };
}

} // namespace

class tst_LFJSONModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Configuration and the fake source are shared by all cases, and the source must exist before
    // any LabelledList is constructed.
    void initTestCase()
    {
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        FakeContentSource::install();
    }
    void cleanupTestCase()
    {
        FakeContentSource::uninstall();
        AppConfig::destroyInstance();
    }

    // A new model starts with the FilterAll filter, shown as "-1", and sends nothing until the
    // filter changes.
    void labelFilter()
    {
        LabelledList model;
        QAbstractItemModelTester tester(&model);
        FakeContentSource *source = model.source();
        QCOMPARE(model.getLabelFilterString(), QStringLiteral("-1"));
        QVERIFY(model.containsLabelFilterId(LFJSONModel::FilterAll));
        QCOMPARE(source->calls.size(), 0);

        // Each new id triggers a request; answering it with an empty object lets the next one
        // through, and ids keep the order they were added in.
        model.appendLabelFilter(5);
        source->reply(QJsonObject());
        model.appendLabelFilter(0);
        source->reply(QJsonObject());
        QCOMPARE(model.getLabelFilter(), QVector<int>({ 5, 0 }));
        QCOMPARE(model.getLabelFilterString(), QStringLiteral("5,0"));
        QCOMPARE(source->calls.size(), 2);
        QCOMPARE(source->last().params.value("labels").toString(), QStringLiteral("5,0"));

        // Adding an id that is already in the filter sends no request.
        model.appendLabelFilter(5);
        QCOMPARE(source->calls.size(), 2);

        // Adding FilterAll replaces the whole list with "-1" and sends a request.
        model.appendLabelFilter(LFJSONModel::FilterAll);
        QCOMPARE(model.getLabelFilterString(), QStringLiteral("-1"));
        QCOMPARE(source->calls.size(), 3);
    }

    void removingTheLastLabelRestoresAll()
    {
        LabelledList model;
        FakeContentSource *source = model.source();
        // Passing false adds the id without sending a request.
        model.appendLabelFilter(5, false);
        QCOMPARE(source->calls.size(), 0);
        // Removing the only id falls back to "-1" and sends a request carrying that filter.
        model.removeLabelFilter(5);
        QCOMPARE(model.getLabelFilterString(), QStringLiteral("-1"));
        QCOMPARE(source->calls.size(), 1);
        QCOMPARE(source->last().params.value("labels").toString(), QStringLiteral("-1"));
        source->reply(QJsonObject());
        // Removing an id that is not present sends nothing, but removeLabelFilters() always sends
        // a request, even when the filter is already "-1".
        model.removeLabelFilter(5);
        QCOMPARE(source->calls.size(), 1);
        model.removeLabelFilters();
        QCOMPARE(source->calls.size(), 2);
    }

    // The text colour switches between a grey of 127 (white text) and one of 128 (black text);
    // pure blue takes white and yellow takes black.
    void textColourFollowsBrightness_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("blue") << QColor(0, 0, 255) << QColor(Qt::white);
        QTest::newRow("dark grey 127") << QColor(127, 127, 127) << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(255, 255, 0) << QColor(Qt::black);
        QTest::newRow("grey 128") << QColor(128, 128, 128) << QColor(Qt::black);
    }
    void textColourFollowsBrightness()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        LabelledList model;
        QAbstractItemModelTester tester(&model);
        // One row with label 4, then a catalogue that defines label 4, so the label cell shows its
        // name and colours.
        model.fill({ 4 });
        model.setLabels(QVariantList { label(4, QStringLiteral("Team"), background) });
        const QModelIndex cell = model.index(0, 1);
        QCOMPARE(model.data(cell, Qt::BackgroundRole).value<QColor>(), background);
        QCOMPARE(model.data(cell, Qt::ForegroundRole).value<QColor>(), text);
        QCOMPARE(model.data(cell, Qt::DisplayRole).toString(), QStringLiteral("Team"));
        QCOMPARE(model.data(cell, model.colorRole()).value<QColor>(), background);
    }

    // No catalogue has been given, so the lookups must return empty values rather than stale ones.
    void unknownLabelsShowNothing()
    {
        LabelledList model;
        QAbstractItemModelTester tester(&model);
        model.fill({ 4 });
        // Row 1 lies past the single row and -1 is negative; both give -1.
        QCOMPARE(model.getRowLabelId(1), -1);
        QCOMPARE(model.getRowLabelId(-1), -1);
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
        QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
        QCOMPARE(model.data(model.index(0, 0), model.nameRole()).toString(), QString());
        // An unknown label id yields an object whose "id" is -1.
        QCOMPARE(model.getLabelObject(9).value("id").toInt(), -1);
    }

    // Label 7 is missing from the new catalogue, so row 1 is reset to 0, while row 2 already holds
    // 0. dataChanged is expected for rows 0 and 1 only: row 0 is redrawn for its kept label, and
    // row 2 is not touched.
    void newCatalogueDropsUnknownLabels()
    {
        LabelledList model;
        QAbstractItemModelTester tester(&model);
        model.fill({ 3, 7, 0 });
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setLabels(QVariantList { label(3, QStringLiteral("Red"), Qt::red) });
        QCOMPARE(model.getRowLabelId(0), 3);
        QCOMPARE(model.getRowLabelId(1), 0);
        QCOMPARE(model.getRowLabelId(2), 0);
        QList<int> rows;
        for (const QList<QVariant> &args : qAsConst(changed))
            rows.append(args.at(0).toModelIndex().row());
        QCOMPARE(rows, QList<int>({ 0, 1 }));
    }

    // While a load is running, setLabels must leave row label ids as they are and emit no
    // dataChanged.
    void catalogueWhileLoadingTouchesNoRow()
    {
        LabelledList model;
        QAbstractItemModelTester tester(&model);
        model.fill({ 3, 7 });
        model.refreshData();
        QVERIFY(model.isBusy());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setLabels(QVariantList { label(3, QStringLiteral("Red"), Qt::red) });
        QCOMPARE(model.getRowLabelId(1), 7);
        QCOMPARE(changed.size(), 0);
        // The catalogue is taken all the same.
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Red"));
    }

    // setLabel only sends a SetSomeFields request naming id 1 and label 8; no reply is given, so
    // the row keeps label 3.
    void setLabelAsksTheService()
    {
        LabelledList model;
        model.fill({ 3 });
        model.setLabel(1, 8);
        QCOMPARE(model.source()->last().method, QStringLiteral("test_6"));
        QCOMPARE(model.source()->last().params.value("fields").toObject(),
                 QJsonObject({ { "id", 1 }, { "label", 8 } }));
        QCOMPARE(model.getRowLabelId(0), 3);
    }
};

QTEST_MAIN(tst_LFJSONModel)
#include "tst_lfjsonmodel.moc"
