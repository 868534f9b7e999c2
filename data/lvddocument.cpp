#include "lvddocument.h"

#include "core/fileutils.h"

#include "core/textutils.h"
#include "data/lvdnode.h"
#include "data/xmlstreamentityresolver.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace {

QStringList pathParts(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Whether the text may read as a number: it holds nothing but what a number can be written with
// (digits, signs, a point, an exponent, the letters of "inf", "infinity" and "nan", white space).
bool mayBeNumber(const QString &text)
{
    static const QString numberLetters = QStringLiteral("eEiInNfFtTyYaA");
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || c.isSpace()
            || numberLetters.contains(c))
            continue;
        return false;
    }
    return true;
}

// The leaf a value text becomes on reading: chip ids always stay text (their leading zeros
// matter), then an int, a double, or text.
void setTypedLeaf(LVDNode *node, const QString &name, const QString &text)
{
    if (name.compare(QLatin1String("ChipID"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Chip_ID"), Qt::CaseInsensitive) == 0) {
        node->setString(name, text);
        return;
    }
    // Most texts that are no numbers say so at once (a picture's Base64 starts "iVBOR"): they are
    // not converted twice in vain.
    if (!mayBeNumber(text)) {
        node->setString(name, text);
        return;
    }
    bool ok = false;
    const int intValue = text.toInt(&ok, 10);
    if (ok) {
        node->setInt(name, intValue);
        return;
    }
    const double doubleValue = text.toDouble(&ok);
    if (ok) {
        node->setDouble(name, doubleValue);
        return;
    }
    node->setString(name, text);
}

bool isNameStartChar(uint c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D)
        || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF)
        || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(uint c)
{
    return isNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Whether the text can stand as a tag name that every XML reader accepts (no namespace prefix).
bool isWritableName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        uint c = name.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return false;
        }
        if (!(i == 0 ? isNameStartChar(c) : isNameChar(c)))
            return false;
    }
    return true;
}

// The text without the characters that XML 1.0 forbids (controls other than tab, line feed and
// carriage return, lone surrogates, U+FFFE and U+FFFF), so that a written file always loads again.
QString xmlCharactersOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const ushort c = ch.unicode();
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF)
            continue;
        if (ch.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += ch;
                out += text.at(++i);
            }
            continue;
        }
        if (ch.isLowSurrogate())
            continue;
        out += ch;
    }
    return out;
}

// A value as the text of a double-quoted attribute: markup characters as references, and tab,
// line feed and carriage return as character references so that they survive the attribute
// normalisation of the reader.
QString escapedValue(const QString &text)
{
    QString out = escapeHtml(xmlCharactersOnly(text), false);
    out.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    out.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    out.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return out;
}

class Writer
{
public:
    explicit Writer(QTextStream &stream)
        : m_stream(stream)
    { }

    // Writes the node's leaves, then its children, indent spaces before each tag. The node's
    // own tag is open at the given depth, so what it holds stands one level deeper.
    bool writeLVDNode(const LVDNode &node, int indent, int depth)
    {
        if ((node.itemCount() > 0 || node.childCount() > 0) && depth >= LVDDocument::maximumDepth) {
            m_error = LVDDocument::tr("The data is nested too deeply to be saved.");
            return false;
        }
        const QString spaces(indent, QLatin1Char(' '));
        for (int i = 0; i < node.itemCount(); ++i) {
            const QString &name = node.itemName(i);
            if (!checkName(name))
                return false;
            m_stream << spaces << '<' << name << " value=\""
                     << escapedValue(node.itemAt(i)->toString()) << "\"/>\n";
        }
        for (int i = 0; i < node.childCount(); ++i) {
            const QString &name = node.childName(i);
            if (!checkName(name))
                return false;
            m_stream << spaces << '<' << name << ">\n";
            if (!writeLVDNode(*node.childAt(i), indent + 4, depth + 1))
                return false;
            m_stream << spaces << "</" << name << ">\n";
        }
        return true;
    }

    QString error() const { return m_error; }

private:
    bool checkName(const QString &name)
    {
        if (isWritableName(name))
            return true;
        m_error = LVDDocument::tr("\"%1\" cannot be written as a tag name.").arg(name);
        return false;
    }

    QTextStream &m_stream;
    QString m_error;
};

// The pictures of a data file are long Base64 texts in "value" attributes, most of its bytes,
// which the XML reader would read character by character. Runs of Base64 characters that fill a
// double-quoted "value" attribute are taken out of the text before it is read and put back into
// the values afterwards; each run stands in the text as a marker that occurs nowhere in the file
// (Base64 characters are the same in every encoding a file can declare that keeps ASCII as it
// is, and need no normalisation in an attribute, so what is read is what was written).
class LongValues
{
public:
    static constexpr int minimumRun = 1024;

    // The text with its long runs replaced by markers.
    QByteArray extract(QByteArray bytes)
    {
        static const QByteArray opening = QByteArrayLiteral("value=\"");
        int from = bytes.indexOf(opening);
        if (from < 0)
            return bytes;
        do {
            m_marker = QByteArrayLiteral("lvdrun")
                + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '_';
        } while (bytes.contains(m_marker));
        QByteArray text;
        int copied = 0;
        for (; from >= 0; from = bytes.indexOf(opening, from)) {
            const int start = from + opening.size();
            const char *const data = bytes.constData();
            const auto *quote = static_cast<const char *>(
                std::memchr(data + start, '"', size_t(bytes.size() - start)));
            if (!quote)
                break;
            const int end = int(quote - data);
            from = end;
            if (end - start < minimumRun || !allBase64(data + start, end - start))
                continue;
            if (text.isEmpty())
                text.reserve(bytes.size() / 8);
            text.append(bytes.constData() + copied, start - copied);
            text.append(m_marker).append(QByteArray::number(qulonglong(m_runs.size()))).append(';');
            m_runs.push_back({ start, end - start });
            copied = end;
        }
        if (m_runs.empty())
            return bytes;
        text.append(bytes.constData() + copied, bytes.size() - copied);
        m_bytes = std::move(bytes);
        return text;
    }

    // The value with the runs of its markers put back.
    QString restore(const QStringRef &value) const
    {
        if (m_runs.empty())
            return value.toString();
        const QString marker = QString::fromLatin1(m_marker);
        int at = value.indexOf(marker);
        if (at < 0)
            return value.toString();
        QString text;
        int copied = 0;
        for (; at >= 0; at = value.indexOf(marker, at + 1)) {
            // The markers that extract() wrote carry an index and ';'. The marker is random and
            // occurs nowhere in the file's bytes; should an entity still have spelt one out, it
            // stays as it stands.
            int end = at + marker.size();
            std::size_t index = 0;
            while (end < value.size() && end - at - marker.size() < 10
                   && value.at(end) >= QLatin1Char('0') && value.at(end) <= QLatin1Char('9'))
                index = index * 10 + std::size_t(value.at(end++).unicode() - '0');
            if (end == at + marker.size() || end >= value.size()
                || value.at(end) != QLatin1Char(';') || index >= m_runs.size())
                continue;
            text += value.mid(copied, at - copied);
            const Run &run = m_runs[index];
            text += QString::fromLatin1(m_bytes.constData() + run.start, run.size);
            copied = end + 1;
            at = end;
        }
        text += value.mid(copied);
        return text;
    }

private:
    // Whether every byte is a Base64 character, padding included.
    static bool allBase64(const char *data, int size)
    {
        static const std::array<bool, 256> table = [] {
            std::array<bool, 256> t {};
            for (int c = 0; c < 256; ++c)
                t[std::size_t(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                    || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
            return t;
        }();
        const auto *bytes = reinterpret_cast<const uchar *>(data);
        return std::all_of(bytes, bytes + size, [](uchar c) { return table[c]; });
    }

    struct Run
    {
        int start;
        int size;
    };
    QByteArray m_bytes;
    QByteArray m_marker;
    std::vector<Run> m_runs;
};

// The device's bytes, read in pieces so that a file with an overlong line is refused after a
// piece of it: false, with the number of that line, as soon as a line grows longer than
// LVDDocument::maximumLineLength.
bool readBoundedLines(QIODevice *device, QByteArray *bytes, qint64 *longLine)
{
    constexpr qint64 piece = 1024 * 1024;
    // Room for the whole file, but not for more of an overlong line than is read before it is
    // refused.
    if (!device->isSequential())
        bytes->reserve(
            int(qMin<qint64>(device->size(), LVDDocument::maximumLineLength + 2 * piece)));
    qint64 lineLength = 0;
    qint64 line = 1;
    for (;;) {
        const int start = bytes->size();
        if (bytes->size() > std::numeric_limits<int>::max() - piece)
            break; // a QByteArray holds less than 2 GiB: what lies beyond reads as cut off
        bytes->resize(start + int(piece));
        const qint64 got = device->read(bytes->data() + start, piece);
        bytes->resize(start + int(qMax<qint64>(got, 0)));
        if (got <= 0)
            break;
        const char *at = bytes->constData() + start;
        const char *const end = at + got;
        while (at < end) {
            const auto *feed = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
            lineLength += (feed ? feed : end) - at;
            if (lineLength > LVDDocument::maximumLineLength) {
                *longLine = line;
                return false;
            }
            if (!feed)
                break;
            lineLength = 0;
            ++line;
            at = feed + 1;
        }
    }
    return true;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QJsonObject LVDDocument::nodeToJson(const LVDNode &node, const QStringList &excluded)
{
    QJsonObject object;
    for (int i = 0; i < node.itemCount(); ++i) {
        if (!excluded.contains(node.itemName(i)))
            object.insert(node.itemName(i), QJsonValue::fromVariant(node.itemAt(i)->toVariant()));
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (!excluded.contains(node.childName(i)))
            object.insert(node.childName(i), nodeToJson(*node.childAt(i), excluded));
    }
    return object;
}

LVDDocument::LVDDocument()
    : m_top(std::make_unique<LVDNode>())
{ }

LVDDocument::~LVDDocument() = default;

LVDNode *LVDDocument::findNode(const QString &path) const
{
    LVDNode *current = m_top.get();
    for (const QString &part : pathParts(path)) {
        current = current->childNode(part);
        if (!current)
            return nullptr;
    }
    return current;
}

LVDNode *LVDDocument::node(const QString &path)
{
    LVDNode *current = m_top.get();
    for (const QString &part : pathParts(path)) {
        LVDNode *child = current->childNode(part);
        current = child ? child : current->addChild(part);
    }
    return current;
}

QString LVDDocument::getString(const QString &path, const QString &name,
                               const QString &defaultValue) const
{
    const LVDNode *found = findNode(path);
    return found ? found->getString(name, defaultValue) : defaultValue;
}

QDateTime LVDDocument::getDateTime(const QString &path, const QString &name, bool utc) const
{
    if (const LVDNode *found = findNode(path))
        return found->getDateTime(name, utc);
    return LVDNode().getDateTime(name, utc); // as for a missing leaf
}

QString LVDDocument::toJson(const QString &path, const QStringList &excluded) const
{
    const LVDNode *found = findNode(path);
    if (!found)
        return QString();
    return QString::fromUtf8(
        QJsonDocument(nodeToJson(*found, excluded)).toJson(QJsonDocument::Indented));
}

bool LVDDocument::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return load(&file);
}

bool LVDDocument::load(QIODevice *device)
{
    if (!device || !device->isReadable())
        return false;

    QByteArray bytes;
    qint64 longLine = 0;
    if (!readBoundedLines(device, &bytes, &longLine)) {
        m_errorText = tr("The file is not read: its line %1 is longer than %2 MiB, longer than "
                         "any value of a data file.")
                          .arg(longLine)
                          .arg(maximumLineLength / (1024 * 1024));
        return false;
    }
    LongValues longValues;
    XmlStreamEntityResolver resolver;
    QXmlStreamReader reader(longValues.extract(std::move(bytes)));
    reader.setEntityResolver(&resolver);

    m_top = std::make_unique<LVDNode>();
    m_incomplete = false;
    // One entry per open tag: the node that receives what the tag encloses, or null inside a leaf
    // tag. No writer puts anything inside a leaf tag; what a damaged file has there is skipped, so
    // that the tree keeps the shape of a data file (one outermost tag) and saves as one.
    std::vector<LVDNode *> open { m_top.get() };
    const QString valueAttribute = QStringLiteral("value");
    const QString versionAttribute = QStringLiteral("version");

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) > maximumDepth) {
                reader.raiseError(tr("Elements are nested more than %1 deep.").arg(maximumDepth));
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            LVDNode *parent = open.back();
            if (!parent) {
                open.push_back(nullptr);
            } else if (attributes.hasAttribute(valueAttribute)) {
                setTypedLeaf(parent, reader.name().toString(),
                             longValues.restore(attributes.value(valueAttribute)));
                open.push_back(nullptr);
            } else {
                LVDNode *child = parent->addChild(reader.name().toString());
                if (attributes.hasAttribute(versionAttribute))
                    child->setString(versionAttribute,
                                     longValues.restore(attributes.value(versionAttribute)));
                open.push_back(child);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (open.size() > 1)
                open.pop_back();
            break;
        default:
            break;
        }
    }

    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        // What was read stays: the file is shown as far as it goes, and the reader is told.
        m_incomplete = true;
        m_errorText = tr("The file is incomplete: it ends at line %1 before its end. Only what "
                         "it holds up to there was read.")
                          .arg(reader.lineNumber());
        return true;
    }
    if (reader.hasError()) {
        m_errorText =
            QStringLiteral("XML ERROR: %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}

bool LVDDocument::save(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        setError(error, file.errorString());
        return false;
    }
    if (!save(&file, error)) {
        // A write that failed while buffered, or that the disk took in part, tells no reason of
        // its own: the disk tells it.
        if (error)
            *error = writeFailure(*error, QFileInfo(fileName).absolutePath());
        file.cancelWriting();
        return false;
    }
    QString failure;
    if (!commitSaveFile(file, &failure)) {
        setError(error, failure);
        return false;
    }
    return true;
}

bool LVDDocument::save(QIODevice *device, QString *error) const
{
    // A file has one outermost tag; a top node holding more could only be written as a file that
    // does not load.
    if (m_top->itemCount() + m_top->childCount() > 1) {
        setError(error, tr("A data file holds one outermost tag."));
        return false;
    }
    QTextStream stream(device);
    stream.setCodec("UTF-8");
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    Writer writer(stream);
    if (!writer.writeLVDNode(*m_top, 0, 0)) {
        setError(error, writer.error());
        return false;
    }
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        setError(error, device->errorString());
        return false;
    }
    return true;
}
