/*
 * Builds the nutrition products report of one scan. Two fixed tables, parsed once in the
 * constructor, map each finger type and sector to product identifiers, one table for low energy
 * and one for high. fillValues walks the scan's ten finger types and picks a table by comparing
 * each sector's energyI value with the thresholds. appendSectorRow turns the chosen identifiers
 * into links under the shop address. The constructor takes that address from the setting and falls
 * back to the default unless it is an http or https address with a host.
 */
#include "reports/products2report.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingersector.h"

#include <QColor>
#include <QUrl>

namespace {

// Per finger type (right thumb to left little): the sectors separated by "|", each sector's
// product numbers separated by blanks.
const char *const kLowProducts[10] = {
    "01 02 03|03 04|05|06|05|03|01 02 03|04 01",
    "05 07|08|05 09|05 09|05 04|10|11|12 13|12 13",
    "14 15|16|17 10|18|19|20 08|15 01",
    "15 04|06|21 10|15 04|04 09|21 10|15 22|23 15|22 24",
    "25|25|26 27|19|08 03|08 03",
    "01 02 03|03 04|05|06|05|03|01 02 03|04 01",
    "12 13|25|25|04 05|05 09|05 09|08|05 07|12 13",
    "20 08|19|18|04|16|14 15|15 01",
    "23 15|15 22|21 10|04 09|15 04|21 10|06|15 04|22 24",
    "08 03|19|26 27|25|08 03|08 03",
};

// The right thumb's second sector recommends the sinus product.
const char *const kHighProducts[10] = {
    "23 01|28|29 30|04|29 30|31|23 01|23", "32 29|33|05|23|28|10|28|10|10",
    "17|23 04|12|34|34|33 23|01",          "28|23|35|29|36|28|37|29|22",
    "12 13|12 13|03 28|28|38 08|38 08",    "23 01|31|30 29|04|30 29|31|23 01|23 01",
    "10|12|12|28|23|05|33|32 29|10",       "33 20|28|34|34|35|17 04|01 23",
    "29|29|28|36|29|35|23|28|29 22",       "08|28|03 28|12 13|08|38 08",
};

// Each row is split at "|" into sectors and each sector at blanks, dropping empty pieces, and each
// number is prefixed with "product-". For example "05 07|08" gives [["product-05", "product-07"],
// ["product-08"]]; exactly ten rows are read.
Products2Report::ProductTable productTable(const char *const rows[10])
{
    Products2Report::ProductTable table;
    for (int finger = 0; finger < 10; ++finger) {
        QVector<QStringList> cells;
        for (const QString &sector : QString::fromLatin1(rows[finger]).split(QLatin1Char('|'))) {
            QStringList products;
            for (const QString &number : sector.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                products << QStringLiteral("product-") + number;
            cells << products;
        }
        table << cells;
    }
    return table;
}

// A finger or sector outside the table, such as a sector with no cell listed, yields an empty
// list; that sector still gets a row, with no links in it.
QStringList productCell(const Products2Report::ProductTable &table, int finger, int sector)
{
    if (finger < 0 || finger >= table.size() || sector < 0 || sector >= table.at(finger).size())
        return {};
    return table.at(finger).at(sector);
}

} // namespace

Products2Report::Products2Report(QObject *parent)
    : Report(parent)
    , m_shopBaseUrl(
          AppConfig::instance()->stringValue(QStringLiteral("products/shopUrl"), defaultShopUrl()))
    , m_lowEnergyProducts(productTable(kLowProducts))
    , m_highEnergyProducts(productTable(kHighProducts))
{
    setReportName(QStringLiteral("nutrireport"));
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "nutri_report.html")));
    // The links are built from the setting: only a web address is used.
    const QUrl url(m_shopBaseUrl, QUrl::StrictMode);
    // Strict parsing, a host and an http or https scheme are all required; anything else, an empty
    // setting included, falls back to the default.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        m_shopBaseUrl = defaultShopUrl();
}

Products2Report::~Products2Report() = default;

QString Products2Report::defaultShopUrl()
{
    return QStringLiteral("https://shop.example.com/produit/");
}

void Products2Report::fillValues()
{
    Report::fillValues();
    QString rows;
    const FingerParams *fingers = dataFile()->fingerParams();
    for (int type = 0; type < 10; ++type) {
        const FingerParam *finger = fingers->get(FingerType::Type(type));
        // A finger type the scan holds no parameters for is left out.
        if (!finger)
            continue;
        // The finger's name row is written once, just before its first out-of-range sector, so a
        // finger whose sectors all lie between the thresholds leaves no row at all.
        bool headed = false;
        const QVector<FingerSector *> &sectors = finger->sectors();
        for (int i = 0; i < sectors.size(); ++i) {
            const double value = sectors.at(i)->energyI();
            QStringList products;
            int factor = 0;
            // Both comparisons are strict, so a value of exactly 3.0 or 7.0 counts as normal and
            // is skipped. Low sectors get their energy colour lightened with factor 130, high ones
            // with 110.
            if (value < m_lowThreshold) {
                products = productCell(m_lowEnergyProducts, type, i);
                factor = 130;
            } else if (value > m_highThreshold) {
                products = productCell(m_highEnergyProducts, type, i);
                factor = 110;
            } else {
                continue;
            }
            if (!headed) {
                headed = true;
                rows += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>")
                            .arg(finger->name().toHtmlEscaped());
            }
            appendSectorRow(rows, sectors.at(i)->name(), products,
                            energyColor(value).lighter(factor));
        }
    }
    // With no out-of-range sector the placeholder gets the translated "List empty" text instead of
    // an empty table.
    setReportValue(QStringLiteral("PRODUCTLIST"),
                   rows.isEmpty()
                       ? tr("List empty")
                       : QStringLiteral("<table border=\"1\" style=\"border-style:solid\" "
                                        "cellspacing=\"-1\" cellpadding=\"3\" "
                                        "width=\"100%\">")
                           + rows + QStringLiteral("</table>"));
}

void Products2Report::appendSectorRow(QString &rows, const QString &sectorName,
                                      const QStringList &products, const QColor &colour) const
{
    QString links;
    for (const QString &product : products) {
        if (!links.isEmpty())
            links += QStringLiteral("<br>");
        // Each link is base + identifier + "/", escaped once and used both as the href and as the
        // visible text.
        const QString page = (m_shopBaseUrl + product + QLatin1Char('/')).toHtmlEscaped();
        links += QStringLiteral("<a href=\"%1\">%1</a>").arg(page);
    }
    // QString::arg with several strings fills the lowest-numbered marker first. So the escaped
    // name goes to %1 in the first cell, the colour's #rrggbb name to %2 as that cell's
    // background, and the links to %3.
    rows += QStringLiteral("<tr><td bgcolor=\"%2\">%1</td><td>%3</td></tr>")
                .arg(sectorName.toHtmlEscaped(), colour.name(), links);
}
