// Feeds arbitrary bytes as a list drag payload, as another program may put it on the clipboard:
// decoding must read one id per whole 4 bytes up to the bound, and a drop must hand exactly those
// ids on.
#include "lists/baselistmodel.h"

#include <QMimeData>

#include <cstdint>
#include <cstdlib>

namespace {

class Target : public BaseListModel
{
public:
    QVector<int> dropped;

protected:
    bool dropIds(const QVector<int> &ids, const QModelIndex &) override
    {
        dropped = ids;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target model;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QMimeData mime;
    mime.setData(QStringLiteral("application/jsondata.list"), bytes);

    const QVector<int> ids = model.decodeIds(&mime);
    if (ids.size() != qMin(int(size / 4), BaseListModel::maxDecodedIds))
        std::abort();
    model.dropped.clear();
    if (!model.dropMimeData(&mime, Qt::MoveAction, -1, -1, QModelIndex()) || model.dropped != ids)
        std::abort();
    return 0;
}
