#include "reports/qvreport.h"

#include "web/networkmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QUrl>

namespace {

// Links and pictures from the report data are taken only as web addresses. One relative to the
// web service ("/products/1.png") is read against the service's address as it is now: the report
// data are kept between starts, and the service need not listen on the same port every time.
QString webAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    QUrl url(trimmed, QUrl::StrictMode);
    if (url.isValid() && url.isRelative())
        url = NetworkManager::instance()->serviceUrl().resolved(url);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QVReport::QVReport(QObject *parent)
    : Report(parent)
{
    setReportName(QStringLiteral("qvparamsreport"));
    loadTemplate(QLatin1String(QT_TRANSLATE_NOOP("Report names", "qv_report.html")));
}

QVReport::~QVReport() = default;

void QVReport::setJsonContent(const QString &jsonContent)
{
    if (m_jsonContent == jsonContent)
        return;
    m_jsonContent = jsonContent;
    emit jsonContentChanged();
}

void QVReport::fillValues()
{
    Report::fillValues();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(m_jsonContent.toUtf8(), &error);
    QString rows;
    const QJsonValue items = document.object().value(QStringLiteral("items"));
    if (error.error == QJsonParseError::NoError && document.isObject() && items.isArray()) {
        for (const QJsonValue &value : items.toArray()) {
            const QJsonObject item = value.toObject();
            const QJsonObject image = item.value(QStringLiteral("image")).toObject();
            QSize size(image.value(QStringLiteral("width")).toInt(),
                       image.value(QStringLiteral("height")).toInt());
            // A size with a zero side cannot be scaled: it takes the whole box.
            size = size.isEmpty() ? QSize(100, 100) : size.scaled(100, 100, Qt::KeepAspectRatio);
            const QString picture = webAddress(image.value(QStringLiteral("url")).toString());
            const QString address = item.value(QStringLiteral("url")).toString();
            const QString link = webAddress(address);
            // A link relative to the service shows where it leads.
            const QString linkText =
                (link.isEmpty() || !QUrl(address.trimmed()).isRelative() ? address : link)
                    .toHtmlEscaped();
            rows += QStringLiteral("<tr><td>");
            if (!picture.isEmpty())
                rows += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" />")
                            .arg(picture.toHtmlEscaped())
                            .arg(size.width())
                            .arg(size.height());
            rows += QStringLiteral("</td><td><h2>%1</h2>")
                        .arg(item.value(QStringLiteral("title")).toString().toHtmlEscaped());
            rows += item.value(QStringLiteral("description")).toString();
            rows += link.isEmpty() ? QStringLiteral("<p>%1</p>").arg(linkText)
                                   : QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                                         .arg(link.toHtmlEscaped(), linkText);
            rows += QStringLiteral("</td></tr>");
        }
    }
    setReportValue(QStringLiteral("PRODUCTLIST"),
                   rows.isEmpty() ? tr("List empty")
                                  : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" "
                                                   "border=\"0\" width=\"100%\">")
                           + rows + QStringLiteral("</table>"));
}
