// Fuzzes an experiment's parameter sets: any data file, however damaged, must load into a
// DataFile (or be refused) without a crash, a leak, undefined behaviour or an allocation sized by
// a number from the file, and every set must stay readable afterwards.

#include "data/datafile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QString inputPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("input.lvd"));
}

void readEverySet(const DataFile &data)
{
    for (bool after : { false, true }) {
        const AuraParams *aura = data.auraParams(after);
        for (const AuraParam *view : { aura->left(), aura->front(), aura->right() }) {
            (void)view->contour();
            for (const AuraSector *sector : view->sectors())
                (void)sector->name();
        }
        (void)data.chakraParams(after)->description(0, false);
        (void)data.diagramParams(after)->leftValue();
    }
    const OrgansParams *organs = data.organsParams();
    for (int i = -1; i <= organs->teeths().size(); ++i) {
        (void)organs->toothMeridianNames(i);
        (void)organs->toothVertebraNames(i);
        (void)organs->toothOrganNames(i);
    }
    for (int i = -1; i <= organs->vertebras().size(); ++i)
        (void)organs->vertebraOrganNames(i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size > 1 << 20)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_parametersets";
    static char *argv[] = { name, nullptr };
    // The pictures and the palette tables need a GUI application object; no screen is used.
    static auto *app = [] {
        qputenv("QT_QPA_PLATFORM", "minimal");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    QFile file(inputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(bytes), qint64(size));
    file.close();

    DataFile data;
    data.load(inputPath());
    readEverySet(data);
    return 0;
}
