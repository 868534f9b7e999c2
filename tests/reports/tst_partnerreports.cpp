// The partner edition's reports (product list from report data, full and comparison reports) and
// the nutrition products report with its recommendation tables.

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingersector.h"
#include "energyreporttools.h"
#include "reports/products2report.h"
#include "reports/qvcomparereport.h"
#include "reports/qvfullreport.h"
#include "reports/qvreport.h"
#include "web/networkmanager.h"

#include <QtTest>

namespace {

// A full scan whose fingers (type -> sector energies (C)) are given; other fingers are missing.
QString fingersXml(const QMap<int, QVector<double>> &fingers)
{
    // Checks the partner edition's reports: QVReport's product list built from service JSON,
    // QvFullReport and QvCompareReport filling their report values, and Products2Report turning
    // finger sector energies into tables of shop links. For the products tests, a scan built by
    // fingersXml is written to a temporary file and loaded into a DataFile. content() is then run
    // and PRODUCTLIST is read; products() wraps that path and returns a marker string when the
    // scan cannot be made. initTestCase points the configuration at the temporary directory and
    // sets the server address that relative addresses are resolved against. The finger type given
    // to fingersXml indexes keys, so types run from 0 to 9, right hand first.
    const char *const keys[] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };
    QString nodes;
    for (auto it = fingers.constBegin(); it != fingers.constEnd(); ++it) {
        QString sectors;
        // Each sector gets an area of 10, the given energy and the name Zone n counted from 1, so
        // sector 0 is Zone 1.
        for (int s = 0; s < it.value().size(); ++s)
            sectors += QStringLiteral("<Area%1 value=\"10\"/><EnergyI%1 value=\"%2\"/>"
                                      "<Name%1 value=\"Zone %3\"/>")
                           .arg(s)
                           .arg(it.value().at(s))
                           .arg(s + 1);
        // Each finger's node is tagged with its key, holds its type as the Finger value and has an
        // area of 100.
        nodes += QStringLiteral("<%1><common><Finger value=\"%2\"/><Area value=\"100\"/></common>"
                                "<sectors>%3</sectors></%1>")
                     .arg(QLatin1String(keys[it.key()]))
                     .arg(it.key())
                     .arg(sectors);
    }
    // The scan holds only the user's name and sex, a creation time and the given fingers.
    return QStringLiteral("<lumivex><userinfo><name value=\"Ann\"/><sex value=\"1\"/></userinfo>"
                          "<expinfo><created value=\"2024-03-01T10:05:00\"/></expinfo><energy>"
                          "<fingers>%1</fingers></energy></lumivex>")
        .arg(nodes);
}

QString links(const QString &shop, const QStringList &products)
{
    QStringList parts;
    // Each product becomes a link to shop + product + "/", showing the same text, and several
    // links in one cell are joined by <br>.
    for (const QString &product : products)
        parts << QStringLiteral("<a href=\"%1%2/\">%1%2/</a>").arg(shop, product);
    return parts.join(QStringLiteral("<br>"));
}

} // namespace

class TestPartnerReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qvProductList_data();
    void qvProductList();
    void qvFullReport();
    void qvCompareReport();
    void productsThresholds_data();
    void productsThresholds();
    void productsRightThumb();
    void productsLeftLittle();
    void productsOneHeading();
    void productsBeyondTheTable();
    void productsShopSetting_data();
    void productsShopSetting();

private:
    std::unique_ptr<DataFile> fingerScan(const QMap<int, QVector<double>> &fingers);
    QString products(const QMap<int, QVector<double>> &fingers);

    QTemporaryDir m_dir;
};

void TestPartnerReports::initTestCase()
{
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    // Addresses relative to the web service are read against its address.
    AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                    QStringLiteral("127.0.0.1:39597"));
    NetworkManager::instance()->setServer(QStringLiteral("en"));
    EnergyTest::setViewOptions();
}

std::unique_ptr<DataFile> TestPartnerReports::fingerScan(const QMap<int, QVector<double>> &fingers)
{
    // A static counter gives every scan a new file name, since m_dir is shared by all tests in the
    // case.
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("fingers%1.lvd").arg(++serial));
    QFile file(path);
    // A failed open or write gives null, as does a failed load below; products() turns null into a
    // marker string.
    if (!file.open(QIODevice::WriteOnly) || file.write(fingersXml(fingers).toUtf8()) < 0)
        return nullptr;
    file.close();
    auto data = std::make_unique<DataFile>();
    if (!data->load(path))
        return nullptr;
    return data;
}

QString TestPartnerReports::products(const QMap<int, QVector<double>> &fingers)
{
    auto file = fingerScan(fingers);
    if (!file)
        return QStringLiteral("<no scan>");
    Products2Report report;
    report.setDataFile(file.get());
    // content() fills the report values, so it must run before PRODUCTLIST is read.
    report.content();
    return report.reportValue(QStringLiteral("PRODUCTLIST")).toString();
}

void TestPartnerReports::qvProductList_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // Builds one item with a fixed title, description and shop address, with the given image
    // object spliced in.
    const auto item = [](const char *image) {
        return QByteArray("{\"items\":[{\"title\":\"Tea\",\"description\":\"<i>calm</i>\","
                          "\"url\":\"https://shop.example.com/tea\",\"image\":")
            + image + "}]}";
    };
    // Images are fitted so the longer side is 100: 300 x 150 scales by 1/3 to 100 x 50, and 50 x
    // 200 by 1/2 to 25 x 100. An image without a size, like the 64 x 64 one below, is drawn at 100
    // x 100.
    QTest::newRow("300 x 150 to 100 x 50")
        << item("{\"url\":\"http://127.0.0.1/a.png\",\"width\":300,\"height\":150}")
        << QStringList { "<img src=\"http://127.0.0.1/a.png\" width=\"100\" height=\"50\" />",
                         "<h2>Tea</h2><i>calm</i>",
                         "<p><a href=\"https://shop.example.com/tea\">"
                         "https://shop.example.com/tea</a></p>" }
        << QStringList { "List empty" };
    QTest::newRow("50 x 200 to 25 x 100")
        << item("{\"url\":\"http://127.0.0.1/a.png\",\"width\":50,\"height\":200}")
        << QStringList { "width=\"25\" height=\"100\"" } << QStringList();
    QTest::newRow("no size: 100 x 100")
        << item("{\"url\":\"http://127.0.0.1/a.png\"}")
        << QStringList { "width=\"100\" height=\"100\"" } << QStringList();
    // An empty item list, a top-level array and JSON that does not parse all give the List empty
    // text and no table.
    QTest::newRow("empty items") << QByteArray("{\"items\":[]}") << QStringList { "List empty" }
                                 << QStringList { "<table" };
    QTest::newRow("an array") << QByteArray("[{\"items\":[]}]") << QStringList { "List empty" }
                              << QStringList { "<table" };
    QTest::newRow("broken JSON") << QByteArray("{\"items\":[") << QStringList { "List empty" }
                                 << QStringList { "<table" };
    // The service's own report names its pictures and pages relative to the service, whose
    // port may change between starts: they are read against where the service is now.
    QTest::newRow("relative to the service")
        << QByteArray("{\"items\":[{\"title\":\"Tea\",\"url\":\"/products/1\",\"image\":"
                      "{\"url\":\" /products/1.png\",\"width\":64,\"height\":64}}]}")
        << QStringList { "<img src=\"http://127.0.0.1:39597/products/1.png\" width=\"100\" "
                         "height=\"100\" />",
                         "<p><a href=\"http://127.0.0.1:39597/products/1\">"
                         "http://127.0.0.1:39597/products/1</a></p>" }
        << QStringList { "List empty", "\"/products" };
    // A path without a leading slash is joined to the service address too; the image address in
    // the row above has a leading space, which is dropped before it is resolved.
    QTest::newRow("relative path")
        << item("{\"url\":\"pictures/a.png\",\"width\":10,\"height\":10}")
        << QStringList { "<img src=\"http://127.0.0.1:39597/pictures/a.png\"" } << QStringList();
    // A blank page address and an empty image address give neither a link nor an image, and the
    // service address is not added to them.
    QTest::newRow("empty addresses stay empty")
        << QByteArray("{\"items\":[{\"title\":\"Tea\",\"url\":\" \",\"image\":"
                      "{\"url\":\"\",\"width\":10,\"height\":10}}]}")
        << QStringList { "<h2>Tea</h2>" } << QStringList { "<img", "<a ", "39597" };
    // The title is escaped as text, a javascript: page address is shown as plain text without a
    // link, and a file: image address gives no image.
    QTest::newRow("title as text, javascript url no link")
        << QByteArray("{\"items\":[{\"title\":\"<b>x</b>\",\"url\":\"javascript:alert(1)\","
                      "\"image\":{\"url\":\"file:///etc/passwd\",\"width\":10,\"height\":10}}]}")
        << QStringList { "<h2>&lt;b&gt;x&lt;/b&gt;</h2>", "<p>javascript:alert(1)</p>" }
        << QStringList { "<a ", "<img", "<b>x</b>" };
}

void TestPartnerReports::qvProductList()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    DataFile file;
    QVReport report;
    // Setting the same JSON twice emits jsonContentChanged only once, so the signal marks real
    // changes.
    QSignalSpy changed(&report, &QVReport::jsonContentChanged);
    report.setJsonContent(QString::fromUtf8(json));
    report.setJsonContent(QString::fromUtf8(json));
    QCOMPARE(changed.count(), 1);
    // An empty DataFile is enough here, since the products come from the JSON.
    report.setDataFile(&file);
    const QString html = report.content();
    QVERIFY(html.contains(QStringLiteral("Recommended products")));
    for (const QString &text : expected)
        QVERIFY2(html.contains(text), qPrintable(html));
    for (const QString &text : absent)
        QVERIFY2(!html.contains(text), qPrintable(text));
    QCOMPARE(report.reportName(), QStringLiteral("qvparamsreport"));
}

void TestPartnerReports::qvFullReport()
{
    auto file = EnergyTest::fullScan(m_dir);
    QVERIFY(file);
    QvFullReport report;
    report.setDataFile(file.get());
    // setProducts keeps the span from the first table opening to the last table closing, in either
    // letter case, so the text before and after is dropped while the paragraph between the two
    // tables stays.
    report.setProducts(QStringLiteral("<p>x</p><TABLE><tr><td>A</td></tr></table><p>between</p>"
                                      "<table><tr><td>B</td></tr></TABLE><p>after</p>"));
    const QString html = report.content();
    QCOMPARE(report.reportValue(QStringLiteral("PRODUCTLIST")).toString(),
             QStringLiteral("<TABLE><tr><td>A</td></tr></table><p>between</p>"
                            "<table><tr><td>B</td></tr></TABLE>"));
    QVERIFY(report.reportFlag(QStringLiteral("PRODUCTSEXISTS")));
    // The fixture scan has a birthday, so the biorhythm picture is included.
    QVERIFY(report.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    QVERIFY(html.contains(QStringLiteral("<td>B</td>")));
    QVERIFY(html.contains(QStringLiteral("biorhythms.png")));

    // With no birthday and no products, the biorhythm picture is left out and the PRODUCTLIST
    // placeholder does not remain in the page.
    file->setUserBirthday(QDate());
    QvFullReport none;
    none.setDataFile(file.get());
    const QString plain = none.content();
    QVERIFY(!none.reportFlag(QStringLiteral("PRODUCTSEXISTS")));
    QVERIFY(!plain.contains(QStringLiteral("biorhythms.png")));
    QVERIFY(!plain.contains(QStringLiteral("[%PRODUCTLIST%]")));
}

void TestPartnerReports::qvCompareReport()
{
    auto a = EnergyTest::fullScan(m_dir);
    auto b = EnergyTest::fullScan(m_dir);
    auto c = EnergyTest::fullScan(m_dir);
    QVERIFY(a && b && c);
    QvCompareReport report;
    report.setDataFileList({ a.get(), b.get(), c.get() });
    report.content();
    const QString auras = report.reportValue(QStringLiteral("AURALIST")).toString();
    // Three scans give two aura tables here, and NAMES has two <br /> separators.
    QCOMPARE(auras.count(QStringLiteral("<table")), 2);
    QCOMPARE(auras.count(QStringLiteral("</tr></table>")), 2);
    QVERIFY(auras.contains(QStringLiteral("aura2.png")));
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString().count(QStringLiteral("<br />")),
             2);

    // An empty list reads no scan.
    QvCompareReport empty;
    empty.setDataFile(a.get());
    empty.setDataFileList({});
    empty.content();
    QCOMPARE(empty.reportValue(QStringLiteral("AURALIST")).toString(), QString());
    QVERIFY(!empty.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
}

void TestPartnerReports::productsThresholds_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<bool>("listed");
    // The bounds are strict: 3.0 and 7.0 count as in range, and only values below 3 or above 7 are
    // listed.
    QTest::newRow("3.0 not listed") << 3.0 << false;
    QTest::newRow("7.0 not listed") << 7.0 << false;
    QTest::newRow("2.99 low") << 2.99 << true;
    QTest::newRow("7.01 high") << 7.01 << true;
}

void TestPartnerReports::productsThresholds()
{
    QFETCH(double, energy);
    QFETCH(bool, listed);
    // Type 1 is R2 in fingersXml's keys; only its second sector, Zone 2, varies, and the 5.0 and
    // 4.0 beside it are never listed.
    const QString list = products({ { 1, { 5.0, energy, 4.0 } } });
    QCOMPARE(list.contains(QStringLiteral("Zone 2")), listed);
    QCOMPARE(list == QStringLiteral("List empty"), !listed);
}

void TestPartnerReports::productsRightThumb()
{
    // Type 0 is the right thumb, FINGER_1R, whose name heads the table in a colspan row.
    auto file = fingerScan({ { 0, { 1.0, 7.5 } } });
    QVERIFY(file);
    const QString name = file->fingerParams()->get(FingerType::FINGER_1R)->name();
    const QString list = products({ { 0, { 1.0, 7.5 } } });
    const QString shop = Products2Report::defaultShopUrl();
    QVERIFY(shop.endsWith(QLatin1String("/produit/")));
    // Zone 1 at 1.0 is low, with three products on a fixed colour lightened by 130. Zone 2 at 7.5
    // is high, with one product on energyColor(7.5) lightened by 110.
    QCOMPARE(list,
             QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                            "cellpadding=\"3\" width=\"100%\">"
                            "<tr><td colspan=\"2\"><b>%1</b></td></tr>"
                            "<tr><td bgcolor=\"%2\">Zone 1</td><td>%3</td></tr>"
                            "<tr><td bgcolor=\"%4\">Zone 2</td><td>%5</td></tr></table>")
                 .arg(name, QColor(QStringLiteral("#e6859f")).lighter(130).name(),
                      links(shop, { "product-01", "product-02", "product-03" }),
                      energyColor(7.5).lighter(110).name(), links(shop, { "product-28" })));
}

void TestPartnerReports::productsLeftLittle()
{
    // Type 9 is L5; its 8.5 is high and is listed on a fixed colour lightened by 110, with
    // product-08.
    const QString list = products({ { 9, { 8.5 } } });
    QVERIFY2(list.contains(QStringLiteral("<td bgcolor=\"%1\">Zone 1</td>")
                               .arg(QColor(QStringLiteral("#fcf5a5")).lighter(110).name())),
             qPrintable(list));
    QVERIFY(list.contains(links(Products2Report::defaultShopUrl(), { "product-08" })));
}

void TestPartnerReports::productsOneHeading()
{
    // R3 and R4 are given, but only R3 has sectors out of range, so one heading appears; zones
    // keep their sector order 2, 4, 5.
    const QString list = products({ { 2, { 5, 1.0, 5, 8.0, 2.0, 5 } }, { 3, { 5, 5 } } });
    QCOMPARE(list.count(QStringLiteral("colspan")), 1);
    const int two = list.indexOf(QStringLiteral("Zone 2"));
    const int four = list.indexOf(QStringLiteral("Zone 4"));
    const int five = list.indexOf(QStringLiteral("Zone 5"));
    QVERIFY(two > 0 && four > two && five > four);
    const QString shop = Products2Report::defaultShopUrl();
    // Right middle finger: low sector 2 (product-16), high sector 4 (product-34), low 5
    // (product-19).
    QVERIFY(list.contains(links(shop, { "product-16" })));
    QVERIFY(list.contains(links(shop, { "product-34" })));
    QVERIFY(list.contains(links(shop, { "product-19" })));
}

void TestPartnerReports::productsBeyondTheTable()
{
    // The right little finger's row has six cells; its seventh sector has none.
    const QString list = products({ { 4, { 5, 5, 5, 5, 5, 5, 1.0 } } });
    // Zone 7 is still listed, with an empty product cell.
    QVERIFY2(list.contains(QStringLiteral(">Zone 7</td><td></td></tr>")), qPrintable(list));
}

void TestPartnerReports::productsShopSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("used");
    QTest::newRow("a shop of the user's") << "https://partner.example.net/produit/"
                                          << "https://partner.example.net/produit/";
    // A setting that is not a web address falls back to the default shop, although it ends in
    // /produit/ like one.
    QTest::newRow("no web address: the default")
        << "javascript:alert(1)//produit/" << Products2Report::defaultShopUrl();
}

void TestPartnerReports::productsShopSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, used);
    AppConfig::instance()->setValue(QStringLiteral("products/shopUrl"), setting);
    const QString list = products({ { 0, { 1.0 } } });
    // The default is put back before the check, so a failing check still leaves later tests with
    // the default shop.
    AppConfig::instance()->setValue(QStringLiteral("products/shopUrl"),
                                    Products2Report::defaultShopUrl());
    QVERIFY2(list.contains(links(used, { "product-01", "product-02", "product-03" })),
             qPrintable(list));
}

QTEST_MAIN(TestPartnerReports)
#include "tst_partnerreports.moc"
