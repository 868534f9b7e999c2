/*
 * Base of the reports: a subclass sets a name and loads an HTML template, then fillValues stores
 * named values as dynamic properties. content() replaces the template's [%NAME%] placeholders with
 * those values, drops the ifdef blocks and keeps only the selected modules. It then fits picture
 * boxes to the registered images and caches the result until the data file or template changes or
 * reset() is called. print() lays that HTML out in a QTextDocument with the images as resources,
 * and the PDF and image exports go through print(). Static cell formatters colour the value tables
 * that subclasses put into their HTML.
 */
#include "reports/report.h"

#include "core/fileutils.h"
#include "core/imageutils.h"
#include "core/textutils.h"
#include "core/valuetable.h"
#include "reports/imagepageddevice.h"
#include "reports/reportprinter.h"
#include "reports/styledglyphs.h"
#include "web/userdata.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Templates are read from the application's resources; loadTemplate appends the translated file
// name.
const QString kTemplateFolder = QStringLiteral(":/reports/reports/");

// The parameters formatter's mode lives for the process: each table starts it in energy mode.
bool g_paramsEnergyMode = true;

// Decides by the variant's stored type, so a string holding digits is not numeric and gets no
// colour.
bool isNumeric(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString colourAttribute(const QColor &colour)
{
    return QStringLiteral(" bgcolor=\"%1\"").arg(colour.name());
}

// A cell's text with the energy unit after a comma, as markup so that the table keeps the unit's
// superscript.
QVariant withEnergyUnit(const QVariant &value)
{
    return ValueTable::markup(value.toString().toHtmlEscaped() + QLatin1Char(',')
                              + energyUnitText(true));
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

Report::Report(QObject *parent)
    : QObject(parent)
{ }

Report::~Report() = default;

// A null file is ignored and the previous one kept. The name, birthday and local scan time are
// copied now, and the cache is invalidated so the next content() fills the values again.
void Report::setDataFile(DataFile *dataFile)
{
    if (!dataFile)
        return;
    m_dataFile = dataFile;
    m_personName = dataFile->userName();
    m_personBirthday = dataFile->userBirthday();
    m_created = dataFile->created().toLocalTime();
    m_contentBuilt = false;
    emit dataFileChanged();
}

void Report::setDataFileList(const DataFileList &list)
{
    // The list is replaced even when empty, but only a non-empty list changes the data file, to
    // its first entry.
    m_dataFileList = list;
    if (!list.isEmpty())
        setDataFile(list.first());
    emit dataFileListChanged();
}

void Report::addImage(const QString &name, const QImage &img)
{
    // Images are keyed by the name as a URL, the same key fitPictureBoxes looks up for an img src
    // and print() registers as a document resource. A second image under the same name replaces
    // the first.
    m_images.insert(QUrl(name), QVariant::fromValue(img));
}

void Report::addPixmap(const QString &name, const QPixmap &pix)
{
    m_images.insert(QUrl(name), QVariant::fromValue(pix));
}

void Report::addImageResources(const ImageMap &reslist)
{
    for (auto it = reslist.constBegin(); it != reslist.constEnd(); ++it)
        m_images.insert(it.key(), it.value());
}

void Report::addImageFromFile(const QString &name, const QString &fileName)
{
    addImage(name, QImage(fileName));
}

QVariant Report::reportValue(const QString &name) const
{
    // Values are dynamic QObject properties, named by the local 8-bit form of the name.
    return property(name.toLocal8Bit().constData());
}

void Report::setReportValue(const QString &name, const QVariant &value)
{
    setProperty(name.toLocal8Bit().constData(), value);
}

bool Report::reportFlag(const QString &name) const
{
    // Flags are stored as "1" or an empty string, so any other value reads as false.
    return reportValue(name).toString() == QLatin1String("1");
}

void Report::setReportFlag(const QString &name, bool value)
{
    setReportValue(name, value ? QStringLiteral("1") : QString(QLatin1String("")));
}

void Report::setModules(const QStringList &keys)
{
    m_selectedModules = keys;
}

void Report::loadTemplate(const QString &name)
{
    // The file name is translated in the "Report names" context, so a language can use its own
    // template. A file that cannot be opened leaves the template empty.
    const QString translated =
        QCoreApplication::translate("Report names", name.toUtf8().constData());
    QFile file(kTemplateFolder + translated);
    m_templateText = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    m_contentBuilt = false;
}

void Report::fillValues()
{
    // The name comes from the card and the site's name from the account: both are shown as text.
    // The site address goes into links, so only a web address is taken.
    setReportValue(QStringLiteral("CREATED"),
                   leftToRightIsolated(m_created.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    setReportValue(QStringLiteral("CREATEDDATE"),
                   m_created.date().toString(QStringLiteral("yyyy-MM-dd")));
    setReportValue(QStringLiteral("NAME"), m_personName.toHtmlEscaped());
    setReportValue(QStringLiteral("BIRTHDAY"),
                   m_personBirthday.toString(QStringLiteral("yyyy-MM-dd")));
    const UserData *user = UserData::instance();
    const QString site =
        user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"));
    setReportValue(QStringLiteral("SITEURL"),
                   isWebAddress(site) ? site.trimmed().toHtmlEscaped()
                                      : QString(QLatin1String("")));
    setReportValue(
        QStringLiteral("SITEURLNAME"),
        user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site_name"))
            .toHtmlEscaped());
}

QString Report::content()
{
    if (m_contentBuilt)
        return m_contentCache;
    // Values are filled only when a data file is set; without one the template is expanded with
    // whatever values already exist.
    if (m_dataFile)
        fillValues();
    m_contentCache = fitPictureBoxes(expandTemplate(m_templateText, this, m_selectedModules),
                                     m_images);
    m_contentBuilt = true;
    return m_contentCache;
}

QString Report::expandTemplate(const QString &templateText, const QObject *values,
                               const QStringList &selectedModules)
{
    // Placeholders, in one pass over the template: text that a value brings in is never read
    // again, so a name holding "[%SITEURL%]" stays that text.
    static const QRegularExpression placeholder(QStringLiteral("\\[%([^\\[\\]%]+)%\\]"));
    const QList<QByteArray> names = values->dynamicPropertyNames();
    QString text;
    text.reserve(templateText.size());
    int last = 0;
    auto matches = placeholder.globalMatch(templateText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QByteArray name = match.captured(1).toLocal8Bit();
        // Only dynamic properties count. A placeholder that names a value never set stays in the
        // text as written, because last is not moved past it.
        if (!names.contains(name))
            continue;
        text += templateText.midRef(last, match.capturedStart() - last);
        text += values->property(name.constData()).toString();
        last = match.capturedEnd();
    }
    text += templateText.midRef(last);

    static const QRegularExpression cleared(QStringLiteral("<!--ifdef-->.*?<!--endif-->"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    // The pattern is non-greedy, so each ifdef block ends at its own endif and the text between
    // two blocks survives.
    text.remove(cleared);

    if (selectedModules.isEmpty())
        return text;
    const QString sectionStart = QStringLiteral("<!--modules-->");
    const QString sectionEnd = QStringLiteral("<!--modulesend-->");
    // Everything from the opening marker up to the end marker is replaced by the chosen blocks, in
    // the order of selectedModules. The end marker stays; an unknown key adds nothing, and a key
    // given twice repeats its block. Missing or misordered markers leave the text as it is.
    const int start = text.indexOf(sectionStart);
    const int end = text.indexOf(sectionEnd);
    if (start < 0 || end < 0 || start >= end)
        return text;
    static const QRegularExpression module(
        QStringLiteral("<!--module_(\\w+)-->.*?<!--module_\\w+_end-->"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, QString> blocks;
    auto found = module.globalMatch(text, start);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        // A later block with the same name replaces an earlier one in the hash.
        blocks.insert(match.captured(1), match.captured(0));
    }
    QString joined;
    for (const QString &key : selectedModules)
        joined += blocks.value(key);
    return text.left(start) + joined + text.mid(end);
}

QString Report::fitPictureBoxes(const QString &html, const ImageMap &images)
{
    // Only the src, width and height attributes are read and only the last two rewritten; the
    // rest of the tag stays as the template has it.
    static const QRegularExpression tag(QStringLiteral("<img\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        QStringLiteral("\\b(src|width|height)\\s*=\\s*\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    result.reserve(html.size());
    int last = 0;
    auto tags = tag.globalMatch(html);
    while (tags.hasNext()) {
        const QRegularExpressionMatch match = tags.next();
        QString source;
        double boxWidth = -1;
        double boxHeight = -1;
        QRegularExpressionMatch widthMatch;
        QRegularExpressionMatch heightMatch;
        auto attributes = attribute.globalMatch(match.captured(0));
        while (attributes.hasNext()) {
            const QRegularExpressionMatch found = attributes.next();
            const QString name = found.captured(1).toLower();
            if (name == QLatin1String("src")) {
                source = found.captured(2);
            } else if (name == QLatin1String("width")) {
                bool ok = false;
                boxWidth = found.captured(2).toDouble(&ok);
                boxWidth = ok ? boxWidth : -1;
                widthMatch = found;
            } else {
                bool ok = false;
                boxHeight = found.captured(2).toDouble(&ok);
                boxHeight = ok ? boxHeight : -1;
                heightMatch = found;
            }
        }
        const auto image = images.constFind(QUrl(source));
        const QSize size = image == images.constEnd() ? QSize()
            : image->canConvert<QPixmap>()            ? image->value<QPixmap>().size()
                                                      : image->value<QImage>().size();
        // An img whose src names no registered image, or whose box lacks a positive numeric width
        // or height, is copied unchanged with the text after it.
        if (boxWidth <= 0 || boxHeight <= 0 || size.isEmpty())
            continue;
        // A box of the picture's proportions but for the rounding of its sizes to whole pixels
        // stays as the template or the report made it.
        const double shape = double(size.width()) / size.height();
        // The tolerance is 1.5 % of the picture's ratio: for a 400 × 200 picture (ratio 2) a 180 ×
        // 91 box (ratio 1.978) differs by 0.022, within 0.03, and stays.
        if (std::abs(boxWidth / boxHeight - shape) <= 0.015 * shape)
            continue;
        // The picture as large as the box allows, in its own proportions, never stretched.
        const double scale = std::min(boxWidth / size.width(), boxHeight / size.height());
        // For a 400 × 200 picture in a 180 × 360 box the scale is min(0.45, 1.8) = 0.45, which
        // gives 180 × 90; each side is at least one pixel.
        const int width = std::max(1, int(std::lround(size.width() * scale)));
        const int height = std::max(1, int(std::lround(size.height() * scale)));
        // Both attribute matches are set here, since a positive width and height could only have
        // been read from them.
        QString fitted = match.captured(0);
        // The later attribute first, so that the earlier one's position stays valid.
        const bool heightFirst = heightMatch.capturedStart(2) < widthMatch.capturedStart(2);
        const QRegularExpressionMatch &later = heightFirst ? widthMatch : heightMatch;
        const QRegularExpressionMatch &earlier = heightFirst ? heightMatch : widthMatch;
        fitted.replace(later.capturedStart(2), later.capturedLength(2),
                       QString::number(heightFirst ? width : height));
        fitted.replace(earlier.capturedStart(2), earlier.capturedLength(2),
                       QString::number(heightFirst ? height : width));
        result += html.midRef(last, match.capturedStart() - last);
        result += fitted;
        last = match.capturedEnd();
    }
    result += html.midRef(last);
    return result;
}

void Report::reset()
{
    m_contentBuilt = false;
    m_contentCache.clear();
}

void Report::print(QPagedPaintDevice *device)
{
    if (!device)
        return;
    auto printer = std::make_unique<ReportPrinter>(m_reportName, this);
    // Zero device margins and portrait orientation, with the paper size taken from the report's
    // printer.
    device->setPageMargins(QMarginsF(0, 0, 0, 0));
    device->setPageOrientation(QPageLayout::Portrait);
    device->setPageSize(QPageSize(QPageSize::PageSizeId(printer->paperSize())));
    QTextDocument document;
    // Resources are added before the HTML is set, so the img tags resolve against the same URL
    // keys used in addImage.
    for (auto it = m_images.constBegin(); it != m_images.constEnd(); ++it)
        document.addResource(QTextDocument::ImageResource, it.key(), it.value());
    document.setHtml(content());
    useFacesThatHoldStyledText(&document);
    // Laid out at the printer's page size in pixels, then passed through scaleDocumentToResolution
    // with the screen's horizontal and vertical resolutions before printing.
    printer->layoutDocument(&document, printer->pageSizePixels());
    scaleDocumentToResolution(&document, screenDpi(false), screenDpi(true), true);
    printer->print(device, &document);
}

// Reads stored values, so it relies on content() having filled them.
QString Report::pdfTitle() const
{
    // The name is stored as HTML; the title is plain text.
    const QString name =
        QTextDocumentFragment::fromHtml(reportValue(QStringLiteral("NAME")).toString())
            .toPlainText();
    return name + QStringLiteral(" - ") + reportValue(QStringLiteral("CREATED")).toString();
}

QByteArray Report::saveToPDF(int resolution)
{
    QBuffer buffer;
    // An empty array signals failure; the file overload then returns false without writing
    // anything.
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    // The title comes from the values the content builds.
    content();
    {
        // The writer lives in its own block, so it is destroyed before the buffer is closed and
        // its bytes returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Lumivex"));
        writer.setResolution(resolution);
        writer.setTitle(pdfTitle());
        print(&writer);
    }
    buffer.close();
    return buffer.data();
}

bool Report::saveToPDF(const QString &fileName, int resolution)
{
    const QByteArray bytes = saveToPDF(resolution);
    return !bytes.isEmpty() && writeFileBytes(fileName, bytes);
}

QVariantList Report::saveToImages(int resolution)
{
    // Prints into a device that keeps its pages as images; each image it returns becomes one list
    // entry.
    ImagePagedDevice device;
    device.setResolution(resolution);
    print(&device);
    QVariantList images;
    for (const QImage &image : device.toImages())
        images.append(QVariant::fromValue(image));
    return images;
}

void Report::resetParamsCellFormatter()
{
    // To be called before each table that uses paramsCellFormatter, as ParamsReport does for its
    // organs table.
    g_paramsEnergyMode = true;
}

void Report::paramsCellFormatter(int row, int column, QString *attributes, QVariant *value)
{
    // A blank third column switches the mode to percent for every later cell until the next reset.
    // From row 1 on, numeric cells in column 2 and beyond get an energy or percent bgcolor. In a
    // table with energy rows, then a row with an empty third column, every number after that row
    // takes percentColor.
    if (column == 2 && value->toString().trimmed().isEmpty())
        g_paramsEnergyMode = false;
    if (row >= 1 && column >= 2 && isNumeric(*value))
        *attributes = colourAttribute(g_paramsEnergyMode ? energyColor(value->toDouble())
                                                         : percentColor(value->toDouble()));
}

void Report::energyParamsCellFormatter(int row, int column, QString *attributes, QVariant *value)
{
    // In every row, numbers in column 2 get the energy colour and numbers elsewhere the percent
    // colour; a cell reading the translated "Energy" gets the unit appended.
    Q_UNUSED(row)
    if (isNumeric(*value)) {
        *attributes = colourAttribute(column == 2 ? energyColor(value->toDouble())
                                                  : percentColor(value->toDouble()));
    } else if (value->toString() == QCoreApplication::translate("common", "Energy")) {
        *value = withEnergyUnit(*value);
    }
}

void Report::organTableCellFormatter(int row, int column, QString *attributes, QVariant *value)
{
    // The header cell of column 1 gets the energy unit. Other numeric cells from column 1 on are
    // coloured, energy in column 1 and percent after it; column 0 never is.
    if (row == 0 && column == 1) {
        *value = withEnergyUnit(*value);
        return;
    }
    if (column >= 1 && isNumeric(*value))
        *attributes = colourAttribute(column == 1 ? energyColor(value->toDouble())
                                                  : percentColor(value->toDouble()));
}
