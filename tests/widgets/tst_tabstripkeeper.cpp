#include "widgets/tabstripkeeper.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// A tab strip with more tabs than room ends at its arrow: the tabs it shows share the room the
// next one does not fit in, and take their own widths again once every tab fits.

namespace {

const QStringList kTabs = { "Summary", "Lifestyle", "Energy field", "Chakras",
                            "Doshas",  "Vertebrae", "Teeth",        "Nutrition products" };

// How the strip lies: the arrow shown or not, the room between the last tab shown and the arrow,
// and the tabs drawn narrower than they need or (with every tab shown) wider.
QString layoutFaults(const QToolBar &bar)
{
    const auto *more = bar.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    const bool arrow = more && more->isVisible();
    QStringList faults;
    int end = 0;
    for (QAction *tab : bar.actions()) {
        const QWidget *button = bar.widgetForAction(tab);
        if (!button->isVisible())
            continue;
        end = qMax(end, button->geometry().right() + 1);
        const int wanted = button->sizeHint().width();
        if (button->width() < wanted || (!arrow && button->width() != wanted))
            faults.append(QStringLiteral("%1 is %2 px wide, needs %3")
                              .arg(tab->text())
                              .arg(button->width())
                              .arg(wanted));
    }
    // The bar's layout keeps its spacing and a pixel between its last button and its arrow.
    if (arrow && more->x() - end > bar.layout()->spacing() + 1)
        faults.append(QStringLiteral("%1 px empty before the arrow").arg(more->x() - end));
    return faults.join(QStringLiteral("; "));
}

int neededWidth(const QToolBar &bar)
{
    int width = 0;
    for (QAction *tab : bar.actions())
        width += bar.widgetForAction(tab)->sizeHint().width();
    return width;
}

} // namespace

class TestTabStripKeeper : public QObject
{
    Q_OBJECT

private slots:
    // Widths in turn, as parts of the width all the tabs need.
    void stripEndsAtItsArrow_data()
    {
        QTest::addColumn<QList<qreal>>("widths");
        QTest::newRow("all fit") << QList<qreal> { 1.2 };
        QTest::newRow("the last one behind the arrow") << QList<qreal> { 0.9 };
        QTest::newRow("most behind the arrow") << QList<qreal> { 0.3 };
        QTest::newRow("narrower") << QList<qreal> { 0.6, 0.4 };
        QTest::newRow("wide again") << QList<qreal> { 0.5, 1.2 };
        QTest::newRow("narrow again") << QList<qreal> { 1.2, 0.5 };
    }
    void stripEndsAtItsArrow()
    {
        QFETCH(QList<qreal>, widths);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new QToolBar(&window);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->setFloatable(false);
        bar->setMovable(false);
        TabStripKeeper::keepCheckedTabShown(bar);
        auto *tabs = new QActionGroup(bar);
        for (const QString &text : kTabs) {
            QAction *tab = bar->addAction(text);
            tab->setCheckable(true);
            tabs->addAction(tab);
        }
        bar->actions().first()->setChecked(true);
        layout->addWidget(bar);
        layout->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int needed = neededWidth(*bar);
        const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        for (const qreal part : widths) {
            const int width = qRound(needed * part);
            window.resize(width, 80);
            QTRY_COMPARE(bar->width(), width);
            QTRY_COMPARE(more->isVisible(), part < 1);
            QString faults;
            QTRY_VERIFY2((faults = layoutFaults(*bar)).isEmpty(),
                         qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(faults)));
        }
    }
};

QTEST_MAIN(TestTabStripKeeper)
#include "tst_tabstripkeeper.moc"
