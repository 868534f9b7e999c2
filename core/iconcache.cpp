#include "core/iconcache.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QIcon> &icons()
{
    static QHash<QString, QIcon> table;
    return table;
}

// Icons hold objects of Qt's icon plugins: they go with the application object, not after it.
void clearIcons()
{
    icons().clear();
}

} // namespace

QIcon IconCache::icon(const QString &fileName)
{
    QHash<QString, QIcon> &table = icons();
    auto found = table.constFind(fileName);
    if (found != table.constEnd())
        return *found;
    if (table.isEmpty())
        qAddPostRoutine(clearIcons);
    return *table.insert(fileName, QIcon(fileName));
}

int IconCache::count()
{
    return icons().size();
}
