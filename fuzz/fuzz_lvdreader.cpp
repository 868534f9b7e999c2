// Fuzzes the data-file reader. Every input must either load or be refused with an error text,
// without a crash, a leak or undefined behaviour. Whatever tree the reader built (a refused file
// keeps what was read before the error) must save, and the saved text must load again to a tree
// of the same names; a second round trip must change nothing at all, since the first one only
// settles leaf kinds and number formats.

#include "data/lvddocument.h"
#include "data/lvdnode.h"
#include "tests/data/lvdtesttools.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Names only, in stored order: what a round trip must keep exactly.
QString shape(const LVDNode &node, const QString &indent = QString())
{
    QString out;
    for (int i = 0; i < node.itemCount(); ++i)
        out += indent + node.itemName(i) + QLatin1Char('\n');
    for (int i = 0; i < node.childCount(); ++i) {
        out += indent + QLatin1Char('<') + node.childName(i) + QLatin1String(">\n");
        out += shape(*node.childAt(i), indent + QLatin1Char(' '));
    }
    return out;
}

QByteArray save(const LVDDocument &document)
{
    QByteArray bytes;
    QString error;
    if (!saveLvdText(document, bytes, &error)) {
        std::fprintf(stderr, "a tree the reader built does not save: %s\n", qPrintable(error));
        std::abort();
    }
    return bytes;
}

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    LVDDocument first;
    const bool loaded =
        loadLvdText(first, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    require(loaded || !first.errorText().isEmpty(), "a refused file without an error text");

    const QByteArray firstText = save(first);
    LVDDocument second;
    require(loadLvdText(second, firstText), "a saved file does not load again");
    require(shape(*second.topNode()) == shape(*first.topNode()), "a round trip changed the names");

    const QByteArray secondText = save(second);
    LVDDocument third;
    require(loadLvdText(third, secondText), "a saved file does not load again (second round)");
    require(secondText == save(third), "a second round trip changed the text");
    require(lvdTreeDump(*third.topNode()) == lvdTreeDump(*second.topNode()),
            "a second round trip changed the tree");
    return 0;
}
