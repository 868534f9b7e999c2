#include "compare/ui/addlabelrequest.h"
#include "compare/ui/labelsdialog.h"
#include "compare/ui/labelsintervaldialog.h"
#include "tests/compare/whenshown.h"
#include "tests/widgets/fakedialogchooser.h"

#include <QtTest>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// count points step seconds apart from start on a day in March, labelled "index=text,...".
PlotPoints pointsFrom(const QTime &start, int count, int step, const QString &labels = QString())
{
    // All points fall on one fixed day, so labelsOf's clock text depends only on start and step:
    // start 10:00 with step 60 puts point 2 at 10:02:00. Each point's value is its index.
    const qint64 first = QDateTime(QDate(2024, 3, 5), start).toSecsSinceEpoch();
    PlotPoints points;
    for (int i = 0; i < count; ++i)
        points.append({ 1.0 * i, first + qint64(i) * step, QString() });
    // An entry "5=B" labels point 5 with "B". SkipEmptyParts makes an empty labels string add
    // nothing.
    for (const QString &entry : labels.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        points[parts.at(0).toInt()].label = parts.at(1);
    }
    return points;
}

// Selects two rows; the user chose current last.
void selectRows(QTableWidget *table, int first, int current)
{
    // The first call clears the selection and makes row first current. The second call adds row
    // current while keeping the first selected, so the current row is the one chosen last, which
    // is what Edit acts on.
    table->setCurrentCell(first, 1,
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->setCurrentCell(current, 1, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// "hh:mm:ss text" of every labelled point.
QStringList labelsOf(const PlotPoints &points)
{
    // fromSecsSinceEpoch reads local time, the same zone pointsFrom built the times in, so each
    // point shows its original clock time.
    QStringList labels;
    for (const PlotPoint &point : points)
        if (!point.label.isEmpty())
            labels << QDateTime::fromSecsSinceEpoch(point.time).toString(QStringLiteral("hh:mm:ss"))
                    + QLatin1Char(' ') + point.label;
    return labels;
}

QTableWidget *tableOf(const LabelsDialog &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("LabelsTable"));
}

QPushButton *button(const LabelsDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// Answers the labels dialog's question for one label.
class FakeAddLabel : public AddLabelRequest
{
public:
    // The value -1 means setMaxTime was never called. The fields are static because the dialog
    // builds its own request through the factory, so the test can only set answers before the
    // click and read the results afterwards through the class.
    static inline int maxTime = -1;
    static inline int answerTime = 0;
    static inline QString answerText;
    static inline bool accept = true;

    void setMaxTime(int seconds) override { maxTime = seconds; }
    // Accepted lets the dialog read time() and labelText(); Rejected stands for a cancelled
    // question.
    int exec() override { return accept ? QDialog::Accepted : QDialog::Rejected; }
    int time() const override { return answerTime; }
    QString labelText() const override { return answerText; }
};

} // namespace

class TestLabelsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptySeries();
    void intervalLabels_data();
    void intervalLabels();
    void cancelledIntervalChangesNothing();
    void intervalDialogBounds();
    void addLabel_data();
    void addLabel();
    void editUsesTheCurrentRow();
    void editToEmptyKeepsTheLabel();
    void deleteClearsEverySelectedRow();
    void gotoReturnsTheChosenPoint();
    void closeAfterEditsHandsThemBack();
    void sameClockTimeOnOtherDays();
};

void TestLabelsDialog::init()
{
    // Each request gets a new fake, and the parent widget is ignored.
    AddLabelRequest::setFactory([](QWidget *) -> std::unique_ptr<AddLabelRequest> {
        return std::make_unique<FakeAddLabel>();
    });
    FakeAddLabel::maxTime = -1;
    FakeAddLabel::accept = true;
}

void TestLabelsDialog::cleanup()
{
    // Puts back an empty factory so the fake does not outlive this test.
    AddLabelRequest::setFactory({});
}

void TestLabelsDialog::emptySeries()
{
    LabelsDialog dialog;
    // None of the five points has a label and the table lists only labelled points, so it has no
    // rows, and the buttons that need a selected row stay disabled.
    dialog.setPoints(pointsFrom(QTime(10, 0), 5, 60));
    QCOMPARE(tableOf(dialog)->rowCount(), 0);
    QVERIFY(!button(dialog, "EditButton")->isEnabled());
    QVERIFY(!button(dialog, "DeleteButton")->isEnabled());
    QVERIFY(!button(dialog, "GotoButton")->isEnabled());
    QVERIFY(button(dialog, "AddLabelsButton")->isHidden());
    dialog.showAddLabelsButton();
    QVERIFY(!button(dialog, "AddLabelsButton")->isHidden());
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::intervalLabels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("labels");
    // The spin box keeps its default of 5. Ten two-minute points run from 10:00 to 10:18, and
    // labels land on points 3, 6 and 9, each named by a count from 1, a space and the suffix.
    QTest::newRow("two-minute points")
        << 10 << 120 << "Label"
        << QStringList { "10:06:00 1 Label", "10:12:00 2 Label", "10:18:00 3 Label" };
    QTest::newRow("one-minute points")
        << 11 << 60 << "Label" << QStringList { "10:05:00 1 Label", "10:10:00 2 Label" };
    // An empty suffix still leaves the count and the trailing space.
    QTest::newRow("empty suffix") << 6 << 60 << "" << QStringList { "10:05:00 1 " };
    // Four one-minute points only reach 10:03, so no label is added.
    QTest::newRow("shorter than an interval") << 4 << 60 << "Label" << QStringList();
}

void TestLabelsDialog::intervalLabels()
{
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(QString, suffix);
    QFETCH(QStringList, labels);
    LabelsDialog dialog;
    dialog.showAddLabelsButton();
    PlotPoints points = pointsFrom(QTime(10, 0), count, step);
    // The existing label on the first point must survive and appear first in the table.
    points.first().label = QStringLiteral("Start");
    dialog.setPoints(points);
    whenShown<LabelsIntervalDialog>([suffix](LabelsIntervalDialog *interval) {
        // The interval dialog opens with an interval of 5 and the suffix "Label"; only the suffix
        // is changed before accepting.
        QCOMPARE(interval->findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->value(), 5);
        auto *edit = interval->findChild<QLineEdit *>(QStringLiteral("SuffixEdit"));
        QCOMPARE(edit->text(), QStringLiteral("Label"));
        edit->setText(suffix);
        interval->accept();
    });
    QTest::mouseClick(button(dialog, "AddLabelsButton"), Qt::LeftButton);
    QCOMPARE(labelsOf(dialog.points()), QStringList { "10:00:00 Start" } + labels);
    QCOMPARE(tableOf(dialog)->rowCount(), labels.size() + 1);
    // Even when nothing was labelled the caller is told to take the labels back.
    QVERIFY(dialog.isWindowModified());
}

void TestLabelsDialog::cancelledIntervalChangesNothing()
{
    LabelsDialog dialog;
    dialog.showAddLabelsButton();
    dialog.setPoints(pointsFrom(QTime(10, 0), 20, 60));
    whenShown<LabelsIntervalDialog>([](LabelsIntervalDialog *interval) {
        // The interval is changed before rejecting, to show that edits in a cancelled interval
        // dialog are not applied.
        interval->findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->setValue(2);
        interval->reject();
    });
    QTest::mouseClick(button(dialog, "AddLabelsButton"), Qt::LeftButton);
    QVERIFY(labelsOf(dialog.points()).isEmpty());
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::intervalDialogBounds()
{
    LabelsIntervalDialog dialog;
    auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"));
    // The spin box's range is 1 to 10000, so out-of-range values are clamped before interval()
    // reads them.
    spin->setValue(0);
    QCOMPARE(dialog.interval(), 1);
    spin->setValue(20000);
    QCOMPARE(dialog.interval(), 10000);
    QCOMPARE(dialog.suffix(), QStringLiteral("Label"));
}

void TestLabelsDialog::addLabel_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("modified");
    // The points are one minute apart from 10:00, with "Old" on point 1. An answer of 150 s falls
    // between 10:02 and 10:03, and the label lands on 10:03.
    QTest::newRow("between points")
        << true << 150 << QStringList { "10:01:00 Old", "10:03:00 Door" } << true;
    // An answer of 60 s is exactly point 1, so "Door" takes the place of "Old".
    QTest::newRow("on a point replaces its label")
        << true << 60 << QStringList { "10:01:00 Door" } << true;
    // The last point is at 540 s, so 900 s adds no label, yet the flag is still set.
    QTest::newRow("past the end") << true << 900 << QStringList { "10:01:00 Old" } << true;
    QTest::newRow("cancelled") << false << 150 << QStringList { "10:01:00 Old" } << false;
}

void TestLabelsDialog::addLabel()
{
    QFETCH(bool, accept);
    QFETCH(int, offset);
    QFETCH(QStringList, labels);
    QFETCH(bool, modified);
    FakeAddLabel::accept = accept;
    FakeAddLabel::answerTime = offset;
    FakeAddLabel::answerText = QStringLiteral("Door");
    PlotPoints points = pointsFrom(QTime(10, 0), 10, 60);
    points[1].label = QStringLiteral("Old");
    LabelsDialog dialog;
    dialog.setPoints(points);
    QTest::mouseClick(button(dialog, "AddLabelButton"), Qt::LeftButton);
    // The maximum offered is the span of the series: 9 steps of 60 s gives 540.
    QCOMPARE(FakeAddLabel::maxTime, 540);
    QCOMPARE(labelsOf(dialog.points()), labels);
    QCOMPARE(dialog.isWindowModified(), modified);
}

void TestLabelsDialog::editUsesTheCurrentRow()
{
    // The chooser answers text prompts with nextText and records the text it was shown, how many
    // prompts it saw and the questions it asked.
    FakeDialogChooser chooser;
    LabelsDialog dialog;
    dialog.setPoints(pointsFrom(QTime(10, 0), 10, 60, QStringLiteral("2=A,5=B,7=C")));
    QTableWidget *table = tableOf(dialog);
    // Rows 0 and 2 are selected with row 2 current, so the prompt shows "C" and only that row
    // changes.
    selectRows(table, 0, 2);
    QVERIFY(button(dialog, "EditButton")->isEnabled());
    chooser.nextText = QStringLiteral("C2");
    QTest::mouseClick(button(dialog, "EditButton"), Qt::LeftButton);
    QCOMPARE(chooser.lastTextShown, QStringLiteral("C"));
    QCOMPARE(labelsOf(dialog.points()),
             (QStringList { "10:02:00 A", "10:05:00 B", "10:07:00 C2" }));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("C2"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("A"));
    QVERIFY(dialog.isWindowModified());
}

void TestLabelsDialog::editToEmptyKeepsTheLabel()
{
    FakeDialogChooser chooser;
    LabelsDialog dialog;
    dialog.setPoints(pointsFrom(QTime(10, 0), 10, 60, QStringLiteral("2=A")));
    tableOf(dialog)->selectRow(0);
    // An empty answer is shown once but leaves the label and the flag as they were.
    chooser.nextText = QLatin1String("");
    QTest::mouseClick(button(dialog, "EditButton"), Qt::LeftButton);
    QCOMPARE(chooser.textRequests, 1);
    QCOMPARE(labelsOf(dialog.points()), QStringList { "10:02:00 A" });
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::deleteClearsEverySelectedRow()
{
    FakeDialogChooser chooser;
    LabelsDialog dialog;
    dialog.setPoints(pointsFrom(QTime(10, 0), 10, 60, QStringLiteral("2=A,5=B,7=C")));
    QTableWidget *table = tableOf(dialog);
    // Rows 2 and 0 are both selected. The first Delete is refused and nothing changes; the second
    // is confirmed and removes both A and C, leaving B.
    selectRows(table, 2, 0);

    chooser.nextYes = false;
    QTest::mouseClick(button(dialog, "DeleteButton"), Qt::LeftButton);
    QCOMPARE(chooser.questions, QStringList { "Delete label ?" });
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(!dialog.isWindowModified());

    chooser.nextYes = true;
    QTest::mouseClick(button(dialog, "DeleteButton"), Qt::LeftButton);
    QCOMPARE(labelsOf(dialog.points()), QStringList { "10:05:00 B" });
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("B"));
    QVERIFY(dialog.isWindowModified());
}

void TestLabelsDialog::gotoReturnsTheChosenPoint()
{
    LabelsDialog dialog;
    dialog.setPoints(pointsFrom(QTime(10, 0), 10, 60, QStringLiteral("2=A,5=B")));
    // A zero-length timer fires only after exec has started its event loop, and QTRY_VERIFY waits
    // until the dialog is on screen.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTRY_VERIFY(dialog.isVisible());
        tableOf(dialog)->selectRow(1);
        // The dialog closes on the press, before the release.
        QTest::mousePress(button(dialog, "GotoButton"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Row 1 shows label B, whose point index is 5, so chosenIndex reports the point index and not
    // the row.
    QCOMPARE(dialog.chosenIndex(), 5);
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::closeAfterEditsHandsThemBack()
{
    FakeDialogChooser chooser;
    LabelsDialog dialog;
    dialog.setPoints(pointsFrom(QTime(10, 0), 10, 60, QStringLiteral("2=A")));
    chooser.nextText = QStringLiteral("Window open");
    // One edit followed by Close: exec reports Rejected, yet the flag and the edited points remain
    // readable afterwards.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTRY_VERIFY(dialog.isVisible());
        tableOf(dialog)->selectRow(0);
        QTest::mouseClick(button(dialog, "EditButton"), Qt::LeftButton);
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(dialog.isWindowModified());
    QCOMPARE(labelsOf(dialog.points()), QStringList { "10:02:00 Window open" });
}

void TestLabelsDialog::sameClockTimeOnOtherDays()
{
    // Seconds in a day. Points a and b share the clock time 09:00 on consecutive days, with an
    // unlabelled point between them.
    const qint64 day = 24 * 3600;
    const qint64 first = QDateTime(QDate(2024, 3, 5), QTime(9, 0)).toSecsSinceEpoch();
    const PlotPoints points { { 1, first, QStringLiteral("a") },
                              { 2, first + 3600, QString() },
                              { 3, first + day, QStringLiteral("b") } };
    LabelsDialog dialog;
    dialog.setPoints(points);
    QTableWidget *table = tableOf(dialog);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("09:00:00"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("09:00:00"));
    // Both rows show the same text, so each row carries the index of its point in UserRole; b's
    // row holds 2.
    QCOMPARE(table->item(1, 0)->data(Qt::UserRole).toInt(), 2);
}

// Generates main, which creates the application object and runs every private slot in order, with
// init and cleanup around each one.
QTEST_MAIN(TestLabelsDialog)

#include "tst_labelsdialog.moc"
