#pragma once

// What the list tests run in: the settings in a temporary folder, the experiment download folder
// beside them, and the fake content source of the service lists. Torn down with every
// process-wide object a list may have made.

#include "fakecontentsource.h"
#include "core/appconfig.h"
#include "lists/exptypesmodel.h"
#include "lists/ui/jsontableview.h"
#include "web/userdata.h"

#include <QDir>
#include <QTemporaryDir>

namespace ListsEnvironment {

inline void setUp(const QTemporaryDir &dir)
{
    AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    const QString cache = dir.filePath(QStringLiteral("cache"));
    QDir().mkpath(cache);
    ContentSourceManager::instance()->createDownloadSource(
        cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    FakeContentSource::install();
}

inline void tearDown()
{
    FakeContentSource::uninstall();
    ExpTypesModel::destroyInstance();
    ContentSourceManager::destroyInstance();
    UserData::destroyInstance();
    AppConfig::destroyInstance();
}

} // namespace ListsEnvironment

// Selects the rows of a table, the first of them current.
inline void selectTableRows(JSONTableView *table, const QList<int> &rows)
{
    table->selectionModel()->clear();
    for (int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->setCurrentIndex(table->model()->index(rows.first(), 0),
                                             QItemSelectionModel::NoUpdate);
}
