#pragma once

// The small ini reader and writer of the glow-analysis library. One object either writes or reads:
// writing appends one formatted line per call, in the order of the calls; reading loads the whole
// file once into a table of sections and entries that lookups then search. Names, keys and values
// are byte strings compared byte by byte. Numbers are written and read in the C locale whatever
// the user's locale is: doubles as "%.15f", integers as "%d", lists as "|"-separated items inside
// double quotes.

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSaveFile;
class QString;

class IniFile
{
public:
    // Opens the file for reading or, when forReading is false, for writing (created or replaced;
    // the file on disk changes only when the whole text was written, see commit). A file that
    // cannot be opened leaves the object without a file: writes do nothing, parse reads nothing
    // and every lookup gives its default.
    IniFile(const QString &path, bool forReading);
    ~IniFile(); // commits a file opened for writing
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    bool isOpen() const;

    void writeSection(const std::string &name);
    void writeInt(const std::string &key, int value);
    void writeDouble(const std::string &key, double value);
    void writeString(const std::string &key, const std::string &text, bool quoted);
    void writeIntList(const std::string &key, const int *values, int count);
    void writeDoubleList(const std::string &key, const double *values, int count);
    // Puts the written text in place of the file. False when the file could not be opened or
    // written; later writes do nothing.
    bool commit();

    // Reads the whole file into the table. Returns the number of the first malformed line (lines
    // count from 1), 0 when there is none.
    int parse();
    // The stored value, or defaultText when the section or key is absent. With unquote, a value of
    // at least two characters that starts and ends with a double quote loses both, in the table
    // itself, so later lookups see the shortened value.
    std::string getString(const std::string &section, const std::string &key,
                          const std::string &defaultText = std::string(), bool unquote = false);
    // The leading decimal integer of the value (as the C function atoi, saturating at the int
    // range); defaultValue when the value is absent or empty.
    int getInt(const std::string &section, const std::string &key, int defaultValue);
    // The leading decimal number of the value (as the C function atof); defaultValue when absent
    // or empty.
    double getDouble(const std::string &section, const std::string &key, double defaultValue);
    // Reads up to count items of the unquoted "|"-separated value into values; positions after the
    // last item found are left untouched. Returns the number of items stored.
    int getIntList(const std::string &section, const std::string &key, int *values, int count);
    int getDoubleList(const std::string &section, const std::string &key, double *values,
                      int count);
    // The names of the sections read, in byte order, and the keys of one section with their stored
    // values (a key given twice: both, in file order), in byte order of the keys: for callers that
    // carry a whole file over into another form.
    std::vector<std::string> sectionNames() const;
    std::vector<std::pair<std::string, std::string>> sectionEntries(const std::string &section) const;
    // Stores one pair under the section (created when absent). Used by parse.
    void addValue(const std::string &section, const std::string &key, const std::string &value);

    // The C-locale conversions the file uses, for callers that format or read the same way.
    static std::string formatDouble(double value);
    static int toInt(const std::string &text);
    static double toDouble(const std::string &text);

private:
    struct Entry
    {
        std::string key;
        std::string value;
    };
    struct Section
    {
        std::string name;
        std::vector<Entry> entries;
    };

    Section *findSection(const std::string &name);
    Entry *findEntry(const std::string &section, const std::string &key);
    void writeLine(const std::string &line);

    std::FILE *m_in = nullptr;
    std::unique_ptr<QSaveFile> m_out;
    bool m_writeFailed = false;
    std::vector<Section> m_sections; // sorted by name
};
