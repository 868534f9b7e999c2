#include "reports/excelfile.h"

#include "core/fileutils.h"
#include "reports/xlsxwriterlibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtGui/private/qzipreader_p.h>

#include <cmath>

namespace {

// The limits of the file format: larger sheets and longer texts are not representable.
constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;
constexpr int maxTextLength = 32767;
constexpr double maxColumnWidth = 255.0;

QString cellText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        return value.toString();
    }
}

lxw_datetime toLxwDateTime(const QDateTime &time)
{
    lxw_datetime result;
    result.year = time.date().year();
    result.month = time.date().month();
    result.day = time.date().day();
    result.hour = time.time().hour();
    result.min = time.time().minute();
    result.sec = time.time().second() + time.time().msec() / 1000.0;
    return result;
}

// Whether the workbook is whole: the archive, and every XML part in it up to its end. The
// library writes each part to a temporary file before it archives it and does not check those
// writes either: on a full disk a part is cut, and archived so.
bool isWholeWorkbook(QIODevice *file)
{
    if (!isWholeZip(file) || !file->seek(0))
        return false;
    QZipReader archive(file);
    const QVector<QZipReader::FileInfo> entries = archive.fileInfoList();
    if (archive.status() != QZipReader::NoError || entries.isEmpty())
        return false;
    for (const QZipReader::FileInfo &entry : entries) {
        if (!entry.isFile)
            continue;
        const QByteArray data = archive.fileData(entry.filePath);
        if (data.size() != entry.size)
            return false;
        if (!entry.filePath.endsWith(QLatin1String(".xml"))
            && !entry.filePath.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader xml(data);
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return false;
    }
    return true;
}

} // namespace

ExcelFile::ExcelFile(QObject *parent) : BaseOutFile(parent) { }

ExcelFile::~ExcelFile()
{
    close();
}

bool ExcelFile::open(const QString &fileName)
{
    m_fileName = fileName;
    m_open = true;
    m_closed = false;
    m_written = false;
    return true;
}

void ExcelFile::setCell(const QVariant &value)
{
    if (m_row > maxRows || m_column > maxColumns)
        return;
    m_cells[{ m_row, m_column }] = value;
}

ExcelFile &ExcelFile::writeInt(int value)
{
    setCell(double(value));
    return *this;
}

ExcelFile &ExcelFile::writeDouble(double value)
{
    // The format has no infinite or undefined numbers; they are kept readable as text.
    if (std::isfinite(value))
        setCell(value);
    else
        setCell(QString::number(value));
    return *this;
}

ExcelFile &ExcelFile::writeChar(QChar value)
{
    setCell(QString(value));
    return *this;
}

ExcelFile &ExcelFile::writeString(const QString &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number))
        setCell(number);
    else
        setCell(value.left(maxTextLength));
    return *this;
}

ExcelFile &ExcelFile::writeVariant(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return writeDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        setCell(value.toDouble());
        return *this;
    case QMetaType::Bool:
        setCell(value.toBool());
        return *this;
    case QMetaType::QDate:
        if (value.toDate().isValid())
            setCell(value.toDate());
        return *this;
    case QMetaType::QDateTime:
        if (value.toDateTime().isValid())
            setCell(value.toDateTime());
        return *this;
    case QMetaType::QString:
        // A text cell stays text even when it reads like a number (a p-value written with its
        // four decimals); writeString is the way to let such a text become a number.
        setCell(value.toString().left(maxTextLength));
        return *this;
    default:
        return writeString(value.toString());
    }
}

ExcelFile &ExcelFile::nextCell(quint16 count)
{
    m_column += count;
    return *this;
}

ExcelFile &ExcelFile::nextRow(quint16 count)
{
    m_row += count;
    m_column = 1;
    return *this;
}

bool ExcelFile::close()
{
    if (m_closed || !m_open)
        return m_written;
    m_closed = true;

    // The workbook goes to a temporary file that replaces the target only once it is complete.
    const auto write = [this](const QString &temporaryPath, QString *error) {
        const bool written = writeWorkbook(temporaryPath);
        *error = m_error;
        return written;
    };
    // The library reports success over a workbook that the disk cut short.
    m_written = writeFileThroughTemporary(m_fileName, write, isWholeWorkbook, &m_error);
    return m_written;
}

bool ExcelFile::writeWorkbook(const QString &path)
{
    const XlsxWriterLibrary *lxw = XlsxWriterLibrary::load(&m_error);
    if (!lxw)
        return false;
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporaryFolder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = const_cast<char *>(temporaryFolder.constData());
    lxw_workbook *workbook = lxw->workbook_new_opt(name.constData(), &options);
    if (!workbook)
        return false;
    lxw_worksheet *sheet = lxw->workbook_add_worksheet(workbook, nullptr);
    lxw_format *dateFormat = lxw->workbook_add_format(workbook);
    lxw->format_set_num_format(dateFormat, "yyyy-mm-dd");
    lxw_format *timeFormat = lxw->workbook_add_format(workbook);
    lxw->format_set_num_format(timeFormat, "yyyy-mm-dd hh:mm:ss");

    bool ok = sheet && dateFormat && timeFormat;
    std::map<int, int> widths; // column -> longest text in characters
    for (const auto &[cell, value] : m_cells) {
        if (!ok)
            break;
        const lxw_row_t row = lxw_row_t(cell.first - 1);
        const lxw_col_t column = lxw_col_t(cell.second - 1);
        lxw_error error = LXW_NO_ERROR;
        switch (value.userType()) {
        case QMetaType::Double:
            error = lxw->worksheet_write_number(sheet, row, column, value.toDouble(), nullptr);
            break;
        case QMetaType::Bool:
            error = lxw->worksheet_write_boolean(sheet, row, column, value.toBool(), nullptr);
            break;
        case QMetaType::QDate: {
            lxw_datetime time = toLxwDateTime(QDateTime(value.toDate(), QTime(0, 0)));
            error = lxw->worksheet_write_datetime(sheet, row, column, &time, dateFormat);
            break;
        }
        case QMetaType::QDateTime: {
            lxw_datetime time = toLxwDateTime(value.toDateTime());
            error = lxw->worksheet_write_datetime(sheet, row, column, &time, timeFormat);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            // An empty text is no cell at all in the format.
            if (!text.isEmpty())
                error = lxw->worksheet_write_string(sheet, row, column, text.constData(), nullptr);
            break;
        }
        }
        ok = error == LXW_NO_ERROR;
        int &width = widths[cell.second];
        width = qMax(width, int(cellText(value).size()));
    }
    // Fits the columns up to the cursor's column to their longest text.
    for (const auto &[column, length] : widths) {
        if (!ok || column > m_column)
            break;
        const double width = qMin(maxColumnWidth, qMax(LXW_DEF_COL_WIDTH, length + 1.0));
        ok = lxw->worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width,
                                       nullptr)
            == LXW_NO_ERROR;
    }
    const lxw_error closed = lxw->workbook_close(workbook);
    return ok && closed == LXW_NO_ERROR;
}
