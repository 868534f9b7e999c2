// Feeds arbitrary bytes to the analysis ini reader as a file: parsing and every kind of lookup must
// stay inside their buffers, and list reads must never write past the count they were given.
#include "analysis/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    IniFile ini(path, true);
    ini.parse();
    // Look up the names the input itself is most likely to hold.
    for (const char *section : { "", "common", "contour", "s", "a" }) {
        for (const char *key : { "", "x", "v", "w", "Area", "Name", "inner", "angle" }) {
            ini.getString(section, key);
            ini.getInt(section, key, 1);
            ini.getDouble(section, key, 1.0);
            int ints[4] = { 0, 0, 0, 0x5a5a5a5a };
            if (ini.getIntList(section, key, ints, 3) > 3 || ints[3] != 0x5a5a5a5a)
                std::abort();
            double doubles[3] = { 0.0, 0.0, 7.0 };
            if (ini.getDoubleList(section, key, doubles, 2) > 2 || doubles[2] != 7.0)
                std::abort();
            ini.getString(section, key, std::string(), true);
        }
    }
    return 0;
}
