/*
 * Tests a card list panel, its cards and labels models, and its card and label dialogs against a
 * fake content source that records each request and answers it only when a test calls reply or
 * replyError. One further case runs against a local service instead. Each test builds a panel
 * (mostly through panelWith, which answers the first page load), acts on widgets, actions or
 * signals, then checks the recorded calls (method and params), the count still pending, the
 * prompts captured by FakeDialogChooser, or widget state. init gives the account edit rights
 * before every test, so a test that calls setOptions changes only itself. initTestCase and
 * cleanupTestCase set up and tear down the lists environment in a temporary directory kept for the
 * whole run.
 */
#include "demoservicelists.h"
#include "listsenvironment.h"
#include "../widgets/fakedialogchooser.h"
#include "core/appconfig.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/ui/cardeditdialog.h"
#include "lists/ui/cardlabelsdialog.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/editcardlabeldialog.h"
#include "web/userdata.h"
#include "widgets/alphabetwidget.h"
#include "widgets/datecombowidget.h"
#include "widgets/informationlabel.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/overlaywidget.h"
#include "widgets/rcolorpicker.h"

#include <QtTest>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// dynamic_cast gives null when the model's source is not the fake, so every caller relies on the
// environment having installed the fake.
FakeContentSource *sourceOf(const JSONModel *model)
{
    return dynamic_cast<FakeContentSource *>(model->contentSource());
}

// Feeds the account's function flags in the shape UserData::readFunctions reads: canEdit becomes
// database.can_edit and namesOnly becomes scan.one_finger_not_finger, the flag namesOnlyAccount
// sets to hide sex and birthday.
void setOptions(bool canEdit, bool namesOnly = false)
{
    const QJsonObject functions {
        { "database", QJsonObject { { "can_edit", canEdit } } },
        { "scan", QJsonObject { { "one_finger_not_finger", namesOnly } } },
    };
    UserData::instance()->readFunctions(QJsonObject { { "functions", functions } });
}

// A successful cards page reply. A negative total (the default) counts the cards given, so two
// cards give total 2; letterJumpEmptiesTheFilters passes 30 with one card to claim more cards than
// the page holds. The alphabet is always "AB".
QJsonObject cardsPage(const QJsonArray &cards, int total = -1)
{
    return { { "errorcode", 0 },
             { "total", total < 0 ? cards.size() : total },
             { "cardslist", cards },
             { "alphabet", "AB" } };
}

// One card row with sex 1 and the birthday 1990-02-03, which editSendsOnlyWhatChanged expects to
// see as the checked female button and the shown date. The label defaults to 0.
QJsonObject card(int id, const QString &name, int label = 0)
{
    return { { "id", id },          { "name", name },  { "sex", 1 }, { "birthday", "1990-02-03" },
             { "comments", "old" }, { "label", label } };
}

// The labels model reply used by loadLabels and labelDialogs, with ids 1 to 3; row 1 is the label
// with id 2.
const QJsonArray threeLabels {
    QJsonObject { { "id", 1 }, { "name", "A" }, { "color", 0xff0000 } },
    QJsonObject { { "id", 2 }, { "name", "B" }, { "color", 0x00ff00 } },
    QJsonObject { { "id", 3 }, { "name", "C" }, { "color", 0x0000ff } },
};

// First non-separator action whose data equals the given number, or null; callers call trigger on
// the result directly, so the entry must exist.
QAction *entry(QMenu *menu, int data)
{
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->data().toInt() == data)
            return action;
    }
    return nullptr;
}

// Data of the checked non-separator actions, in menu order, so comparisons with a list also check
// that order.
QList<int> checkedEntries(QMenu *menu)
{
    QList<int> checked;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isChecked())
            checked.append(action->data().toInt());
    }
    return checked;
}

// Dereferences the result of findChild at once, so the dialog must hold a button box named
// "buttonBox".
QAbstractButton *okButton(QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok);
}

// The note over the card table, or null while none shows.
InformationLabel *shownNote(CardListWidget &panel)
{
    // isVisible is true only while the note and all its ancestors are shown, so on a panel never
    // shown this gives null even for a note that would be shown.
    auto *note = panel.table()->findChild<InformationLabel *>(QStringLiteral("emptyListNote"));
    return note && note->isVisible() ? note : nullptr;
}

// Joins the index's letters in order; an empty index gives an empty string, which
// searchOnTheLocalService checks for.
QString shownLetters(AlphabetWidget *index)
{
    QString letters;
    for (const LetterItem &item : index->letters())
        letters += item.letter;
    return letters;
}

// calls keeps every request, answered or not, so the count covers earlier answered calls as well
// as pending ones.
int countMethod(FakeContentSource *source, const QString &method)
{
    return int(
        std::count_if(source->calls.cbegin(), source->calls.cend(),
                      [&](const FakeContentSource::Call &call) { return call.method == method; }));
}

} // namespace

// QtTest runs the private slots in declaration order and calls init before each test function, and
// before each data row of a data-driven one.
class tst_CardListWidget : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the environment's files stay in place until
    // cleanupTestCase; the directory is removed when the object is destroyed.
    QTemporaryDir m_dir;

    // A panel with tools whose cards model shows the cards of a first page.
    std::unique_ptr<CardListWidget> panelWith(const QJsonArray &cards)
    {
        // true builds the panel with its tool bar; panelWithoutTools shows that false hides it and
        // sends no request.
        auto panel = std::make_unique<CardListWidget>(true);
        CardsJSONModel *model = panel->cardsModel();
        // By the time reply runs, the model holds a pending load for it to answer, so the returned
        // panel already lists the given cards.
        model->setNumLines(20);
        sourceOf(model)->reply(cardsPage(cards));
        return panel;
    }
    static void loadLabels(CardListWidget &panel)
    {
        // The refresh leaves one labels request pending, which the reply answers with three
        // labels; the total 3 matches the list.
        panel.labelsModel()->refreshData();
        sourceOf(panel.labelsModel())
            ->reply(
                QJsonObject { { "errorcode", 0 }, { "total", 3 }, { "labellist", threeLabels } });
    }

private slots:
    void initTestCase() { ListsEnvironment::setUp(m_dir); }
    void cleanupTestCase() { ListsEnvironment::tearDown(); }
    // Rights to edit, with names and more, are the baseline that tests narrow down with their own
    // setOptions call.
    void init() { setOptions(true); }

    // canEdit sets the account right, rows decides whether the first page holds a card, and addOn
    // and editOn are the expected states of the add/filter and the edit/delete/label actions. With
    // an empty page only the actions that need a row go off; without the right, all go off even
    // with rows.
    void actionsFollowTheOptionAndTheRows_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("addOn");
        QTest::addColumn<bool>("editOn");
        QTest::newRow("may edit, rows") << true << true << true << true;
        QTest::newRow("may edit, empty page") << true << false << true << false;
        QTest::newRow("may not edit") << false << true << false << false;
    }
    void actionsFollowTheOptionAndTheRows()
    {
        QFETCH(bool, canEdit);
        QFETCH(bool, rows);
        QFETCH(bool, addOn);
        QFETCH(bool, editOn);
        setOptions(canEdit);
        auto panel = panelWith(rows ? QJsonArray { card(1, "Ann") } : QJsonArray {});
        QCOMPARE(panel->addAction()->isEnabled(), addOn);
        QCOMPARE(panel->filterAction()->isEnabled(), addOn);
        QCOMPARE(panel->editAction()->isEnabled(), editOn);
        QCOMPARE(panel->deleteAction()->isEnabled(), editOn);
        QCOMPARE(panel->labelAction()->isEnabled(), editOn);
    }

    void panelWithoutTools()
    {
        // No tools: the tool bar is hidden, no custom context menu is set, the search edit gets
        // the "searchedit" class property for style sheets, and no request at all is made.
        CardListWidget panel(false);
        QVERIFY(panel.toolBar()->isHidden());
        QCOMPARE(panel.contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(panel.filterEdit()->property("class").toString(), QStringLiteral("searchedit"));
        QCOMPARE(sourceOf(panel.cardsModel())->calls.size(), 0);
    }

    void typingReloadsEachTime()
    {
        auto panel = panelWith({ card(1, "Ann") });
        FakeContentSource *source = sourceOf(panel->cardsModel());
        const int before = source->calls.size();
        // Two keystrokes while the first load is still unanswered.
        QTest::keyClicks(panel->filterEdit(), QStringLiteral("ab"));
        // Only the first keystroke sent a load; the second waits, so at most one load is pending
        // at a time.
        QCOMPARE(source->calls.size() - before, 1);
        source->reply(cardsPage({}));
        // Answering the first load sends the waiting one, carrying the whole text "ab" rather than
        // one request per keystroke.
        QCOMPARE(source->calls.size() - before, 2);
        QCOMPARE(source->last().params.value("qfilter").toString(), QStringLiteral("ab"));
    }

    // A name that starts with an emoji: the service gives that character as its first letter,
    // and the index shows it as one letter (not its two UTF-16 halves), which finds the card.
    void emojiInitialIsOneLetter()
    {
        // Four UTF-8 bytes give one character outside the Basic Multilingual Plane, held in
        // QString as two UTF-16 code units.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        auto panel = std::make_unique<CardListWidget>(true);
        CardsJSONModel *model = panel->cardsModel();
        FakeContentSource *source = sourceOf(model);
        model->setNumLines(20);
        QJsonObject page = cardsPage({ card(1, "Ann"), card(2, smile + QStringLiteral(" Sunny")) });
        // Replaces the page's "AB" alphabet with that character followed by "A".
        page.insert(QStringLiteral("alphabet"), smile + QStringLiteral("A"));
        source->reply(page);

        // The index has to be shown and laid out before each letter gets the rect the click below
        // aims at.
        panel->resize(400, 500);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        AlphabetWidget *index = panel->alphabet();
        index->layoutLetters();
        QStringList letters;
        for (const LetterItem &item : index->letters())
            letters << item.letter;
        QCOMPARE(letters.size(), 2);
        QVERIFY(letters.contains(smile));
        QVERIFY(letters.contains(QStringLiteral("A")));
        // Each letter is either one plain code unit or exactly one surrogate pair, so no half of
        // the pair stands alone as a letter.
        for (const QString &letter : qAsConst(letters))
            for (const QChar c : letter)
                QVERIFY(c.isSurrogate() ? letter.size() == 2 : letter.size() == 1);

        const LetterItem &item = index->letters().at(letters.indexOf(smile));
        QVERIFY(item.shown);
        QTest::mouseClick(index, Qt::LeftButton, {}, item.rect.center());
        QCOMPARE(source->last().method, QStringLiteral("cards_findCard"));
        // The find value wraps the letter as "###" + letter + "***", the same form
        // letterJumpEmptiesTheFilters checks for "B".
        const QString find = QStringLiteral("###") + smile + QStringLiteral("***");
        QCOMPARE(source->last().params.value("fname").toString(), find);
        // Without any reply to the find call, the model already resolves it to card 2, the one
        // whose name starts with that character.
        QCOMPARE(model->getIdByFindValue(), 2);
    }

    // A list that a search or a label filter left without a card says so; an account without
    // cards, a failed load and a list with cards show no note, and the next load takes it away.
    void noteWhenNoCardMatches_data()
    {
        // label -1 adds no label filter, fails answers every pending load with an error, found
        // decides whether the reply lists a card, and note is the expected text, empty when no
        // note should show. Under a label, a search without a match gets the search note, not the
        // label note.
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("label");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("note");
        QTest::newRow("search without a match") << "zq" << -1 << false << false
                                                << "No card matches \"zq\".";
        QTest::newRow("label without a card") << "" << 2 << false << false
                                              << "No card has the chosen labels.";
        QTest::newRow("search under a label") << "zq" << 2 << false << false
                                              << "No card matches \"zq\".";
        QTest::newRow("search with a match") << "an" << -1 << false << true << "";
        QTest::newRow("no card at all") << "" << -1 << false << false << "";
        QTest::newRow("failed search") << "zq" << -1 << true << false << "";
    }
    void noteWhenNoCardMatches()
    {
        QFETCH(QString, search);
        QFETCH(int, label);
        QFETCH(bool, fails);
        QFETCH(bool, found);
        QFETCH(QString, note);
        auto panel = panelWith({ card(1, "Ann") });
        panel->resize(300, 400);
        // The panel must be shown for the table to lay out and work out its page size.
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        CardsJSONModel *model = panel->cardsModel();
        FakeContentSource *source = sourceOf(model);
        // The page size that follows the first layout.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->table()->pageSizePending(), 20000);
        // A new page size can send further loads, so the loop answers until none is left and the
        // list starts with a card and no note.
        while (source->pending() > 0)
            source->reply(cardsPage({ card(1, "Ann") }));
        QVERIFY(!shownNote(*panel));

        // The label filter is added first, so the load sent below carries it.
        if (label >= 0)
            model->appendLabelFilter(label, false);
        if (search.isEmpty())
            model->refreshData();
        else
            QTest::keyClicks(panel->filterEdit(), search);
        // A reply can itself send another load, so the loop answers until nothing is pending.
        while (source->pending() > 0) {
            if (fails)
                source->replyError();
            else
                source->reply(cardsPage(found ? QJsonArray { card(1, "Ann") } : QJsonArray {}));
        }
        InformationLabel *shown = shownNote(*panel);
        QCOMPARE(shown ? shown->text() : QString(), note);
        if (!shown)
            return;
        // Over the list, whole.
        QVERIFY(panel->table()->rect().contains(shown->geometry()));

        // Clearing the search and the label filters hides the note at once, before any reply;
        // after the reloads are answered it stays hidden.
        panel->filterEdit()->clear();
        model->removeLabelFilters(true);
        QVERIFY(!shownNote(*panel));
        while (source->pending() > 0)
            source->reply(cardsPage({ card(1, "Ann") }));
        QVERIFY(!shownNote(*panel));
    }

    // Through the search line against the local service: the letters are those of the cards
    // the search lists, none when it lists none, and the note says that no card matches.
    void searchOnTheLocalService()
    {
        LocalService service;
        // On failure the service's error text becomes the failure message.
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        const auto owned = makeOnDemoService<CardListWidget>(service, true);
        CardListWidget &panel = *owned;
        CardsJSONModel *model = panel.cardsModel();
        panel.resize(300, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Loading is asynchronous against the real service, so each step waits until the model is
        // idle and lists at least one row.
        const auto settled = [model] {
            return model->loadingStatus() == JSONModel::Idle && model->rowCount() > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 60000);
        // The whole list on one page, so that the listed rows are all the cards it holds.
        QCOMPARE(model->getTotalPages(), 1);
        const QString all = shownLetters(panel.alphabet());
        QVERIFY(!all.isEmpty());

        // Column 1 holds the name: the set of first characters of the listed names, trimmed and
        // upper-cased, to compare with the index's letters.
        const auto firstLetters = [model] {
            QSet<QString> letters;
            for (int row = 0; row < model->rowCount(); ++row)
                letters << model->index(row, 1).data().toString().trimmed().left(1).toUpper();
            return letters;
        };
        QTest::keyClicks(panel.filterEdit(), QStringLiteral("o"));
        QTRY_VERIFY_WITH_TIMEOUT(settled() && model->getFilter() == QStringLiteral("o"), 60000);
        const QString some = shownLetters(panel.alphabet());
        QSet<QString> someSet;
        for (const LetterItem &item : panel.alphabet()->letters())
            someSet << item.letter;
        // While searching, the index shows exactly the first letters of the cards the search
        // lists.
        QCOMPARE(someSet, firstLetters());
        QVERIFY2(some.size() < all.size(), qPrintable(some + QStringLiteral(" of ") + all));
        QVERIFY(!shownNote(panel));

        // keyClicks appends to the "o" already typed, so the search becomes "ozzq", which the note
        // quotes.
        QTest::keyClicks(panel.filterEdit(), QStringLiteral("zzq"));
        QTRY_VERIFY_WITH_TIMEOUT(shownNote(panel) && model->loadingStatus() == JSONModel::Idle,
                                 60000);
        QCOMPARE(shownNote(panel)->text(), QStringLiteral("No card matches \"ozzq\"."));
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(shownLetters(panel.alphabet()), QString());

        // Clearing the search brings back the whole list and the letters first shown for it.
        panel.filterEdit()->clear();
        QTRY_VERIFY_WITH_TIMEOUT(settled() && model->getFilter().isEmpty(), 60000);
        QCOMPARE(shownLetters(panel.alphabet()), all);
        QVERIFY(!shownNote(panel));
    }

    void letterJumpEmptiesTheFilters()
    {
        auto panel = panelWith({ card(1, "Ann"), card(2, "Bob") });
        CardsJSONModel *model = panel->cardsModel();
        FakeContentSource *source = sourceOf(model);
        // setText sends a load, answered with Bob alone; the label filter 3 is then added on top
        // of the text filter.
        panel->filterEdit()->setText(QStringLiteral("o"));
        source->reply(cardsPage({ card(2, "Bob") }));
        model->appendLabelFilter(3, false);

        // Emitting the signal stands in for a click, so the index needs no layout.
        emit panel->alphabet()->letterClicked(QChar('B'));
        // Only the find request is pending: adding the label filter sent nothing of its own.
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().method, QStringLiteral("cards_findCard"));
        QCOMPARE(source->last().params.value("fname").toString(), QStringLiteral("###B***"));
        const int before = source->calls.size();
        // The find reply gives page 1 for the found card.
        source->reply(QJsonObject { { "errorcode", 0 }, { "pagenum", 1 } });
        // The model lists the found card's page once, without text and label filter.
        QCOMPARE(source->calls.size() - before, 1);
        QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
        QCOMPARE(source->last().params.value("qfilter").toString(), QString());
        QCOMPARE(source->last().params.value("qlabelfilter").toString(), QStringLiteral("-1"));
        QCOMPARE(panel->filterEdit()->text(), QString());
        // The total of 30 claims more cards than the page holds; the jump still ends with no
        // request pending and Bob's row current.
        source->reply(cardsPage({ card(2, "Bob") }, 30));
        QCOMPARE(source->pending(), 0);
        QCOMPARE(panel->table()->currentId(), 2);
    }

    void filterMenuEntries()
    {
        auto panel = panelWith({ card(1, "Ann") });
        loadLabels(*panel);
        CardsJSONModel *model = panel->cardsModel();
        FakeContentSource *source = sourceOf(model);
        QMenu *menu = panel->filterMenu();
        // Emitting aboutToShow rebuilds the entries as the menu would before showing, without
        // opening it. With no label filter set, every entry, from -1 to the three label ids, shows
        // checked.
        emit menu->aboutToShow();
        QCOMPARE(checkedEntries(menu), (QList<int> { -1, 0, 1, 2, 3 }));

        // With all checked, a click keeps only the clicked one.
        entry(menu, 2)->trigger();
        QCOMPARE(checkedEntries(menu), QList<int> { 2 });
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().params.value("qlabelfilter").toString(), QStringLiteral("2"));
        source->reply(cardsPage({}));

        // Unchecking the only one leaves none: all cards again.
        emit menu->aboutToShow();
        entry(menu, 2)->trigger();
        QCOMPARE(checkedEntries(menu), QList<int>());
        QCOMPARE(source->last().params.value("qlabelfilter").toString(), QStringLiteral("-1"));
        source->reply(cardsPage({ card(1, "Ann") }));

        // "All" while shown checked: unchecked by the click, nothing else.
        emit menu->aboutToShow();
        QVERIFY(entry(menu, -1)->isChecked());
        const int calls = source->calls.size();
        // Triggering "All" unchecks it, sends no request, and leaves the filter at "-1".
        entry(menu, -1)->trigger();
        QCOMPARE(source->calls.size(), calls);
        QCOMPARE(model->getLabelFilterString(), QStringLiteral("-1"));
    }

    void labelMenuShowsAndSetsTheSelection()
    {
        auto panel = panelWith({ card(1, "Ann", 1), card(2, "Bob", 2), card(3, "Cid", 0) });
        loadLabels(*panel);
        FakeContentSource *source = sourceOf(panel->cardsModel());
        // Rows 0 and 1 are selected, cards with labels 1 and 2; card 3, with label 0, is left out.
        panel->table()->selectRow(0);
        panel->table()->selectionModel()->select(panel->cardsModel()->index(1, 0),
                                                 QItemSelectionModel::Select
                                                     | QItemSelectionModel::Rows);
        QMenu *menu = panel->labelMenu();
        emit menu->aboutToShow();
        // The menu checks the labels that the selected cards carry.
        QCOMPARE(checkedEntries(menu), (QList<int> { 1, 2 }));

        const int before = source->calls.size();
        entry(menu, 3)->trigger();
        // Triggering label 3 sends a single edit for the first card; the second card's edit goes
        // only after that reply, so the edits run one at a time.
        QCOMPARE(source->calls.size() - before, 1);
        // The reply of 0 answers the first edit, which lets the second edit go, for two in all.
        source->reply(0);
        QCOMPARE(countMethod(source, "cards_editCard"), 2);
        QCOMPARE(
            source->calls.at(before).params.value("fieldsarray").toObject().value("label").toInt(),
            3);
    }

    void pasteTakesTheClipboardOnce()
    {
        auto panel = panelWith({ card(5, "Ann") });
        QSignalSpy dropped(panel->cardsModel(), &CardsJSONModel::dropped);
        QClipboard *clipboard = QApplication::clipboard();
        const auto holdsIds = [clipboard] {
            const QMimeData *data = clipboard->mimeData();
            return data && data->hasFormat(QStringLiteral("application/jsondata.list"));
        };
        // Start from an empty clipboard and no current card.
        clipboard->clear();
        panel->table()->selectionModel()->clearCurrentIndex();

        // Nothing to paste, or no card: nothing happens.
        panel->pasteAction()->trigger();
        // Two card ids 41 and 42, written as qint32 through QDataStream under the list format; the
        // clipboard takes ownership of the mime data.
        auto *data = new QMimeData;
        QByteArray ids;
        QDataStream stream(&ids, QIODevice::WriteOnly);
        stream << qint32(41) << qint32(42);
        data->setData(QStringLiteral("application/jsondata.list"), ids);
        clipboard->setMimeData(data);
        // With no current card the ids are neither dropped nor taken from the clipboard.
        panel->pasteAction()->trigger();
        QCOMPARE(dropped.count(), 0);
        QVERIFY(holdsIds());

        panel->table()->selectRow(0);
        panel->pasteAction()->trigger();
        // Card 5 is current: one dropped signal per id, in order, the second being (42, 5), so
        // each id is dropped onto the current card, and the clipboard no longer holds the ids
        // afterwards.
        QCOMPARE(dropped.count(), 2);
        QCOMPARE(dropped.at(1), (QList<QVariant> { 42, 5 }));
        QVERIFY(!holdsIds());

        // Data of another kind is not taken, and still cleared.
        auto *text = new QMimeData;
        text->setText(QStringLiteral("42"));
        clipboard->setMimeData(text);
        // Plain text is not dropped, yet the clipboard no longer holds the text afterwards.
        panel->pasteAction()->trigger();
        QCOMPARE(dropped.count(), 2);
        QVERIFY(!clipboard->mimeData() || !clipboard->mimeData()->hasText());
    }

    void deleteAsksWithTheNameEscaped()
    {
        auto panel = panelWith({ card(5, "<i>Ann</i> & co") });
        FakeDialogChooser dialogs;
        panel->table()->selectionModel()->clearCurrentIndex();
        // No current card: no question is asked and nothing is deleted.
        panel->deleteAction()->trigger();
        QVERIFY(dialogs.questions.isEmpty());
        panel->table()->selectRow(0);
        // The fake answers Yes to the next question.
        dialogs.nextYes = true;
        panel->deleteAction()->trigger();
        // The name's <, > and & are escaped before it goes in bold into the question, so the
        // markup in the name shows as text.
        QCOMPARE(dialogs.questions,
                 QStringList { "Delete user <b>&lt;i&gt;Ann&lt;/i&gt; &amp; co</b> ?" });
        QCOMPARE(sourceOf(panel->cardsModel())->last().method, QStringLiteral("cards_deleteCard"));
    }

    void cardDialogRefusesABlankName()
    {
        auto panel = panelWith({});
        FakeDialogChooser dialogs;
        // An id of -1 opens the dialog for a new card.
        cardEditDialog dialog(panel->cardsModel(), -1);
        // Spaces alone count as no name, so only the message appears and nothing is sent.
        dialog.nameEdit()->setText(QStringLiteral("   "));
        okButton(dialog)->click();
        QCOMPARE(dialogs.informations, QStringList { "Please enter name" });
        QCOMPARE(sourceOf(panel->cardsModel())->pending(), 0);
    }

    void nameElidedOnlyAtItsEnd()
    {
        // "Anna Zhukovskaya-Sokolnikova" in Cyrillic: two words, so that a wrapping cell would show
        // the first alone; long enough that the cell can be narrower than the name while the panel
        // still shows its search field whole.
        const QString name = QString::fromUtf8(
            "\u0410\u043d\u043d\u0430 \u0416\u0443\u043a\u043e\u0432\u0441\u043a\u0430\u044f-"
            "\u0421\u043e\u043a\u043e\u043b\u044c\u043d\u0438\u043a\u043e\u0432\u0430");
        auto panel = panelWith({ card(1, name) });
        QTableView *table = panel->table();
        // No selection and no current cell, so the cell is painted on the plain base background
        // that the ink search below compares against.
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        panel->resize(260, 400);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        // Make the cell a little narrower than the whole name needs.
        const int needed = static_cast<QAbstractItemView *>(table)->sizeHintForColumn(1);
        // Column 1 grows and shrinks with the panel, so a width change equal to the gap sets it to
        // needed - 12; for example, with needed 180, column 150 and panel 260, the panel becomes
        // 278.
        panel->resize(panel->width() + needed - 12 - table->columnWidth(1), 400);
        // Delivers the posted layout events so the column width is updated before it is read.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(table->columnWidth(1), needed - 12);
        const QRect cell = table->visualRect(table->model()->index(0, 1));
        const QImage image = table->viewport()->grab(cell).toImage();
        // Background sampled at the cell's right edge, halfway down.
        const QColor base = image.pixelColor(image.width() - 1, image.height() / 2);
        int rightmostInk = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as ink when its lightness differs from the background by more
                // than 60; the last such column is kept.
                if (qAbs(c.lightness() - base.lightness()) > 60)
                    rightmostInk = x;
            }
        // The name runs on to the cell's end with its last letters elided, not cut after its
        // first word.
        const QFontMetrics metrics(table->font());
        // The ink must reach to within the width of "MM" of the cell's end, which text cut after
        // its first word would not.
        QVERIFY2(rightmostInk > image.width() - metrics.horizontalAdvance(QStringLiteral("MM")),
                 qPrintable(QStringLiteral("ink ends at %1 of %2").arg(rightmostInk).arg(image.width())));
    }

    // The limits are inclusive: 200 name characters and 5000 note characters pass, and one more is
    // refused with the matching message.
    void cardDialogBoundsNameAndNote_data()
    {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<int>("noteLength");
        QTest::addColumn<QString>("message");
        QTest::newRow("longest name") << 200 << 0 << QString();
        QTest::newRow("name too long") << 201 << 0
                                       << "The name may have at most 200 characters";
        QTest::newRow("huge name") << 10000 << 0
                                   << "The name may have at most 200 characters";
        QTest::newRow("longest note") << 3 << 5000 << QString();
        QTest::newRow("note too long") << 3 << 5001
                                       << "The note may have at most 5000 characters";
    }

    void cardDialogBoundsNameAndNote()
    {
        QFETCH(int, nameLength);
        QFETCH(int, noteLength);
        QFETCH(QString, message);
        auto panel = panelWith({});
        FakeDialogChooser dialogs;
        cardEditDialog dialog(panel->cardsModel(), -1);
        // Cyrillic letters count as one character each, like any other.
        dialog.nameEdit()->setText(QString(nameLength, QChar(0x0416)));
        dialog.commentsEdit()->setPlainText(QString(noteLength, QLatin1Char('n')));
        okButton(dialog)->click();
        FakeContentSource *source = sourceOf(panel->cardsModel());
        // Accepted input sends one add carrying the name and the note at their full lengths.
        if (message.isEmpty()) {
            QVERIFY(dialogs.informations.isEmpty());
            QCOMPARE(countMethod(source, "cards_addCard"), 1);
            const QJsonObject fields = source->last().params.value("fieldsarray").toObject();
            QCOMPARE(fields.value("name").toString().size(), nameLength);
            QCOMPARE(fields.value("comments").toString().size(), noteLength);
        } else {
            QCOMPARE(dialogs.informations, QStringList { message });
            QCOMPARE(countMethod(source, "cards_addCard"), 0);
        }
    }

    // An index of -1 leaves a part unset; year index 0 is the first year offered. Each row leaves
    // at least one part unset, so the birthday is partial.
    void cardDialogRefusesAPartialBirthday_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("year alone") << -1 << -1 << 0;
        QTest::newRow("day and month") << 4 << 2 << -1;
        QTest::newRow("month alone") << -1 << 5 << -1;
    }

    void cardDialogRefusesAPartialBirthday()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        auto panel = panelWith({});
        FakeDialogChooser dialogs;
        cardEditDialog dialog(panel->cardsModel(), -1);
        dialog.nameEdit()->setText(QStringLiteral("Eve"));
        // Setting the year, month and day buttons leaves the date partial, so the message appears
        // and nothing is added.
        dialog.birthdayEdit()->yearButton()->setCurrentIndex(year);
        dialog.birthdayEdit()->monthButton()->setCurrentIndex(month);
        dialog.birthdayEdit()->dayButton()->setCurrentIndex(day);
        okButton(dialog)->click();
        QCOMPARE(dialogs.informations,
                 QStringList { "Please enter the whole birthday (day, month and year) or leave it empty" });
        QCOMPARE(countMethod(sourceOf(panel->cardsModel()), "cards_addCard"), 0);

        // Completed, the birthday is stored whole.
        dialog.birthdayEdit()->setDate(QDate(1990, 2, 3));
        okButton(dialog)->click();
        QCOMPARE(countMethod(sourceOf(panel->cardsModel()), "cards_addCard"), 1);
        const QJsonObject fields =
                sourceOf(panel->cardsModel())->last().params.value("fieldsarray").toObject();
        QCOMPARE(fields.value("birthday").toString(), CardItem::dateToWire(QDate(1990, 2, 3)));
    }

    void cardDialogOffersNoFutureBirthday()
    {
        auto panel = panelWith({});
        FakeDialogChooser dialogs;
        cardEditDialog dialog(panel->cardsModel(), -1);
        const QDate today = QDate::currentDate();
        // The first year offered is the current one, so no later year can be chosen.
        QCOMPARE(dialog.birthdayEdit()->yearButton()->popup()->values().first(),
                 QString::number(today.year()));
        dialog.nameEdit()->setText(QStringLiteral("Eve"));
        const QDate tomorrow = today.addDays(1);
        // Skipped on the last day of a year, when tomorrow falls in a year not offered at all.
        if (tomorrow.year() == today.year()) {
            // Tomorrow is not offered: its day (or month) stays unset, and the partial date is
            // refused, not stored.
            dialog.birthdayEdit()->setDate(tomorrow);
            QVERIFY(!dialog.birthdayEdit()->date().isValid());
            QVERIFY(dialog.birthdayEdit()->isIncomplete());
            okButton(dialog)->click();
            QCOMPARE(dialogs.informations,
                     QStringList { "Please enter the whole birthday (day, month and year) or "
                                   "leave it empty" });
            QCOMPARE(countMethod(sourceOf(panel->cardsModel()), "cards_addCard"), 0);
        }
        // Today itself is accepted and added.
        dialog.birthdayEdit()->setDate(today);
        okButton(dialog)->click();
        QCOMPARE(countMethod(sourceOf(panel->cardsModel()), "cards_addCard"), 1);
    }

    void cardDialogTabsThroughTheBirthday()
    {
        auto panel = panelWith({});
        cardEditDialog dialog(panel->cardsModel(), -1);
        dialog.show();
        // Makes the dialog the active window so that focus and key clicks reach its widgets.
        QApplication::setActiveWindow(&dialog);
        dialog.nameEdit()->setFocus();
        QList<QWidget *> visited { QApplication::focusWidget() };
        // At most 12 stops, ending early at the note. Radio buttons are left out of the list, so
        // only the text and birthday fields are checked in tab order.
        while (visited.size() < 12 && QApplication::focusWidget() != dialog.commentsEdit()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (!qobject_cast<QRadioButton *>(QApplication::focusWidget()))
                visited << QApplication::focusWidget();
        }
        DateComboWidget *birthday = dialog.birthdayEdit();
        QCOMPARE(visited,
                 (QList<QWidget *> { dialog.nameEdit(), birthday->dayButton(), birthday->monthButton(),
                                     birthday->yearButton(), dialog.commentsEdit() }));
    }

    void newCardIsSentOnceAndClosesOnItsReply()
    {
        auto panel = panelWith({});
        FakeContentSource *source = sourceOf(panel->cardsModel());
        cardEditDialog dialog(panel->cardsModel(), -1);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Name and note come padded so that the trimming can be checked.
        dialog.nameEdit()->setText(QStringLiteral("  Eve  "));
        dialog.femaleButton()->setChecked(true);
        dialog.commentsEdit()->setPlainText(QStringLiteral(" note \n"));
        // A second click while the first add is still waiting sends no second add.
        okButton(dialog)->click();
        okButton(dialog)->click();
        QCOMPARE(countMethod(source, "cards_addCard"), 1);
        const QJsonObject fields = source->last().params.value("fieldsarray").toObject();
        QCOMPARE(fields.value("name").toString(), QStringLiteral("Eve"));
        // The female button gives sex 1, as the fake cards with sex 1 show the female button
        // checked.
        QCOMPARE(fields.value("sex").toInt(), 1);
        QCOMPARE(fields.value("comments").toString(), QStringLiteral("note"));
        QCOMPARE(fields.value("label").toInt(), 0);
        // The cover stays over the dialog until the add is answered.
        QVERIFY(dialog.overlay()->isVisibleTo(&dialog));

        // A failed add shows the error on the cover; OK works again.
        source->replyError();
        QCOMPARE(dialog.overlay()->text(),
                 QStringLiteral("Error connect to server. Please check internet connection."));
        QCOMPARE(accepted.count(), 0);
        // After the error, OK sends the add again, and the successful reply of 0 accepts the
        // dialog.
        okButton(dialog)->click();
        QCOMPARE(countMethod(source, "cards_addCard"), 2);
        source->reply(0);
        QCOMPARE(accepted.count(), 1);
    }

    void editSendsOnlyWhatChanged()
    {
        auto panel = panelWith({ card(5, "Ann", 2) });
        FakeContentSource *source = sourceOf(panel->cardsModel());
        {
            cardEditDialog dialog(panel->cardsModel(), 5);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Person"));
            QVERIFY(dialog.femaleButton()->isChecked());
            QCOMPARE(dialog.birthdayEdit()->date(), QDate(1990, 2, 3));
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            const int calls = source->calls.size();
            // Nothing changed: OK accepts at once and sends no request.
            okButton(dialog)->click();
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(source->calls.size(), calls);
        }
        cardEditDialog dialog(panel->cardsModel(), 5);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.commentsEdit()->setPlainText(QStringLiteral("new"));
        okButton(dialog)->click();
        QCOMPARE(source->last().method, QStringLiteral("cards_editCard"));
        // Only the id and the changed note are sent, and the dialog accepts only on the reply.
        QCOMPARE(source->last().params.value("fieldsarray").toObject(),
                 (QJsonObject { { "id", 5 }, { "comments", "new" } }));
        QCOMPARE(accepted.count(), 0);
        source->reply(0);
        QCOMPARE(accepted.count(), 1);
    }

    void namesOnlyAccount()
    {
        setOptions(true, true);
        auto panel = panelWith({});
        FakeContentSource *source = sourceOf(panel->cardsModel());
        cardEditDialog dialog(panel->cardsModel(), -1);
        // Shown, since isVisible is false for any widget of a dialog not shown.
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add"));
        QVERIFY(!dialog.maleButton()->isVisible());
        QVERIFY(!dialog.birthdayEdit()->isVisible());
        QVERIFY(dialog.nameEdit()->isVisible());
        QVERIFY(dialog.commentsEdit()->isVisible());
        dialog.nameEdit()->setText(QStringLiteral("Eve"));
        okButton(dialog)->click();
        const QJsonObject fields = source->last().params.value("fieldsarray").toObject();
        // With sex and birthday hidden, the card is sent with sex 0 and an empty birthday.
        QCOMPARE(fields.value("sex").toInt(), 0);
        QCOMPARE(fields.value("birthday").toString(), QString());
    }

    void labelDialogs()
    {
        FakeDialogChooser dialogs;
        editCardLabelDialog edit;
        QSignalSpy accepted(&edit, &QDialog::accepted);
        edit.nameEdit()->setText(QStringLiteral("  "));
        okButton(edit)->click();
        QCOMPARE(dialogs.informations, QStringList { "Please enter name" });
        QCOMPARE(accepted.count(), 0);
        edit.nameEdit()->setText(QStringLiteral(" Red "));
        edit.colorPicker()->setColor(Qt::red);
        okButton(edit)->click();
        QCOMPARE(accepted.count(), 1);
        // Unlike a card's name, the label keeps its surrounding spaces; an id of -1 marks a new
        // label.
        QCOMPARE(edit.labelItem()->name(), QStringLiteral(" Red "));
        QCOMPARE(edit.labelItem()->color(), QColor(Qt::red));
        QCOMPARE(edit.labelItem()->id(), -1);

        CardListWidget panel(true);
        LabelJSONModel *labels = panel.labelsModel();
        cardLabelsDialog list(labels);
        auto *add = list.findChild<QPushButton *>(QStringLiteral("AddButton"));
        auto *editButton = list.findChild<QPushButton *>(QStringLiteral("EditButton"));
        auto *remove = list.findChild<QPushButton *>(QStringLiteral("DeleteButton"));
        // The buttons start enabled, turn off after a failed labels load, and come back after a
        // successful one.
        QVERIFY(add->isEnabled() && editButton->isEnabled() && remove->isEnabled());
        labels->refreshData();
        sourceOf(labels)->replyError();
        QVERIFY(!add->isEnabled() && !editButton->isEnabled() && !remove->isEnabled());
        labels->refreshData();
        sourceOf(labels)->reply(
            QJsonObject { { "errorcode", 0 }, { "total", 3 }, { "labellist", threeLabels } });
        QVERIFY(add->isEnabled() && editButton->isEnabled() && remove->isEnabled());

        // Delete asks, and sends only on Yes; nothing without a current row.
        list.table()->selectionModel()->clearCurrentIndex();
        // No current row: no question and no request.
        remove->click();
        QVERIFY(dialogs.questions.isEmpty());
        list.table()->selectRow(1);
        remove->click();
        // The fake answers No by default, so the question is asked and nothing is sent.
        QCOMPARE(dialogs.questions, QStringList { "Delete label ?" });
        QCOMPARE(sourceOf(labels)->pending(), 0);
        dialogs.nextYes = true;
        remove->click();
        QCOMPARE(sourceOf(labels)->last().method, QStringLiteral("labels_deleteLabel"));
        // Row 1 holds the label with id 2, the id sent once the question is answered Yes.
        QCOMPARE(sourceOf(labels)->last().params.value("id").toInt(), 2);
    }
};

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(tst_CardListWidget)
#include "tst_cardlistwidget.moc"
