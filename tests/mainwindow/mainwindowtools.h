#pragma once

// What the main window tests look up and wait for: actions and windows by name or class, the
// rows of the card list, and modal dialogs answered through their own widgets.

#include "mainwindowenv.h"
#include "../widgets/modalanswer.h"

#include "data/datafile.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/expitem.h"
#include "lists/explistmodel.h"
#include "lists/expmodel.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/viewexpwidget.h"
#include "lists/ui/singleexperimentwindow.h"
#include "mainwindow/mainwindow.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

inline QAction *action(const QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

// The longest a test waits for a step the program does in its own time: a list loaded, a result
// downloaded and shown, a dialog opened, a window exposed or made active by the window manager.
// A user waits a second for these; a sanitized program and its service beside seven other tests on
// two cores took up to three minutes. Every wait ends as soon as its condition holds, so the limit
// costs nothing unless the step never comes.
constexpr int kStepWaitMs = 600000;

// The row of the card with that name; -1 when none.
inline int cardRow(const CardsJSONModel *cards, const QString &name)
{
    for (int row = 0; row < cards->rowCount(); ++row) {
        const auto card = cards->getItemByRow(row).dynamicCast<CardItem>();
        if (card && card->name() == name)
            return row;
    }
    return -1;
}

inline bool waitForRows(const QAbstractItemModel *model, int atLeast)
{
    return QTest::qWaitFor([=] { return model->rowCount() >= atLeast; }, kStepWaitMs);
}

// Once it knows its page size the card table looks for the login's own card, and the answer
// selects a row: a card chosen before that answer may be replaced by it.
inline bool waitForCardLookup(const CardListWidget *cards)
{
    return QTest::qWaitFor(
        [cards] { return !cards->table()->findPending() && !cards->cardsModel()->isBusy(); },
        kStepWaitMs);
}

// The test data's full scan, copied into `folder` and handed to the main window as a file the
// program is asked to open: the result window that shows it, or null.
inline SingleExperimentWindow *openFullScanFile(MainWindow &window, const QTemporaryDir &folder)
{
    const QString file = folder.filePath(QStringLiteral("scan.lvd"));
    if (!QFile::copy(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd"), file))
        return nullptr;
    window.handleMessage(file);
    return openWindow<SingleExperimentWindow>();
}

// Selects the card in that row of the card list; true once the experiment list shows that card's
// experiments, not those it still shows of the card chosen before (a row chosen from those would
// be replaced when the card's own come).
inline bool showCardExperiments(MainWindow *window, int card)
{
    CardListWidget *cards = window->cardListWidget();
    auto *list = qobject_cast<ExpListModel *>(window->expListWidget()->model());
    if (!list || card < 0)
        return false;
    cards->table()->selectRow(card);
    const int cardId = cards->cardsModel()->getIdByRow(card);
    const bool shown = QTest::qWaitFor(
        [list, cardId] {
            return list->cardId() == cardId && !list->isBusy() && list->rowCount() > 0;
        },
        kStepWaitMs);
    if (!shown)
        QTest::qWarn(qPrintable(QStringLiteral("The experiments of card %1 (row %2) were not listed "
                                               "after %3 s: the list shows card %4, %5, %6 rows")
                                    .arg(cardId)
                                    .arg(card)
                                    .arg(kStepWaitMs / 1000)
                                    .arg(list->cardId())
                                    .arg(list->isBusy() ? "busy" : "idle")
                                    .arg(list->rowCount())));
    return shown;
}

// Selects that row of the experiment list; true once the result view shows its experiment. A
// download that fails leaves the view saying so (the service may still be calculating the
// experiment: the program gives up on a download that brings nothing for a minute), and the row
// is chosen again, as a user would.
inline bool showExperimentRow(MainWindow *window, int row)
{
    ExpListWidget *experiments = window->expListWidget();
    const auto item = experiments->model()->getItemByRow(row).dynamicCast<ExpItem>();
    if (!item)
        return false;
    // A row that is current already would not be shown again by choosing it: the view may have
    // been reset since (by a capture page), so the choice is made anew.
    const auto choose = [experiments, row] {
        experiments->table()->setCurrentIndex(QModelIndex());
        experiments->table()->selectRow(row);
    };
    DownloadSource *download = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    int failedDownloads = 0;
    bool failed = false;
    QMetaObject::Connection watch;
    if (download)
        watch = QObject::connect(download, &DownloadSource::finished,
                                 [&failed, id = item->id()](int finished, bool error) {
                                     if (finished == id && error)
                                         failed = true;
                                 });
    choose();
    ViewExpWidget *host = window->expListView()->viewWidget();
    const bool shown = QTest::qWaitFor(
        [&] {
            if (failed) {
                failed = false;
                ++failedDownloads;
                choose();
            }
            return host->isShowingResult() && host->dataFile()->expId() == item->id();
        },
        kStepWaitMs);
    QObject::disconnect(watch);
    if (!shown)
        QTest::qWarn(qPrintable(
            QStringLiteral("Experiment %1 (row %2) was not shown after %3 s and %4 failed "
                           "downloads: the view shows %5 (status \"%6\"); downloading %7, "
                           "in the queue: %8")
                .arg(item->id())
                .arg(row)
                .arg(kStepWaitMs / 1000)
                .arg(failedDownloads)
                .arg(host->isShowingResult()
                         ? QStringLiteral("experiment %1").arg(host->dataFile()->expId())
                         : QStringLiteral("nothing"))
                .arg(host->statusText())
                .arg(download ? download->currentId() : -1)
                .arg(download && download->isDownloading(item->id()) ? "yes" : "no")));
    else if (failedDownloads > 0)
        QTest::qWarn(qPrintable(QStringLiteral("Experiment %1 was shown after %2 failed downloads")
                                    .arg(item->id())
                                    .arg(failedDownloads)));
    return shown;
}

// Selects the first experiment of the type of a card that has one; false when none of the cards
// has one.
inline bool showExperiment(MainWindow *window, ExperimentTypes::Type type)
{
    CardListWidget *cards = window->cardListWidget();
    if (!waitForRows(cards->cardsModel(), 1) || !waitForCardLookup(cards))
        return false;
    ExpListWidget *experiments = window->expListWidget();
    for (int card = 0; card < cards->cardsModel()->rowCount(); ++card) {
        if (!showCardExperiments(window, card))
            continue;
        for (int row = 0; row < experiments->model()->rowCount(); ++row) {
            const auto item = experiments->model()->getItemByRow(row).dynamicCast<ExpItem>();
            if (item && item->exptype() == type)
                return showExperimentRow(window, row);
        }
    }
    QTest::qWarn(qPrintable(QStringLiteral("None of the %1 cards listed has an experiment of type %2")
                                .arg(cards->cardsModel()->rowCount())
                                .arg(int(type))));
    return false;
}

// Selects the first full scan of a card that has one.
inline bool showFullScan(MainWindow *window)
{
    return showExperiment(window, ExperimentTypes::FULL_SCAN);
}

// Shows each tab of a result window's tab bar (the bar's visible checkable actions) in turn and
// calls `visit` while it is shown.
inline void forEachTab(QToolBar *tabs, const std::function<void()> &visit)
{
    for (QAction *tab : tabs->actions()) {
        if (!tab->isCheckable() || !tab->isVisible())
            continue;
        tab->trigger();
        QCoreApplication::processEvents();
        visit();
    }
}
