/*
 * Writes a semicolon-separated table through a QTextStream on a QSaveFile, in the system locale's
 * encoding and without a byte order mark. open() resets the state and starts the temporary file;
 * the write methods add cells and separators only while it is open and not closed. close() commits
 * the temporary file over the target or discards it, and its result and error stay readable after
 * later calls.
 */
#include "reports/csvfile.h"

#include "core/fileutils.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QVariant>

// Numbers in the system's locale, not the interface language's: the file is read by the
// spreadsheet, which splits cells and numbers by the system's conventions.
CSVFile::CSVFile(QObject *parent)
    : BaseOutFile(parent)
    , m_locale(QLocale::system())
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

CSVFile::~CSVFile()
{
    close();
}

bool CSVFile::open(const QString &fileName)
{
    m_open = false;
    m_closed = false;
    m_written = false;
    m_error.clear();
    m_stream.reset();
    m_file = std::make_unique<QSaveFile>(fileName);
    // Text mode turns each "\n" written by nextRow into the platform's line ending.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_error = m_file->errorString();
        return false;
    }
    m_stream = std::make_unique<QTextStream>(m_file.get());
    m_stream->setCodec(QTextCodec::codecForLocale());
    m_stream->setGenerateByteOrderMark(false);
    m_open = true;
    return true;
}

bool CSVFile::close()
{
    // A second close, or one without a successful open, reports the last result instead of
    // committing again.
    if (m_closed || !m_open)
        return m_written;
    m_closed = true;
    m_stream->flush();
    // A failed write discards the temporary file, so the target keeps its old content.
    if (m_stream->status() == QTextStream::Ok) {
        m_written = commitSaveFile(*m_file, &m_error);
    } else {
        m_error = writeFailure(m_file->errorString(), QFileInfo(m_file->fileName()).absolutePath());
        m_file->cancelWriting();
    }
    m_stream.reset();
    m_file.reset();
    return m_written;
}

void CSVFile::writeRaw(const QString &text)
{
    if (m_stream && !m_closed)
        *m_stream << text;
}

QString CSVFile::formatDouble(double value) const
{
    return m_locale.toString(value, 'f', m_decimals);
}

CSVFile &CSVFile::writeInt(int value)
{
    writeRaw(QString::number(value));
    return *this;
}

CSVFile &CSVFile::writeDouble(double value)
{
    writeRaw(formatDouble(value));
    return *this;
}

CSVFile &CSVFile::writeChar(QChar value)
{
    writeRaw(QString(value));
    return *this;
}

bool CSVFile::readsAsFormula(const QString &text) const
{
    static const QString starts = QStringLiteral("=+-@");
    if (text.size() < 2 || !starts.contains(text.at(0)))
        return false;
    // Example: "-5" and, in a German system locale, "-3,5" are numbers and stay as they are;
    // "=SUM(A1)" and "@home" get the apostrophe; a lone "-" is too short to count.
    bool number = false;
    m_locale.toDouble(text, &number);
    if (!number)
        text.toDouble(&number);
    return !number;
}

CSVFile &CSVFile::writeString(const QString &value)
{
    // Names and notes come from data: a spreadsheet must show them, not run them.
    QString text = readsAsFormula(value) ? QLatin1Char('\'') + value : value;
    // Example: He said "hi"; ok is written as "He said ""hi"" ok", with the semicolon gone.
    text.remove(QLatin1Char(';'));
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    writeRaw(QLatin1Char('"') + text + QLatin1Char('"'));
    return *this;
}

CSVFile &CSVFile::writeVariant(const QVariant &value)
{
    const int type = value.userType();
    // Floating values get the same fixed decimals as writeDouble, but are quoted like every other
    // variant.
    if (type == QMetaType::Double || type == QMetaType::Float)
        writeString(formatDouble(value.toDouble()));
    else
        writeString(value.toString());
    return *this;
}

CSVFile &CSVFile::nextCell(quint16 count)
{
    for (quint16 i = 0; i < count; ++i)
        writeChar(QLatin1Char(';'));
    return *this;
}

CSVFile &CSVFile::nextRow(quint16 count)
{
    for (quint16 i = 0; i < count; ++i)
        writeChar(QLatin1Char('\n'));
    return *this;
}
