// Feeds arbitrary bytes to the settings store as a stored (name, flag) list: reading must not
// crash or allocate for a count the bytes cannot hold, and a list that reads back must be stored
// and read again unchanged.
#include "core/appconfig.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static AppConfig *config = [] {
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
        return AppConfig::instance();
    }();

    const QByteArray stream(reinterpret_cast<const char *>(data), int(size));
    config->setValue(QStringLiteral("fuzz/stored"), stream.toBase64());
    const AppConfig::PairList list = config->pairList(QStringLiteral("fuzz/stored"));
    if (list.isEmpty())
        return 0;
    config->setPairList(QStringLiteral("fuzz/again"), list);
    if (config->pairList(QStringLiteral("fuzz/again")) != list)
        std::abort();
    return 0;
}
