/*
 * Tests the JSON table view, its paging widget and the experiment cell delegates over ExpLastModel
 * and CardsJSONModel, answered through the fake content source. The view keeps the current record
 * across reloads and shows a centred information label while loading or after an error. It also
 * turns its viewport height into the model's page size in a deferred step. RecordingDelegate
 * overrides the part and badge painting hooks to record rectangles, so the way delegates split a
 * cell can be compared pixel for pixel. prepare gives a frameless view without scroll bars and
 * answers the first list request.
 */
#include "fakecontentsource.h"
#include "core/appconfig.h"
#include "core/imageutils.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explastmodel.h"
#include "lists/labelitem.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/explastdelegate.h"
#include "lists/ui/exprecvdelegate.h"
#include "lists/ui/jsontablewidget.h"
#include "lists/ui/labeledcelldelegate.h"
#include "web/userdata.h"
#include "widgets/informationlabel.h"
#include "widgets/pagednavigationwidget.h"

#include <QtTest>
#include <QAction>
#include <QHeaderView>
#include <QJsonArray>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

FakeContentSource *sourceOf(const JSONModel &model)
{
    return dynamic_cast<FakeContentSource *>(model.contentSource());
}

// Builds a list reply with errorcode 0, the given total and "explist" rows whose name is the id as
// text. The total may differ from the number of ids, to fake more records or pages.
QJsonObject page(const QList<int> &ids, int total)
{
    QJsonArray list;
    for (int id : ids)
        list.append(
            QJsonObject { { "id", id }, { "exptype", 2 }, { "name", QString::number(id) } });
    return { { "errorcode", 0 }, { "total", total }, { "explist", list } };
}

// Records which column each part is painted for, and where.
template<typename Base>
class RecordingDelegate : public Base
{
public:
    using Base::Base;
    // Mutable because the painting hooks are const. Each part painted adds one entry, in paint
    // order, holding its column and the rectangle it was given.
    mutable QVector<QPair<int, QRect>> parts;
    mutable QRect badge;

protected:
    void paintPart(QPainter *, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const override
    {
        parts.append({ index.column(), option.rect });
    }
    void paintBadge(QPainter *, const QStyleOptionViewItem &option,
                    const QModelIndex &) const override
    {
        // Keeps the rectangle of the most recent badge call.
        badge = option.rect;
    }
};

} // namespace

class tst_JSONTableView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A view whose viewport is exactly its size, loaded with a first page.
    static void prepare(JSONTableView &view, ExpLastModel &model, const QList<int> &ids)
    {
        // Without a frame or scroll bars the viewport covers the whole view, so the row geometry
        // depends only on the view size.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Setting the page size sends the first list request, which is answered here with the ids
        // as the whole record set.
        model.setNumLines(20);
        sourceOf(model)->reply(page(ids, ids.size()));
    }

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        FakeContentSource::install();
    }
    void cleanupTestCase()
    {
        FakeContentSource::uninstall();
        AppConfig::destroyInstance();
    }

    void selectionSurvivesReloads_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("reloaded");
        QTest::addColumn<int>("row");
        QTest::addColumn<Qt::LayoutDirection>("direction");

        // Row 1 holds id 2, and after reloading 5,1,2,3, id 2 is at row 2. When id 2 is gone
        // (1,3), the row keeps its index and shows id 3. When id 3, the last row, is gone, the
        // current row moves up to row 1. With no current row, row 0 is chosen.
        QTest::newRow("moved down") << 1 << QList<int> { 5, 1, 2, 3 } << 2 << Qt::LeftToRight;
        QTest::newRow("deleted: the next takes its row")
            << 1 << QList<int> { 1, 3 } << 1 << Qt::LeftToRight;
        QTest::newRow("deleted last row") << 2 << QList<int> { 1, 2 } << 1 << Qt::LeftToRight;
        QTest::newRow("no current row") << -1 << QList<int> { 1, 2 } << 0 << Qt::LeftToRight;
        // A right-to-left table (Arabic) selects its rows as well.
        QTest::newRow("moved down, right to left")
            << 1 << QList<int> { 5, 1, 2, 3 } << 2 << Qt::RightToLeft;
        QTest::newRow("no current row, right to left")
            << -1 << QList<int> { 1, 2 } << 0 << Qt::RightToLeft;
    }
    void selectionSurvivesReloads()
    {
        QFETCH(int, selected);
        QFETCH(QList<int>, reloaded);
        QFETCH(int, row);
        QFETCH(Qt::LayoutDirection, direction);
        ExpLastModel model;
        JSONTableView view(&model);
        view.setLayoutDirection(direction);
        prepare(view, model, { 1, 2, 3 });
        // Cleared so that the rows with selected -1 start without a current row.
        view.selectionModel()->clearCurrentIndex();
        if (selected >= 0)
            view.selectRow(selected);

        model.refreshData();
        sourceOf(model)->reply(page(reloaded, reloaded.size()));
        QCOMPARE(view.currentRow(), row);
        // Checked only when the selected id 2 survives the reload.
        if (selected == 1 && reloaded.contains(2))
            QCOMPARE(view.currentId(), 2);
    }

    // The rows stay in view while a load is on its way: the one the user chooses then is the one
    // selected once the load arrives, not the one that was current when it began.
    void aRowChosenWhileLoadingIsKept()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        prepare(view, model, { 1, 2, 3 });
        // Row 0 (id 1) is current when the load starts, and row 2 (id 3) is chosen while the load
        // is busy. After the reply 5,1,2,3, id 3 sits at row 3 and stays current.
        view.selectRow(0);
        model.refreshData();
        QVERIFY(model.isBusy());
        view.selectRow(2);
        QCOMPARE(view.currentId(), 3);
        sourceOf(model)->reply(page({ 5, 1, 2, 3 }, 4));
        QCOMPARE(view.currentId(), 3);

        // A load that only keeps what was current still does so.
        model.refreshData();
        sourceOf(model)->reply(page({ 3, 5, 1, 2 }, 4));
        QCOMPARE(view.currentId(), 3);
    }

    void reloadFirstPageSelectsTheFirstRow()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        prepare(view, model, { 1, 2, 3 });
        // At 1 line per page, the 3 records make 3 pages; the view is then put on page 3, which
        // shows id 3.
        model.setNumLines(1);
        sourceOf(model)->reply(page({ 1 }, 3));
        model.setPageNum(3);
        sourceOf(model)->reply(page({ 3 }, 3));
        view.selectRow(0);
        QCOMPARE(view.currentId(), 3);

        view.reloadFirstPage();
        // frompos is the first record of the page, (page − 1) × lines, so 0 for page 1. At 10
        // lines the later checks give 10 for page 2 and 30 for page 4.
        QCOMPARE(sourceOf(model)->last().params.value("frompos").toInt(), 0);
        sourceOf(model)->reply(page({ 1 }, 3));
        QCOMPARE(model.getPageNum(), 1);
        // After page 1 is reloaded, its first row, id 1, becomes current instead of the id 3
        // chosen before.
        QCOMPARE(view.currentId(), 1);
    }

    void emptyPagesGoBackOrAreAskedForOnce()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        prepare(view, model, { 1 });
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(10);
        // 30 records at 10 lines make 3 pages, and page 3 is asked for next.
        source->reply(page({ 1 }, 30));
        model.setPageNum(3);
        // The records went meanwhile: the page is past the end and comes back one page.
        source->reply(page({}, 15));
        // With 15 records there are only 2 pages, so the model steps to page 2 and asks from
        // record 10.
        QCOMPARE(model.getPageNum(), 2);
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().params.value("frompos").toInt(), 10);
        // Still empty while records are reported: shown empty, not asked for again and again.
        source->reply(page({}, 15));
        QCOMPARE(source->pending(), 0);
        QCOMPARE(model.count(), 0);
        // No records at all on page 1: stays empty, the label goes.
        model.setPageNum(1);
        source->reply(page({}, 0));
        QCOMPARE(source->pending(), 0);
        QVERIFY(view.findChild<InformationLabel *>()->isHidden());
    }

    void labelTellsLoadingAndErrors()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        view.resize(300, 300);
        view.show();
        prepare(view, model, { 1, 2 });
        auto *label = view.findChild<InformationLabel *>();
        QVERIFY(label);
        QVERIFY(label->isHidden());
        model.refreshData();
        // Hidden after a good load, the label appears with the wait text on refresh, and later
        // with the error text after a failed reply.
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Please wait..."));
        // Teal and then red, opaque and dark enough for the white text on any list.
        QCOMPARE(label->backgroundColor(), QColor(0x33, 0x80, 0x93));
        // contrastRatio of the label's text colour against its background must be at least 4.5 in
        // both states.
        QVERIFY(contrastRatio(label->palette().color(QPalette::WindowText), label->backgroundColor())
                >= 4.5);
        sourceOf(model)->replyError();
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(),
                 QStringLiteral("Error connect to server. Please check internet connection."));
        QCOMPARE(label->backgroundColor(), QColor(0xd1, 0x46, 0x39));
        QVERIFY(contrastRatio(label->palette().color(QPalette::WindowText), label->backgroundColor())
                >= 4.5);
        // The rows of the last good page stay.
        QCOMPARE(model.count(), 2);
        const QPoint centre = label->geometry().center();
        // The label's centre must lie within 1 px of the view's centre; the slack covers integer
        // halving of odd sizes.
        QVERIFY(qAbs(centre.x() - view.width() / 2) <= 1);
        QVERIFY(qAbs(centre.y() - view.height() / 2) <= 1);
    }

    // A narrow list (the card list beside the experiments) keeps its wait and error notes within
    // its width: their words wrap onto more lines, and every line is seen whole.
    void notesFitANarrowList()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        view.resize(90, 300);
        view.show();
        prepare(view, model, { 1, 2 });
        auto *label = view.findChild<InformationLabel *>();
        // Left and right edges must lie within 0..width−1, and the height must be at least what
        // heightForWidth asks at the label's width, so wrapped lines are not cut.
        const auto verifyInside = [&] {
            QVERIFY(label->isVisible());
            QVERIFY2(label->geometry().left() >= 0 && label->geometry().right() < view.width(),
                     qPrintable(QStringLiteral("\"%1\" lies at %2..%3 in a list %4 wide")
                                    .arg(label->text())
                                    .arg(label->geometry().left())
                                    .arg(label->geometry().right())
                                    .arg(view.width())));
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        };
        model.refreshData();
        verifyInside();
        // A failed QVERIFY returns only from the lambda, so the test has to stop here itself.
        if (QTest::currentTestFailed())
            return;
        sourceOf(model)->replyError();
        verifyInside();
    }

    void pageSizeFollowsTheHeight()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.horizontalHeader()->hide();
        // A hidden header, no frame and no scroll bars make the viewport the whole view, so the
        // page size is the view height divided by the 22 px row height.
        view.setRowHeight(22);
        QSignalSpy lines(&model, &JSONModel::numLinesChanged);
        view.resize(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The page size is set in a deferred step, so QTRY_COMPARE waits for the first one after
        // the view is shown.
        QTRY_COMPARE(lines.count(), 1);
        lines.clear();

        view.resize(200, 400);
        view.resize(200, 450);
        view.resize(200, 500);
        QCOMPARE(view.viewport()->height(), 500);
        QCOMPARE(view.rowHeight(), 22);
        // 500 / 22 = 22.7, so the page holds 22 lines.
        QTRY_COMPARE(model.numLines(), 22);
        // The three resizes made one step, and none is left to come.
        QVERIFY(!view.pageSizePending());
        QCOMPARE(lines.count(), 1);

        // Lower than a row: a page of one, so that the list still loads.
        view.resize(200, 10);
        // The step is planned as soon as the resize happens and is carried out later, as this
        // check and the wait after it show.
        QVERIFY(view.pageSizePending());
        QTRY_VERIFY(!view.pageSizePending());
        QCOMPARE(model.numLines(), 1);

        // A disabled view ignores resizes: no step is even planned.
        view.setEnabled(false);
        view.resize(200, 220);
        QVERIFY(!view.pageSizePending());
        QCOMPARE(model.numLines(), 1);
        view.setEnabled(true);
        // 221 is used rather than 220 because the view is already 220 high from the resize it
        // ignored, and resizing to the current size sends no resize event. 221 / 22 = 10.05, so
        // the page holds 10 lines.
        view.resize(200, 221);
        QTRY_COMPARE(model.numLines(), 10);
    }

    void cardTableSelectsTheLoginsCard()
    {
        // The login "anna" becomes the find value: after the first page of cards comes back, the
        // table sends cards_findCard with fname "anna".
        UserData::instance()->setLogin(QStringLiteral("anna"));
        CardsJSONModel model;
        CardListJSONTable view(&model, QString());
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        FakeContentSource *source = sourceOf(model);
        QTRY_COMPARE(source->calls.size(), 1);
        QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
        const QJsonArray cards { QJsonObject { { "id", 4 }, { "name", "bob" } },
                                 QJsonObject { { "id", 9 }, { "name", "anna" } } };
        // The reply lists bob (id 4) and anna (id 9) under "cardslist".
        source->reply(QJsonObject { { "errorcode", 0 }, { "total", 2 }, { "cardslist", cards } });
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().method, QStringLiteral("cards_findCard"));
        QCOMPARE(source->last().params.value("fname").toString(), QStringLiteral("anna"));
        // The find reply gives pagenum 0; the table then makes id 9 current and clears the find
        // value.
        source->reply(QJsonObject { { "errorcode", 0 }, { "pagenum", 0 } });
        QCOMPARE(view.currentId(), 9);
        QCOMPARE(model.getFindFieldValue(), QString());
        // The find text is used once.
        view.resize(300, 500);
        // The resize makes a third call, which is a plain cards_getCards and not a second find.
        QTRY_COMPARE(source->calls.size(), 3);
        QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
        UserData::destroyInstance();
    }

    void splitPoints_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("split");
        // The cell runs from 0 to width − 1. The rows show that up to 339 px the cell is halved
        // (300 → 149, 339 → 169), and from 340 px the trailing part gets 170 px (340 → 170, 500 →
        // 330).
        QTest::newRow("300") << 300 << 149;
        QTest::newRow("500") << 500 << 330;
        QTest::newRow("339") << 339 << 169;
        QTest::newRow("340") << 340 << 170;
    }
    void splitPoints()
    {
        QFETCH(int, width);
        QFETCH(int, split);
        QCOMPARE(ExpPartsDelegate::splitPoint(0, width - 1), split);
    }

    // A trailing part that needs more than its share takes it, while the leading part keeps a
    // quarter of the cell.
    void splitPointsForWhatTheTrailingPartNeeds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("need");
        QTest::addColumn<int>("split");
        // A 500 px cell that needs 120 keeps the default 330, since 170 px suffice. A 300 px cell
        // that needs 150 keeps 149, which leaves 150. A 300 px cell that needs 200 moves the split
        // to 100. A 200 px cell that needs 190 would leave only 10 px for the leading part, so the
        // split stops at 50, a quarter of the cell.
        QTest::newRow("fits its share") << 500 << 120 << 330;
        QTest::newRow("fits half") << 300 << 150 << 149;
        QTest::newRow("more than half") << 300 << 200 << 100;
        QTest::newRow("more than three quarters") << 200 << 190 << 50;
    }
    void splitPointsForWhatTheTrailingPartNeeds()
    {
        QFETCH(int, width);
        QFETCH(int, need);
        QFETCH(int, split);
        QCOMPARE(ExpPartsDelegate::splitPoint(0, width - 1, need), split);
    }

    // In the narrow list of the Recent page the creation time with its length is shown whole;
    // the person's name gives way.
    void lastScanTimeIsWholeInANarrowList()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        view.setFrameShape(QFrame::NoFrame);
        model.setNumLines(20);
        // A length of 780 must appear as "(00:13)" at the end of column 2's text.
        QJsonObject row { { "id", 1 }, { "exptype", 2 }, { "name", "Anna Berg" },
                          { "dt", 1700032380 }, { "length", 780 } };
        sourceOf(model)->reply(QJsonObject { { "errorcode", 0 }, { "total", 1 },
                                             { "explist", QJsonArray { row } } });
        QCOMPARE(model.rowCount(), 1);
        const QString time = model.index(0, 2).data().toString();
        QVERIFY2(time.endsWith(QLatin1String("(00:13)")), qPrintable(time));
        RecordingDelegate<ExpLastDelegate> delegate(&view, true);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        const int iconSize = view.style()->pixelMetric(QStyle::PM_SmallIconSize);
        option.decorationSize = QSize(iconSize, iconSize); // as the view hands it to its delegates
        // As wide as a column of its own would be to show the time whole.
        const int shown = QStyledItemDelegate().sizeHint(option, model.index(0, 2)).width();
        // Checks that the size hint covers the text and not only the margins, so the width
        // comparison below is meaningful.
        QVERIFY(shown > option.fontMetrics.horizontalAdvance(time) / 2);
        // A cell whose half is too small for the time, as the Recent page's list is.
        const int width = shown + 80;
        option.rect = QRect(0, 0, width, 22);
        QImage image(width, 22, QImage::Format_ARGB32);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 1));
        // Painting column 1's cell gives two parts: the name first, then the time.
        QCOMPARE(delegate.parts.size(), 2);
        const QRect timeRect = delegate.parts.at(1).second;
        QVERIFY2(timeRect.width() >= shown,
                 qPrintable(QStringLiteral("%1 of %2 px for \"%3\"")
                                .arg(timeRect.width()).arg(shown).arg(time)));
        QVERIFY(delegate.parts.at(0).second.width() >= width / 4);
    }

    void lastScanPartsFollowTheDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void lastScanPartsFollowTheDirection()
    {
        QFETCH(bool, rightToLeft);
        ExpLastModel model;
        JSONTableView view(&model);
        prepare(view, model, { 1 });
        RecordingDelegate<ExpLastDelegate> delegate(&view, true);
        QImage image(500, 22, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 500, 22);
        delegate.paint(&painter, option, model.index(0, 1));

        QCOMPARE(delegate.parts.size(), 2);
        QCOMPARE(delegate.parts.at(0).first, 1);
        QCOMPARE(delegate.parts.at(1).first, 2);
        const QRect name = delegate.parts.at(0).second;
        const QRect time = delegate.parts.at(1).second;
        // In the 500 px cell the split is at 330, as in splitPoints. Right to left, the split is
        // mirrored to 499 − 330 = 169 and the time comes first.
        if (rightToLeft) {
            QCOMPARE(name, QRect(QPoint(169, 0), QPoint(499, 21)));
            QCOMPARE(time, QRect(QPoint(0, 0), QPoint(169, 21)));
        } else {
            QCOMPARE(name, QRect(QPoint(0, 0), QPoint(330, 21)));
            QCOMPARE(time, QRect(QPoint(330, 0), QPoint(499, 21)));
        }
        // The pie goes with the created time, at the trailing end.
        QCOMPARE(delegate.badge, time);
    }

    void receivedScanHasTwoLines()
    {
        ExpLastModel model;
        JSONTableView view(&model);
        prepare(view, model, { 1 });
        RecordingDelegate<ExpRecvDelegate> delegate(&view, true);
        QImage image(300, 40, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 40);
        // In the 300 × 40 cell, column 1 fills the first line, y 0 to 19. Columns 2 and 3 share
        // the second line, y 19 to 39, split at 149 as a 300 px cell is halved, and the badge goes
        // with column 3.
        delegate.paint(&painter, option, model.index(0, 1));
        QCOMPARE(delegate.parts.size(), 3);
        QCOMPARE(delegate.parts.at(0), qMakePair(1, QRect(QPoint(0, 0), QPoint(299, 19))));
        QCOMPARE(delegate.parts.at(1), qMakePair(2, QRect(QPoint(0, 19), QPoint(149, 39))));
        QCOMPARE(delegate.parts.at(2), qMakePair(3, QRect(QPoint(149, 19), QPoint(299, 39))));
        QCOMPARE(delegate.badge, delegate.parts.at(2).second);
    }

    void labelStripOnSelectedRows_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("selected");
        QTest::newRow("selected") << false << true;
        QTest::newRow("selected, right to left") << true << true;
        QTest::newRow("not selected") << false << false;
    }
    void labelStripOnSelectedRows()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, selected);
        ExpLastModel model;
        JSONTableView view(&model);
        prepare(view, model, {});
        auto label = QSharedPointer<LabelItem>::create();
        label->setId(4);
        label->setColor(QColor(0, 200, 0));
        // Label 4 is green, and the one record's "label" field points to it.
        model.setLabels(QVector<QSharedPointer<LabelItem>> { label });
        QJsonObject entry { { "id", 1 }, { "exptype", 2 }, { "label", 4 } };
        model.refreshData();
        sourceOf(model)->reply(QJsonObject {
            { "errorcode", 0 }, { "total", 1 }, { "explist", QJsonArray { entry } } });

        LabeledCellDelegate delegate(&view, false);
        QImage image(100, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        option.palette.setColor(QPalette::Highlight, Qt::blue);
        option.showDecorationSelected = true;
        option.state =
            QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        delegate.paint(&painter, option, model.index(0, 1));
        painter.end();

        // The strip is two pixels wide at the leading edge: x 0 and 1 left to right, 98 and 99
        // right to left. Pixel 3 (96 right to left) shows the blue highlight.
        const int edge = rightToLeft ? 98 : 0;
        const int inner = rightToLeft ? 96 : 3;
        const QColor green(0, 200, 0);
        if (selected) {
            QCOMPARE(image.pixelColor(edge, 10), green);
            QCOMPARE(image.pixelColor(edge + 1, 10), green);
            QCOMPARE(image.pixelColor(inner, 10), QColor(Qt::blue));
        } else {
            // The label colour fills the whole row: no strip of its own.
            QCOMPARE(image.pixelColor(edge, 10), image.pixelColor(inner, 10));
        }
    }

    void pagingBarFollowsTheModel()
    {
        ExpLastModel model;
        auto *view = new JSONTableView(&model);
        JSONTableWidget widget(&model, view);
        QSignalSpy updated(&widget, &JSONTableWidget::onUpdateList);
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(10);
        source->reply(page({ 1 }, 1));
        // One list load gives one update. With one record on one page, neither previous nor next
        // can be used, but refresh can.
        QCOMPARE(updated.count(), 1);
        QVERIFY(!widget.previousAction()->isEnabled());
        QVERIFY(!widget.nextAction()->isEnabled());
        QVERIFY(widget.refreshAction()->isEnabled());
        QCOMPARE(widget.pageStrip()->pageCount(), 1);

        model.refreshData();
        // 50 records at 10 lines make 5 pages, and on page 3 both directions are open.
        source->reply(page({ 1 }, 50));
        model.setPageNum(3);
        source->reply(page({ 21 }, 50));
        QVERIFY(widget.previousAction()->isEnabled());
        QVERIFY(widget.nextAction()->isEnabled());
        QCOMPARE(widget.pageStrip()->currentPage(), 3);
        widget.nextAction()->trigger();
        // Next from page 3 asks for page 4, whose first record is (4 − 1) × 10 = 30.
        QCOMPARE(source->last().params.value("frompos").toInt(), 30);
        source->reply(page({ 31 }, 50));
        QCOMPARE(widget.pageStrip()->currentPage(), 4);
        QCOMPARE(widget.pageStrip()->pageCount(), 5);

        // Changes are no list loads: the bar is left alone.
        updated.clear();
        model.remove(31);
        source->reply(QJsonValue(3));
        model.moveExp(31, 2);
        source->reply(QJsonValue(3));
        model.edit({ { "id", 31 }, { "comments", "x" } });
        source->reply(QJsonValue(3));
        QCOMPARE(updated.count(), 0);
        // A failed list load still updates it.
        model.refreshData();
        source->replyError();
        QCOMPARE(updated.count(), 1);
    }
};

QTEST_MAIN(tst_JSONTableView)
#include "tst_jsontableview.moc"
