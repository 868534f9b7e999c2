/*
 * Tests LVDDocumentModel, a read-only tree model with two columns (name, and value) built from an
 * LVDDocument's top node. Under each node the child nodes come first, then the leaves. pathOf
 * joins names with dots, mimeData exports those paths as text/plain, and the model keeps the tree
 * as it was when the model was built.
 */
#include "data/lvddocument.h"
#include "data/lvddocumentmodel.h"
#include "data/lvdnode.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QtTest>

class tst_LVDDocumentModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester()
    {
        LVDDocument document;
        QVERIFY(document.load(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/roundtrip.lvd")));
        LVDDocumentModel model(document.topNode());
        // Checks that index, parent and row counts agree across the whole model, and reports any
        // failure as a QtTest failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        // The top-level rows are the children of the top node, not the top node itself.
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("lumivex"));
    }

    void rowsPathsAndValues()
    {
        LVDDocument document;
        LVDNode *energy = document.node(QStringLiteral("lumivex/energy"));
        energy->setDouble(QStringLiteral("Stress"), 12.5);
        energy->setInt(QStringLiteral("Count"), 3);
        energy->addChild(QStringLiteral("inner"));

        LVDDocumentModel model(document.topNode());
        const QModelIndex root = model.index(0, 0);
        QCOMPARE(root.data().toString(), QStringLiteral("lumivex"));
        // A node row has no value in column 1.
        QCOMPARE(model.index(0, 1).data().toString(), QString());

        const QModelIndex energyRow = model.index(0, 0, root);
        QCOMPARE(energyRow.data().toString(), QStringLiteral("energy"));
        // One child node and two leaves.
        QCOMPARE(model.rowCount(energyRow), 3);
        // The child node comes before the leaves.
        QCOMPARE(model.index(0, 0, energyRow).data().toString(), QStringLiteral("inner"));
        const QModelIndex stress = model.index(1, 0, energyRow);
        QCOMPARE(stress.data().toString(), QStringLiteral("Stress"));
        const QModelIndex stressValue = model.index(1, 1, energyRow);
        // The value cell shows the leaf's string form, which has ten decimals for a double.
        QCOMPARE(stressValue.data().toString(), QStringLiteral("12.5000000000"));
        QCOMPARE(model.rowCount(stressValue), 0);
        QCOMPARE(model.parent(stress), energyRow);

        QCOMPARE(model.pathOf(stress), QStringLiteral("lumivex.energy.Stress"));
        // A value cell gives the same path as its name cell.
        QCOMPARE(model.pathOf(stressValue), QStringLiteral("lumivex.energy.Stress"));
        QCOMPARE(model.pathOf(root), QStringLiteral("lumivex"));
        QCOMPARE(model.pathOf(QModelIndex()), QString());

        LVDDocumentModel other(document.topNode());
        // An index from another model gives an empty path, even though both models show the same
        // tree.
        QCOMPARE(model.pathOf(other.index(0, 0)), QString());

        // The model is a snapshot.
        energy->setInt(QStringLiteral("Later"), 1);
        QCOMPARE(model.rowCount(energyRow), 3);
    }

    void headersFlagsAndDrag()
    {
        LVDDocument document;
        LVDNode *energy = document.node(QStringLiteral("lumivex/energy"));
        energy->setInt(QStringLiteral("A"), 1);
        energy->setInt(QStringLiteral("B"), 2);
        LVDDocumentModel model(document.topNode());

        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameter"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QCOMPARE(model.mimeTypes(), QStringList { QStringLiteral("text/plain") });

        const QModelIndex energyRow = model.index(0, 0, model.index(0, 0));
        const QModelIndex a = model.index(0, 0, energyRow);
        const QModelIndex b = model.index(1, 0, energyRow);
        // Rows can be selected and dragged but not edited, which is why EditRole below gives
        // nothing.
        QCOMPARE(model.flags(a), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(!model.data(a, Qt::EditRole).isValid());

        // A's value cell names the same leaf as A, so A appears only once, at its first position.
        // Paths are joined by newlines, with none at the end.
        const std::unique_ptr<QMimeData> mime(
            model.mimeData({ b, model.index(0, 1, energyRow), a }));
        QCOMPARE(mime->data(QStringLiteral("text/plain")),
                 QByteArray("lumivex.energy.B\nlumivex.energy.A"));
    }

    void emptyTree()
    {
        LVDDocument document;
        LVDDocumentModel model(document.topNode());
        // The tester must also pass on a model that has no rows.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0, 0).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_LVDDocumentModel)
#include "tst_lvddocumentmodel.moc"
