/*
 * Tests ExpListContainer through the panels that host it: ExpLastWidget, ExpRecvWidget, and
 * ExpListWidget under a CardListWidget. Most tests answer the panel model's requests by hand
 * through its FakeContentSource, which records each call so the test can check its method and
 * parameters. The dialogs are answered by FakeDialogChooser. initTestCase sets up the list
 * environment in a temporary folder, and init turns the edit right back on before each test.
 * sendingToAnotherUser replaces the fake source with a LocalService and installs the fake source
 * again at its end.
 */
#include "listsenvironment.h"
#include "offlinefiles.h"
#include "../web/localservice.h"
#include "../widgets/fakedialogchooser.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/expitem.h"
#include "lists/explastmodel.h"
#include "lists/explistmodel.h"
#include "lists/exprecvmodel.h"
#include "lists/exptypesmodel.h"
#include "script/scriptprocess.h"
#include "script/ui/calcscriptwindow.h"
#include "lists/ui/datefilterpopup.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/exprecvwidget.h"
#include "lists/ui/jsontablewidget.h"
#include "reports/ui/smalltexteditorwidget.h"
#include "web/contentsourcemanager.h"
#include "web/userdata.h"
#include "widgets/datecombowidget.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QtTest>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

namespace {

FakeContentSource *sourceOf(const JSONModel *model)
{
    // This is null when the model's content source is not a FakeContentSource, as after
    // FakeContentSource::uninstall().
    return dynamic_cast<FakeContentSource *>(model->contentSource());
}

void setCanEdit(bool canEdit)
{
    // The right is nested as {"functions": {"database": {"can_edit": x}}}, which is the shape
    // readFunctions is given here.
    const QJsonObject functions { { "database", QJsonObject { { "can_edit", canEdit } } } };
    UserData::instance()->readFunctions(QJsonObject { { "functions", functions } });
}

QJsonObject page(const QList<int> &ids)
{
    QJsonArray list;
    for (int id : ids)
        list.append(QJsonObject { { "id", id },
                                  { "exptype", 2 },
                                  { "comments", "<b>old</b>" },
                                  { "name", QStringLiteral("Person %1").arg(id) } });
    // For example, page({7, 8}) gives total 2 and two rows of exptype 2. Each row's comment is
    // "<b>old</b>", so the tests can find "old" in the note and check that the HTML wrapper is not
    // sent back.
    return { { "errorcode", 0 }, { "total", ids.size() }, { "explist", list } };
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text() + QLatin1Char('=') + action->data().toString();
    }
    return texts;
}

} // namespace

class tst_ExpListContainer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static ExpListContainer *loaded(ExpListWidgetBase &panel, const QList<int> &ids)
    {
        // setNumLines leaves a list request pending, and reply() answers the oldest call still
        // unanswered with the page.
        panel.model()->setNumLines(20);
        sourceOf(panel.model())->reply(page(ids));
        // The returned container belongs to the panel, so it lives only as long as the caller's
        // panel.
        return panel.container();
    }

private slots:
    void initTestCase() { ListsEnvironment::setUp(m_dir); }
    void cleanupTestCase() { ListsEnvironment::tearDown(); }
    // Tests that take the edit right away still leave the next test starting with it.
    void init() { setCanEdit(true); }

    void editActionsFollowTheListAndTheAccount_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<bool>("rows");
        QTest::newRow("may edit") << true << true;
        QTest::newRow("empty list") << true << false;
        QTest::newRow("may not edit") << false << true;
    }
    void editActionsFollowTheListAndTheAccount()
    {
        QFETCH(bool, canEdit);
        QFETCH(bool, rows);
        setCanEdit(canEdit);
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, rows ? QList<int> { 1, 2 } : QList<int> {});
        // The edit actions are on only with both rows and the edit right: "may not edit" with rows
        // gives off.
        const bool on = canEdit && rows;
        for (QAction *action : { container->actionSend, container->actionDelete,
                                 container->actionCut, container->actionExpLabel })
            QCOMPARE(action->isEnabled(), on);
        if (!rows)
            return;
        // Row 1 is id 2, whose "<b>old</b>" comment fills the note editor.
        container->table()->selectRow(1);
        QCOMPARE(container->noteEditor()->isEnabled(), canEdit);
        QCOMPARE(container->saveNoteButton()->isEnabled(), canEdit);
        QVERIFY(container->noteEditor()->html().contains(QStringLiteral("old")));
        // No current row: empty and off.
        container->table()->selectionModel()->clearCurrentIndex();
        QVERIFY(!container->noteEditor()->isEnabled());
        QVERIFY(!container->noteEditor()->html().contains(QStringLiteral("old")));
    }

    void savingAnUnchangedNoteStillSends()
    {
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, { 7 });
        container->table()->selectRow(0);
        const int before = sourceOf(panel.model())->calls.size();
        container->saveNoteButton()->click();
        // Save sends exactly one call, though the note was not changed.
        QCOMPARE(sourceOf(panel.model())->calls.size(), before + 1);
        const auto call = sourceOf(panel.model())->last();
        QCOMPARE(call.method, QStringLiteral("exp_editExp"));
        QCOMPARE(call.params.value("expid").toInt(), 7);
        QVERIFY(call.params.value("comments").toString().contains(QStringLiteral("old")));
        // The comment goes back with "old" in it but without the editor's full HTML document
        // around it.
        QVERIFY(!call.params.value("comments").toString().contains(QStringLiteral("<body")));
    }

    void deleteAsksForTheCurrentOnly()
    {
        FakeDialogChooser dialogs;
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, { 7, 8 });
        container->table()->selectionModel()->clearCurrentIndex();
        // With no current row, Delete asks nothing and sends nothing.
        container->on_actionDelete_triggered();
        QVERIFY(dialogs.questions.isEmpty());
        selectTableRows(container->table(), { 1, 0 });
        dialogs.nextYes = true;
        container->on_actionDelete_triggered();
        // Rows 1 and 0 are both selected, yet the one question and the delete concern id 8 of row
        // 1 alone.
        QCOMPARE(dialogs.questions, QStringList { "Delete experiment?" });
        QCOMPARE(sourceOf(panel.model())->last().method, QStringLiteral("exp_deleteExp"));
        QCOMPARE(sourceOf(panel.model())->last().params.value("expid").toInt(), 8);
    }

    void cutAndPasteMoveToTheListsCard()
    {
        CardListWidget cards(true);
        ExpListWidget panel(&cards);
        auto *model = qobject_cast<ExpListModel *>(panel.model());
        ExpListContainer *container = panel.container();
        model->setNumLines(20);
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->clear();

        // Without a card: Paste is off in the context menu.
        auto *data = new QMimeData;
        QByteArray ids;
        QDataStream stream(&ids, QIODevice::WriteOnly);
        // The clipboard payload is a QDataStream of qint32 ids under the list MIME type, here 41
        // then 42.
        stream << qint32(41) << qint32(42);
        data->setData(QStringLiteral("application/jsondata.list"), ids);
        clipboard->setMimeData(data);
        emit container->customContextMenuRequested(QPoint(5, 5));
        // The context-menu request is what turns Paste on or off. With no card id it stays off,
        // though the clipboard holds ids.
        QVERIFY(!container->actionPaste->isEnabled());
        container->contextMenu()->hide();

        model->setCardId(9);
        // setCardId asks for the card's page, and this reply answers it before Paste is tried.
        sourceOf(model)->reply(page({ 1 }));
        emit container->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(container->actionPaste->isEnabled());
        container->contextMenu()->hide();
        container->actionPaste->trigger();
        FakeContentSource *source = sourceOf(model);
        QCOMPARE(source->last().method, QStringLiteral("exp_moveExp"));
        QCOMPARE(source->last().params.value("destcardid").toInt(), 9);
        // A paste takes the ids off the clipboard, so a second paste has nothing to move.
        QVERIFY(!clipboard->mimeData()
                || !clipboard->mimeData()->hasFormat("application/jsondata.list"));

        // Each move is answered; each success lists the page again.
        QStringList moves;
        // Calls are answered strictly in order, starting from index answered. Each move gets 0 and
        // each list request gets the page, until none are pending.
        while (source->pending() > 0) {
            const FakeContentSource::Call call = source->calls.at(source->answered);
            if (call.method == QLatin1String("exp_moveExp"))
                moves << QString::number(call.params.value("expid").toInt());
            source->reply(call.method == QLatin1String("exp_getExpList") ? QJsonValue(page({ 1 }))
                                                                         : QJsonValue(0));
        }
        // The moves go one per id, in the order the ids were written to the clipboard.
        QCOMPARE(moves, (QStringList { "41", "42" }));

        // Cut puts the selection's ids on the clipboard and leaves the rows.
        container->table()->selectRow(0);
        container->actionCut->trigger();
        QVERIFY(clipboard->mimeData()->hasFormat(QStringLiteral("application/jsondata.list")));
        // Cut takes nothing from the model: the row stays until a paste moves it.
        QCOMPARE(model->count(), 1);
    }

    void pasteDoesNothingInAccountWideLists()
    {
        ExpRecvWidget panel;
        ExpListContainer *container = loaded(panel, { 1 });
        auto *data = new QMimeData;
        // Four bytes under the list MIME type make the clipboard look pasteable.
        data->setData(QStringLiteral("application/jsondata.list"), QByteArray(4, '\1'));
        QApplication::clipboard()->setMimeData(data);
        const int before = sourceOf(panel.model())->calls.size();
        container->actionPaste->trigger();
        // In a list that is not a card's, Paste sends no call and leaves the clipboard's data
        // where it is.
        QCOMPARE(sourceOf(panel.model())->calls.size(), before);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("application/jsondata.list"));
    }

    void typeFilterOffersTheTypes()
    {
        // An empty object clears the account's functions, so the types model reloads with its
        // default names.
        UserData::instance()->readFunctions(QJsonObject());
        ExpTypesModel::instance()->reload();
        {
            // The panel in this block is destroyed before the functions change, so the second
            // panel builds its menu from the reloaded types.
            ExpLastWidget panel;
            const QStringList texts = menuTexts(panel.container()->typeFilterMenu());
            QCOMPARE(texts.mid(0, 5),
                     (QStringList { "All=-1", "Full Scan=2", "Environment=1", "Stress Scan=4",
                                    "One Finger Scan=8" }));
            // The menu ends with a Label entry that carries no data.
            QCOMPARE(texts.last(), QStringLiteral("Label="));
        }
        const QJsonObject functions {
            { "scan", QJsonObject { { "stress_test", true }, { "stress_test_name", "Stress" } } }
        };
        UserData::instance()->readFunctions(QJsonObject { { "functions", functions } });
        ExpTypesModel::instance()->reload();
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, { 1 });
        QCOMPARE(menuTexts(container->typeFilterMenu()).mid(0, 2),
                 (QStringList { "All=-1", "Stress=4" }));
        container->typeFilterMenu()->actions().at(1)->trigger();
        QCOMPARE(sourceOf(panel.model())->last().params.value("typefilter").toInt(), 4);
        // A type other than All sends typefilter with the type's value and checks the filter
        // action.
        QVERIFY(container->actionFilterByType->isChecked());
        // This answers the filtered request before All is chosen.
        sourceOf(panel.model())->reply(page({ 1 }));
        container->typeFilterMenu()->actions().at(0)->trigger();
        QVERIFY(!container->actionFilterByType->isChecked());
    }

    void dateFilterFromThePopup()
    {
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, { 1 });
        // The panel is shown so the date popup can become visible.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        container->actionFilterByDate->trigger();
        QVERIFY(container->datePopup()->isVisible());
        container->datePopup()->dateCombo()->yearButton()->setCurrentText(QStringLiteral("2020"));
        container->datePopup()->applyButton()->click();
        QVERIFY(sourceOf(panel.model())
                    ->last()
                    .params.value("ymdfilter")
                    .toString()
                    .startsWith(QStringLiteral("2020|00|00|")));
        QVERIFY(container->actionFilterByDate->isChecked());
        sourceOf(panel.model())->reply(page({ 1 }));
        // Closed without Apply or Clear: unchecked, whatever the filter.
        container->actionFilterByDate->trigger();
        container->datePopup()->hide();
        QVERIFY(!container->actionFilterByDate->isChecked());
        // Hiding the popup only unchecks the action: the model keeps the filter until Clear.
        QVERIFY(panel.model()->isYMDFiltered());
        container->actionFilterByDate->trigger();
        container->datePopup()->resetButton()->click();
        QVERIFY(!panel.model()->isYMDFiltered());
    }

    // The script action opens the script window over the selection; an experiment that is not
    // in the download cache is left out, and Run all reports each one that loaded.
    void scriptWindowRunsOverTheCachedSelection()
    {
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, { 3, 4, 5 });
        ContentSourceManager *sources = ContentSourceManager::instance();
        const QDateTime at(QDate(2024, 5, 7), QTime(9, 30));
        QVERIFY(OfflineFiles::write(sources->getExpFileName(3), ExperimentTypes::FULL_SCAN,
                                    QStringLiteral("Ann"), at, at));
        // Experiment 4 has no file in the download cache, so only 3 and 5 can be loaded.
        QFile::remove(sources->getExpFileName(4));
        QVERIFY(OfflineFiles::write(sources->getExpFileName(5), ExperimentTypes::FULL_SCAN,
                                    QStringLiteral("Bo"), at, at));
        // The script window starts its engine program from the build's binary folder.
        ScriptProcess::setProgramFolder(QStringLiteral(LUMIVEX_BINARY_DIR));

        selectTableRows(container->table(), { 0, 1, 2 });
        container->scriptAction()->trigger();
        const auto windows = panel.findChildren<CalcScriptWindow *>();
        QCOMPARE(windows.size(), 1);
        CalcScriptWindow *window = windows.first();
        auto *sourcesCombo = window->findChild<QComboBox *>(QStringLiteral("DataCombo"));
        // Two sources, for 3 and 5: the uncached 4 was left out.
        QCOMPARE(sourcesCombo->count(), 2);
        window->findChild<QPlainTextEdit *>(QStringLiteral("JSEditor"))
            ->setPlainText(QStringLiteral("console.log('done')"));
        window->findChild<QAction *>(QStringLiteral("actionRunAll"))->trigger();
        // The scripts run in the engine's process; the window shows their output as it comes.
        QTRY_COMPARE_WITH_TIMEOUT(
            window->findChild<QPlainTextEdit *>(QStringLiteral("LogTextEdit"))
                ->toPlainText()
                .split(QLatin1Char('\n')),
            (QStringList { "Results for " + sourcesCombo->itemText(0), "done",
                           "Results for " + sourcesCombo->itemText(1), "done" }),
            120000);
    }

    // Ctrl+C copies in the note; the script console has a key of its own, a tool-bar button and
    // an entry of the context menu.
    void copyInTheNoteAndTheScriptKey()
    {
        ExpLastWidget panel;
        ExpListContainer *container = loaded(panel, { 3, 4 });
        panel.resize(400, 500);
        panel.show();
        panel.activateWindow();
        // Key clicks reach the widgets only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        container->table()->selectRow(0);
        QTextEdit *edit = container->noteEditor()->textEdit();
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->clear();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        // The copy is the note's plain text: "<b>old</b>" comes out as "old".
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old"));
        // Ctrl+C in the note opens no script window.
        QVERIFY(panel.findChildren<CalcScriptWindow *>().isEmpty());

        selectTableRows(container->table(), { 0, 1 });
        QTest::keyClick(&panel, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        const auto windows = panel.findChildren<CalcScriptWindow *>();
        QCOMPARE(windows.size(), 1);
        // Ctrl+Shift+J opens the window over the selected rows' cache files, in row order (ids 3
        // then 4).
        QCOMPARE(windows.first()->fileNames(),
                 (QStringList { ContentSourceManager::instance()->getExpFileName(3),
                                ContentSourceManager::instance()->getExpFileName(4) }));
        // The window is deleted so the checks below start with none open.
        delete windows.first();

        QAction *script = container->scriptAction();
        QVERIFY(!script->text().isEmpty());
        QVERIFY(container->findChild<QToolBar *>()->actions().contains(script));
        QVERIFY(container->contextMenu()->actions().contains(script));
    }

    void panelsTurnRequestsIntoSignals_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("List") << "list" << false << QStringList { "list" };
        QTest::newRow("Edit") << "edit" << false << QStringList { "data" };
        QTest::newRow("Delete") << "delete" << false << QStringList { "data", "list" };
        // A failed delete still emits both signals.
        QTest::newRow("failed Delete") << "delete" << true << QStringList { "data", "list" };
        QTest::newRow("Move") << "move" << false << QStringList { "data" };
        // Get and Find emit neither signal.
        QTest::newRow("Get") << "get" << false << QStringList {};
        QTest::newRow("Find") << "find" << false << QStringList {};
    }
    void panelsTurnRequestsIntoSignals()
    {
        QFETCH(QString, request);
        QFETCH(bool, fails);
        QFETCH(QStringList, expected);
        ExpLastWidget panel;
        loaded(panel, { 1 });
        QStringList heard;
        // The signals are connected after loaded(), so the first page's load is not heard.
        connect(&panel, &ExpListWidgetBase::dataChanged, this, [&] { heard << "data"; });
        connect(&panel, &ExpListWidgetBase::listChanged, this, [&] { heard << "list"; });
        ExpModel *model = panel.model();
        if (request == "list")
            model->refreshData();
        else if (request == "edit")
            model->edit({ { "id", 1 }, { "comments", "x" } });
        else if (request == "delete")
            model->remove(1);
        else if (request == "move")
            panel.moveExperiment(1, 5);
        else if (request == "get")
            model->fetch(1);
        else
            model->setFindFieldValue(QStringLiteral("x"));
        if (fails)
            sourceOf(model)->replyError();
        else
            sourceOf(model)->reply(request == "list" ? QJsonValue(page({ 1 })) : QJsonValue(1));
        QCOMPARE(heard, expected);
    }

    void compareSendsTheCard()
    {
        ExpLastWidget last;
        loaded(last, { 1, 2 });
        QSignalSpy lastCompare(&last, &ExpListWidgetBase::compareClicked);
        selectTableRows(last.table(), { 1 });
        // Compare is turned on by hand, so only the content of the signal is tested here.
        last.container()->actionCompare->setEnabled(true);
        last.container()->actionCompare->trigger();
        QCOMPARE(lastCompare.count(), 1);
        const auto card = lastCompare.at(0).at(1).value<QSharedPointer<CardItem>>();
        QVERIFY(card);
        // The Recent list has no card of its own: the signal carries a card with id -1.
        QCOMPARE(card->id(), -1);
        const auto experiments = lastCompare.at(0).at(2).value<QVector<QSharedPointer<ExpItem>>>();
        QCOMPARE(experiments.size(), 1);
        // Row 1 is id 2, the only experiment sent.
        QCOMPARE(experiments.first()->id(), 2);

        CardListWidget cards(true);
        ExpListWidget mine(&cards);
        QSignalSpy cardCompare(&mine, &ExpListWidgetBase::compareClicked);
        mine.container()->actionCompare->setEnabled(true);
        mine.container()->actionCompare->trigger();
        // A card panel whose card list has no selection emits nothing.
        QCOMPARE(cardCompare.count(), 0);
        cards.cardsModel()->setNumLines(20);
        sourceOf(cards.cardsModel())
            ->reply(QJsonObject {
                { "errorcode", 0 },
                { "total", 1 },
                { "cardslist", QJsonArray { QJsonObject { { "id", 6 }, { "name", "Ann" } } } } });
        cards.table()->selectRow(0);
        mine.container()->actionCompare->trigger();
        QCOMPARE(cardCompare.count(), 1);
        // Once card 6 is selected in the card list, Compare sends that card.
        QCOMPARE(cardCompare.at(0).at(1).value<QSharedPointer<CardItem>>()->id(), 6);
    }

    void doubleClickGivesTheFirstSelected()
    {
        ExpRecvWidget panel;
        loaded(panel, { 1, 2, 3, 4 });
        QSignalSpy opened(&panel, &ExpScansWidget::doubleClicked);
        selectTableRows(panel.table(), { 1, 2, 3 });
        // The double-click lands on row 3 (id 4), but the signal carries id 2 of row 1, the first
        // of the selection.
        emit panel.table()->doubleClicked(panel.model()->index(3, 4));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<QSharedPointer<ExpItem>>()->id(), 2);
    }

    void cardListPanelHidesRefreshAndSearch()
    {
        CardListWidget cards(true);
        ExpListWidget mine(&cards);
        // isVisible is true only on a shown window, so both panels are shown before the check.
        mine.show();
        // The panel of a card's list hides the refresh action and the search field, which the
        // Recent panel shows.
        QVERIFY(!mine.tableWidget()->refreshAction()->isVisible());
        QVERIFY(!mine.container()->searchEdit()->isVisible());
        ExpLastWidget last;
        last.show();
        QVERIFY(last.tableWidget()->refreshAction()->isVisible());
        QVERIFY(last.container()->searchEdit()->isVisible());
    }

    // Against the local service.
    void sendingToAnotherUser()
    {
        // This test runs against the local service, so the fake source is removed and the models
        // talk to it for real.
        FakeContentSource::uninstall();
        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        service.useForProgram();
        QProcess python;
        // The helper adds a second account "other" with password "other" to the service's store
        // folder.
        python.start(
            QStringLiteral("python3"),
            { QStringLiteral("-c"),
              QStringLiteral("import sys; sys.path.insert(0, sys.argv[1]); "
                             "from localservice import store; "
                             "store.Store(sys.argv[2]).add_account('other', 'other')"),
              QFileInfo(LocalService::scriptPath()).absolutePath(), service.folder() });
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        // The stored logins are cleared, so the check below sees only what this test stores.
        AppConfig::instance()->setValue(QLatin1String(ExpListContainer::sendLoginsKey), QVariant());

        FakeDialogChooser dialogs;
        ExpLastWidget panel;
        ExpListContainer *container = panel.container();
        panel.model()->setNumLines(20);
        // Against the service the page arrives later, hence QTRY.
        QTRY_VERIFY(panel.model()->count() >= 4);
        JSONTableView *table = container->table();
        const int first = panel.model()->getIdByRow(0);
        const int second = panel.model()->getIdByRow(1);
        const int third = panel.model()->getIdByRow(2);
        // A direct send returns 0 on success.
        QCOMPARE(container->sendExperiment(second, QStringLiteral("other")), 0);

        // The second was sent before: the first goes, the third does not, nothing is stored.
        selectTableRows(table, { 0, 1, 2 });
        dialogs.nextItem = QStringLiteral("other");
        container->on_actionSend_triggered();
        QCOMPARE(
            dialogs.lastItemLabel,
            QStringLiteral("Please enter LOGIN of the Lumivex user whom to send experiment to."));
        QCOMPARE(dialogs.warnings,
                 QStringList { "Error sending experiment. Experiment already sent." });
        // A failed send in the batch leaves no login stored.
        QVERIFY(AppConfig::instance()
                    ->value(QLatin1String(ExpListContainer::sendLoginsKey))
                    .toStringList()
                    .isEmpty());
        QCOMPARE(container->sendExperiment(first, QStringLiteral("other")), 20);
        // Sending again shows where the batch stopped. The first now returns 20, like the
        // already-sent second. The third returns 0, so the batch never reached it, and this call
        // sends it.
        QCOMPARE(container->sendExperiment(third, QStringLiteral("other")), 0);

        dialogs.nextItem = QStringLiteral("nobody");
        selectTableRows(table, { 3 });
        container->on_actionSend_triggered();
        // An unknown login is reported as a warning, not as an information.
        QCOMPARE(dialogs.warnings.last(),
                 QStringLiteral("Error sending experiment. Invalid login."));

        dialogs.nextItem = QStringLiteral("other");
        container->on_actionSend_triggered();
        QCOMPARE(dialogs.informations, QStringList { "Experiment has been sent." });
        QCOMPARE(AppConfig::instance()
                     ->value(QLatin1String(ExpListContainer::sendLoginsKey))
                     .toStringList(),
                 QStringList { "other" });
        container->on_actionSend_triggered();
        QCOMPARE(dialogs.lastItems, QStringList { "other" });
        // The next send offers the stored logins, with the first one current.
        QCOMPARE(dialogs.lastCurrent, 0);

        // python reads the setting from the file as it stands.
        // Loading the file again writes what is pending first.
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        QProcess reader;
        reader.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import configparser, sys; c = configparser.ConfigParser(); "
                                      "c.read(sys.argv[1]); print(c['General']['sendlogins'])"),
                       m_dir.filePath(QStringLiteral("config.ini")) });
        QVERIFY(reader.waitForFinished(60000));
        // The Python config reader finds "other" under General/sendlogins.
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                 QStringLiteral("other"));

        // The receiver lists the scans with the sender's login.
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("other"),
                                                           passwordHash(QStringLiteral("other")));
        ExpRecvModel received;
        received.setNumLines(20);
        // The receiver gets the second, the first, the third and row 3's experiment, and each
        // shows demo as its sender.
        QTRY_COMPARE(received.count(), 4);
        QCOMPARE(received.getItemByRow(0)->property("fromlogin").toString(),
                 QStringLiteral("demo"));
        // Putting the fake source back lets the tests that follow use it again.
        FakeContentSource::install();
    }
};

QTEST_MAIN(tst_ExpListContainer)
#include "tst_explistcontainer.moc"
