/*
 * Writes ini text one line per call into a QSaveFile and reads an ini file with fgets into an
 * in-memory table, converting numbers in the C locale. On the write side each write method builds
 * one line for writeLine, which only records a short write; commit then either puts the text in
 * place or cancels it. On the read side parse strips comments and sorts each line into a section
 * header, a key=value pair or a malformed line, and addValue inserts the pairs into m_sections,
 * kept sorted by name with entries sorted by key. The get methods binary-search that table through
 * findSection and findEntry.
 */
#include "analysis/inifile.h"

#include "analysis/numerichelpers.h"
#include "core/fileutils.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Longest piece of a line read at once; a longer physical line is read in pieces.
constexpr int kLineBuffer = 10000;
// Section names are cut to this many characters.
constexpr std::size_t kMaxSectionName = 198;

// The whitespace of the C locale, whatever the user's locale is.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Position of `sought` in text[from, end), or end. The search also stops at a ";" that follows
// whitespace (a comment), except at the first position searched.
std::size_t searchUntilComment(const std::string &text, std::size_t from, std::size_t end,
                               char sought)
{
    for (std::size_t i = from; i < end; ++i) {
        if (text[i] == sought)
            return i;
        if (text[i] == ';' && i > from && isSpace(text[i - 1]))
            return end;
    }
    return end;
}

// Start of a comment in text[from..], or the text's end: "b;c" stays whole, while in "b ;c" the
// comment starts at the ';'.
std::size_t commentStart(const std::string &text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == ';' && i > from && isSpace(text[i - 1]))
            return i;
    }
    return text.size();
}

std::string trimmedRight(std::string text)
{
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    return text;
}

// Where the digits of a number start: after leading whitespace and one optional sign.
std::size_t skipSpaceAndSign(const std::string &text, bool &negative)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    return i;
}

// Empty items are skipped, not stored: "1||2" gives the two values 1 and 2. Each item is converted
// whole, so "1 2" through toInt gives 1.
template<typename T, typename Convert>
int readList(const std::string &value, T *values, int count, Convert convert)
{
    int stored = 0;
    std::size_t i = 0;
    while (stored < count && i < value.size()) {
        if (value[i] == '|') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(value.find('|', i), value.size());
        values[stored++] = convert(value.substr(i, end - i));
        i = end;
    }
    return stored;
}

} // namespace

IniFile::IniFile(const QString &path, bool forReading)
{
    if (forReading) {
        m_in = openFileUtf16(path.toStdU16String(), u"r");
        return;
    }
    m_out = std::make_unique<QSaveFile>(path);
    // An empty path or a failed open drops the save file, so isOpen is false for a writer and
    // every later write does nothing.
    if (path.isEmpty() || !m_out->open(QIODevice::WriteOnly | QIODevice::Text))
        m_out.reset();
}

IniFile::~IniFile()
{
    if (m_in)
        std::fclose(m_in);
    // The result of commit is dropped here; callers that need it call commit themselves, which
    // also leaves nothing for the destructor to do.
    if (m_out)
        commit();
}

bool IniFile::isOpen() const
{
    return m_in != nullptr || m_out != nullptr;
}

void IniFile::writeLine(const std::string &line)
{
    if (!m_out)
        return;
    const std::string text = line + '\n';
    // A short write only marks the failure; later lines are still written, and commit then throws
    // the whole text away.
    if (m_out->write(text.data(), qint64(text.size())) != qint64(text.size()))
        m_writeFailed = true;
}

bool IniFile::commit()
{
    if (!m_out)
        return false;
    bool ok = !m_writeFailed;
    if (ok)
        ok = commitSaveFile(*m_out);
    else
        m_out->cancelWriting();
    // Released in every case, so a second commit, or the destructor, finds no file and returns
    // false.
    m_out.reset();
    return ok;
}

void IniFile::writeSection(const std::string &name)
{
    writeLine('[' + name + ']');
}

void IniFile::writeInt(const std::string &key, int value)
{
    writeLine(key + '=' + std::to_string(value));
}

void IniFile::writeDouble(const std::string &key, double value)
{
    writeLine(key + '=' + formatDouble(value));
}

void IniFile::writeString(const std::string &key, const std::string &text, bool quoted)
{
    writeLine(quoted ? key + "=\"" + text + '"' : key + '=' + text);
}

void IniFile::writeIntList(const std::string &key, const int *values, int count)
{
    // Lists are always quoted: count 0 writes key="" and three values write key="1|2|3".
    std::string line = key + "=\"";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += '|';
        line += std::to_string(values[i]);
    }
    writeLine(line + '"');
}

void IniFile::writeDoubleList(const std::string &key, const double *values, int count)
{
    std::string line = key + "=\"";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += '|';
        line += formatDouble(values[i]);
    }
    writeLine(line + '"');
}

int IniFile::parse()
{
    if (!m_in)
        return 0;
    int firstMalformed = 0;
    int lineNumber = 0;
    std::string section;
    char buffer[kLineBuffer];
    // fgets reads at most kLineBuffer - 1 bytes, so a longer physical line arrives in pieces, each
    // counted as its own line and parsed on its own.
    while (std::fgets(buffer, kLineBuffer, m_in)) {
        ++lineNumber;
        // Removes the newline that fgets keeps, together with any trailing whitespace.
        std::string line = trimmedRight(buffer);
        std::size_t start = 0;
        while (start < line.size() && isSpace(line[start]))
            ++start;
        // A ';' or '#' as the first visible character makes a comment even with no whitespace
        // before it.
        if (start == line.size() || line[start] == ';' || line[start] == '#')
            continue;
        if (line[start] == '[') {
            // "[a ;b]" stops at the comment before any ']' and is malformed; text after a found
            // ']' is ignored.
            const std::size_t close = searchUntilComment(line, start + 1, line.size(), ']');
            if (close == line.size()) {
                if (firstMalformed == 0)
                    firstMalformed = lineNumber;
                continue;
            }
            // The name is not trimmed: "[ a ]" gives " a ". A name longer than 198 characters
            // keeps only its first 198.
            section = line.substr(start + 1, std::min(close - start - 1, kMaxSectionName));
            continue;
        }
        const std::size_t equals = searchUntilComment(line, start, line.size(), '=');
        // A line with no '=' before any comment is malformed; only the first such line number is
        // kept.
        if (equals == line.size()) {
            if (firstMalformed == 0)
                firstMalformed = lineNumber;
            continue;
        }
        // Leading whitespace was skipped already, so trimming the right side is enough; "=5"
        // stores an empty key.
        const std::string key = trimmedRight(line.substr(start, equals - start));
        std::size_t valueStart = equals + 1;
        while (valueStart < line.size() && isSpace(line[valueStart]))
            ++valueStart;
        const std::size_t valueEnd = commentStart(line, valueStart);
        addValue(section, key, trimmedRight(line.substr(valueStart, valueEnd - valueStart)));
    }
    return firstMalformed;
}

void IniFile::addValue(const std::string &section, const std::string &key, const std::string &value)
{
    auto place = std::lower_bound(m_sections.begin(), m_sections.end(), section,
                                  [](const Section &s, const std::string &name) { return s.name < name; });
    if (place == m_sections.end() || place->name != section)
        place = m_sections.insert(place, Section { section, {} });
    // Entries stay sorted by key; equal keys keep their file order.
    auto &entries = place->entries;
    // upper_bound places the new entry after all entries with the same key, which keeps repeated
    // keys in file order.
    const auto at = std::upper_bound(entries.begin(), entries.end(), key,
                                     [](const std::string &k, const Entry &e) { return k < e.key; });
    entries.insert(at, Entry { key, value });
}

std::vector<std::string> IniFile::sectionNames() const
{
    std::vector<std::string> names;
    names.reserve(m_sections.size());
    for (const Section &section : m_sections)
        names.push_back(section.name);
    return names;
}

std::vector<std::pair<std::string, std::string>>
IniFile::sectionEntries(const std::string &section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    const auto place = std::lower_bound(m_sections.begin(), m_sections.end(), section,
                                        [](const Section &s, const std::string &n) { return s.name < n; });
    if (place == m_sections.end() || place->name != section)
        return entries;
    entries.reserve(place->entries.size());
    for (const Entry &entry : place->entries)
        entries.emplace_back(entry.key, entry.value);
    return entries;
}

IniFile::Section *IniFile::findSection(const std::string &name)
{
    const auto place = std::lower_bound(m_sections.begin(), m_sections.end(), name,
                                        [](const Section &s, const std::string &n) { return s.name < n; });
    return place != m_sections.end() && place->name == name ? &*place : nullptr;
}

IniFile::Entry *IniFile::findEntry(const std::string &section, const std::string &key)
{
    Section *s = findSection(section);
    if (!s)
        return nullptr;
    // A key given twice in a section: the later line wins.
    const auto after = std::upper_bound(s->entries.begin(), s->entries.end(), key,
                                        [](const std::string &k, const Entry &e) { return k < e.key; });
    // upper_bound lands just past the last entry with this key, so the entry one step back is the
    // latest of them; at the start, or when that entry holds a smaller key, there is no match.
    if (after == s->entries.begin())
        return nullptr;
    Entry &found = *(after - 1);
    return found.key == key ? &found : nullptr;
}

std::string IniFile::getString(const std::string &section, const std::string &key,
                               const std::string &defaultText, bool unquote)
{
    Entry *entry = findEntry(section, key);
    if (!entry)
        return defaultText;
    std::string &value = entry->value;
    if (unquote && value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

int IniFile::getInt(const std::string &section, const std::string &key, int defaultValue)
{
    const Entry *entry = findEntry(section, key);
    // A present but non-numeric value such as "abc" reaches toInt and gives 0, not defaultValue.
    if (!entry || entry->value.empty())
        return defaultValue;
    return toInt(entry->value);
}

double IniFile::getDouble(const std::string &section, const std::string &key, double defaultValue)
{
    const Entry *entry = findEntry(section, key);
    if (!entry || entry->value.empty())
        return defaultValue;
    return toDouble(entry->value);
}

int IniFile::getIntList(const std::string &section, const std::string &key, int *values, int count)
{
    if (count <= 0 || !findEntry(section, key))
        return 0;
    // Unquoting here changes the stored value, so "\"1|2\"" becomes "1|2" in the table before it
    // is split.
    return readList(getString(section, key, std::string(), true), values, count, &IniFile::toInt);
}

int IniFile::getDoubleList(const std::string &section, const std::string &key, double *values,
                           int count)
{
    if (count <= 0 || !findEntry(section, key))
        return 0;
    return readList(getString(section, key, std::string(), true), values, count,
                    &IniFile::toDouble);
}

std::string IniFile::formatDouble(double value)
{
    // Fixed notation of the largest double needs 309 integer digits plus 15 decimals, a point and
    // a sign, which fits in 400 bytes.
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 15);
    return std::string(text, result.ptr);
}

int IniFile::toInt(const std::string &text)
{
    bool negative = false;
    std::size_t i = skipSpaceAndSign(text, negative);
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capped at INT_MAX + 1 so that "-2147483648" gives INT_MIN exactly; "99999999999" caps at
        // 2147483648 and is clamped to INT_MAX.
        if (value > 1LL + INT_MAX)
            value = 1LL + INT_MAX;
    }
    if (negative)
        value = -value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double IniFile::toDouble(const std::string &text)
{
    bool negative = false;
    const std::size_t i = skipSpaceAndSign(text, negative);
    // from_chars would accept a second '-', so "+-5" and "--5" are turned away here and give 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                        std::chars_format::general);
    // No digits at all, as in "x1", give 0.
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    // from_chars leaves value unchanged when out of range, so the result is set from the
    // exponent's sign.
    if (result.ec == std::errc::result_out_of_range) {
        // As atof: an overflow gives infinity, an underflow 0.
        const std::size_t exponent = text.find_first_of("eE", i);
        // "1e-400" counts as an underflow and gives 0; "1e400" gives HUGE_VAL, and a leading '-'
        // then makes it negative.
        const bool tiny = exponent != std::string::npos && exponent + 1 < text.size()
                && text[exponent + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}
