/*
 * Qt Test suite for DeviceParametersModel, run under QAbstractItemModelTester. Each test builds
 * parameter objects with Offer, passes its list to setParameters, and then checks roles, flags,
 * emitted signals and stored values. init gives every test a fresh model and tester, and cleanup
 * tears them down. The data-driven setData rows fix the clamping, conversion and equality rules
 * for integer, real and text values. The remaining tests cover refused writes, in-place updates
 * matched by name, clearing, empty lists, and several rows that share one name.
 */
#include "device/deviceparameter.h"
#include "devicecontrol/deviceparametersmodel.h"

#include <QtTest>
#include <QAbstractItemModelTester>

#include <cmath>
#include <limits>

namespace {

// Parameters as a device offers them; the list owns them.
class Offer
{
public:
    // Each parameter is created as a child of m_owner and dies with the Offer. Returning *this
    // lets calls chain.
    Offer &add(DeviceParameter::Type type, const QString &name, const QVariant &value,
               const QVariant &min = QVariant(), const QVariant &max = QVariant(),
               bool readOnly = false, const QString &description = QString())
    {
        auto *p = new DeviceParameter(&m_owner);
        // assign takes its fields in this order: type as int, name, description, value, min, max,
        // read-only.
        p->assign({ int(type), name, description, value, min, max, readOnly });
        m_list.append(p);
        return *this;
    }
    const QVector<DeviceParameter *> &list() const { return m_list; }

private:
    // Parent of every added parameter, so the pointers in m_list stay valid only while this Offer
    // lives.
    QObject m_owner;
    QVector<DeviceParameter *> m_list;
};

} // namespace

class tst_DeviceParametersModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_model = std::make_unique<DeviceParametersModel>();
        // In QtTest reporting mode, a model inconsistency found by the tester fails the running
        // test function.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        // The tester is released before the model it watches.
        m_tester.reset();
        m_model.reset();
    }

    void roles()
    {
        Offer offer;
        offer.add(DeviceParameter::Integer, "gain", 10, 0, 255, false, "Gain [0..255]")
            .add(DeviceParameter::String, "version", "2.1", QVariant(), QVariant(), true);
        // Filling an empty model with two parameters must emit countChanged exactly once.
        QSignalSpy count(m_model.get(), &DeviceParametersModel::countChanged);
        m_model->setParameters(offer.list());
        QCOMPARE(count.count(), 1);
        QCOMPARE(m_model->count(), 2);
        QCOMPARE(m_model->rowCount(), 2);

        const QModelIndex gain = m_model->index(0);
        // TypeRole returns the type as an int, and the Integer type must read as 1.
        QCOMPARE(m_model->data(gain, DeviceParametersModel::TypeRole), QVariant(1));
        QCOMPARE(m_model->data(gain, DeviceParametersModel::NameRole), QVariant("gain"));
        QCOMPARE(m_model->data(gain, DeviceParametersModel::DescriptionRole),
                 QVariant("Gain [0..255]"));
        QCOMPARE(m_model->data(gain, DeviceParametersModel::MaxRole), QVariant(255));
        // The model answers neither DisplayRole nor EditRole; values are read only through its own
        // roles.
        QCOMPARE(m_model->data(gain, Qt::DisplayRole), QVariant());
        QCOMPARE(m_model->data(gain, Qt::EditRole), QVariant());
        const QModelIndex version = m_model->index(1);
        QCOMPARE(m_model->data(version, DeviceParametersModel::DescriptionRole),
                 QVariant("version")); // the name stands in for a missing description
        QCOMPARE(m_model->data(version, DeviceParametersModel::ReadOnlyRole), QVariant(true));
        // Row 2 is past the two rows, so data returns an invalid QVariant instead of failing.
        QCOMPARE(m_model->data(m_model->index(2), DeviceParametersModel::NameRole), QVariant());

        QCOMPARE(m_model->roleNames().value(DeviceParametersModel::ReadOnlyRole),
                 QByteArray("readonly"));
        // 257 is Qt::UserRole + 1, and the role-name map must give "type" for it.
        QCOMPARE(m_model->roleNames().value(257), QByteArray("type"));
        // Editability follows read-only: "gain" can be edited, "version" cannot.
        QVERIFY(m_model->flags(gain) & Qt::ItemIsEditable);
        QVERIFY(!(m_model->flags(version) & Qt::ItemIsEditable));
        // The invalid root index gets no flags at all.
        QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);

        // The model copied: the offered objects may go.
        QVERIFY(m_model->parameterAt(0) != offer.list().at(0));
        // A negative row yields nullptr, not an assertion.
        QVERIFY(m_model->parameterAt(-1) == nullptr);
    }

    void setData_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QVariant>("offered");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QVariant>("stored");

        const int I = DeviceParameter::Integer;
        const int F = DeviceParameter::Float;
        const int S = DeviceParameter::String;
        // 150 is clamped to the upper bound 100.
        QTest::newRow("150 above 0..100") << I << QVariant(50) << QVariant(0) << QVariant(100)
                                          << QVariant(150) << true << QVariant(100);
        // Offering the current value reports no change and emits nothing.
        QTest::newRow("100 again") << I << QVariant(100) << QVariant(0) << QVariant(100)
                                   << QVariant(100) << false << QVariant(100);
        // With bounds set, "abc" is converted to an integer and becomes 0, which lies inside
        // 0..100.
        QTest::newRow("no number is 0") << I << QVariant(50) << QVariant(0) << QVariant(100)
                                        << QVariant("abc") << true << QVariant(0);
        // The upper bound is applied before the lower one, 7 → 3 → 10. The reverse order would
        // give 3.
        QTest::newRow("lower bound above the upper wins")
            << I << QVariant(5) << QVariant(10) << QVariant(3) << QVariant(7) << true
            << QVariant(10);
        // Without bounds there is no conversion, so the text is stored as it is.
        QTest::newRow("no bounds keep a text offered to an integer")
            << I << QVariant(50) << QVariant() << QVariant() << QVariant("abc") << true
            << QVariant("abc");
        // A difference of 1e-13 counts as equal, so the row stays unchanged.
        QTest::newRow("real within 1e-13") << F << QVariant(1.0) << QVariant(0.0)
                                           << QVariant(10.0) << QVariant(1.0 + 1e-13) << false
                                           << QVariant(1.0);
        QTest::newRow("real 1.001") << F << QVariant(1.0) << QVariant(0.0) << QVariant(10.0)
                                    << QVariant(1.001) << true << QVariant(1.001);
        // NaN ends up at the lower bound, 0.5.
        QTest::newRow("real not a number is the lower bound")
            << F << QVariant(1.0) << QVariant(0.5) << QVariant(10.0)
            << QVariant(std::numeric_limits<double>::quiet_NaN()) << true << QVariant(0.5);
        // An absolute tolerance like the one in the 1e-13 row would call 1e-300 equal to 0. This
        // row requires it to count as a change.
        QTest::newRow("real 0 equals only 0") << F << QVariant(0.0) << QVariant() << QVariant()
                                              << QVariant(1e-300) << true << QVariant(1e-300);
        QTest::newRow("text") << S << QVariant("a") << QVariant() << QVariant() << QVariant("b")
                              << true << QVariant("b");
        QTest::newRow("same text") << S << QVariant("a") << QVariant() << QVariant()
                                   << QVariant("a") << false << QVariant("a");
    }

    void setData()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QVariant, offered);
        QFETCH(bool, changed);
        QFETCH(QVariant, stored);
        Offer offer;
        // The parameter is read-only here on purpose, as the comment further down explains.
        offer.add(DeviceParameter::Type(type), "p", value, min, max, true);
        m_model->setParameters(offer.list());
        // The spies start after setParameters, so they count only what setData emits.
        QSignalSpy data(m_model.get(), &DeviceParametersModel::dataChanged);
        QSignalSpy valueChanged(m_model->parameterAt(0), &DeviceParameter::valueChanged);

        // Read-only rows take values like any other: only flags() tells views otherwise.
        QCOMPARE(m_model->setData(m_model->index(0), offered, DeviceParametersModel::ValueRole),
                 changed);
        QCOMPARE(m_model->parameter("p"), stored);
        QCOMPARE(data.count(), changed ? 1 : 0);
        if (changed) {
            // Argument 2 of dataChanged is the role list, expected in exactly this order.
            QCOMPARE(data.first().at(2).value<QVector<int>>(),
                     (QVector<int> { Qt::EditRole, Qt::DisplayRole,
                                     DeviceParametersModel::ValueRole }));
            // valueChanged fires only when the stored value differs from the starting one.
            // Example: 50 offered 150 stores 100, which gives one emission.
            QCOMPARE(valueChanged.count(), value == stored ? 0 : 1);
        }
    }

    void setDataRefusals()
    {
        Offer offer;
        offer.add(DeviceParameter::Integer, "gain", 10, 0, 255);
        m_model->setParameters(offer.list());
        // Only ValueRole writes values; EditRole is refused and leaves the 10 untouched.
        QVERIFY(!m_model->setData(m_model->index(0), 20, Qt::EditRole));
        QVERIFY(!m_model->setData(QModelIndex(), 20, DeviceParametersModel::ValueRole));
        QCOMPARE(m_model->parameter("gain"), QVariant(10));
        // An unknown name reads as an invalid QVariant.
        QVERIFY(!m_model->parameter("none").isValid());
        QVERIFY(!m_model->parameterExists("none"));
        QVERIFY(m_model->parameterExists("gain"));
    }

    void sameNamesUpdateInPlace()
    {
        Offer first;
        first.add(DeviceParameter::Integer, "gain", 10, 0, 255)
            .add(DeviceParameter::Integer, "Black", 3, 0, 255);
        m_model->setParameters(first.list());
        DeviceParameter *row0 = m_model->parameterAt(0);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy count(m_model.get(), &DeviceParametersModel::countChanged);

        Offer again;
        // Names are compared case-sensitively, so "Black" → "black" changes the name set. That
        // costs one model reset and one countChanged.
        again.add(DeviceParameter::Integer, "black", 4, 0, 255) // other case: another name
            .add(DeviceParameter::Integer, "gain", 20, 0, 255);
        m_model->setParameters(again.list());
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);

        Offer reordered;
        // The same names in another order are an in-place update: no reset and no count change.
        reordered.add(DeviceParameter::Integer, "gain", 30, 0, 255)
            .add(DeviceParameter::Integer, "black", 4, 0, 255);
        row0 = m_model->parameterAt(0);
        m_model->setParameters(reordered.list());
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);
        // Row 0 keeps its object, and values are matched by name, so gain's 30 goes to row 1.
        QCOMPARE(m_model->parameterAt(0), row0); // rows keep their order and objects
        QCOMPARE(m_model->parameter("gain"), QVariant(30));
        QCOMPARE(m_model->data(m_model->index(0), DeviceParametersModel::NameRole),
                 QVariant("black"));
    }

    // The device decides bounds, kind and write access; a model that kept the old ones would
    // limit the user's values wrongly.
    void inPlaceUpdateTakesTheNewBounds()
    {
        Offer first;
        first.add(DeviceParameter::Integer, "hi_volt", 300, 0, 500);
        m_model->setParameters(first.list());
        Offer corvane;
        // Same name with a new max, read-only flag and description.
        corvane.add(DeviceParameter::Integer, "hi_volt", 300, 0, 10000, true, "Power level");
        QSignalSpy data(m_model.get(), &DeviceParametersModel::dataChanged);
        m_model->setParameters(corvane.list());
        QCOMPARE(m_model->data(m_model->index(0), DeviceParametersModel::MaxRole), QVariant(10000));
        QCOMPARE(m_model->data(m_model->index(0), DeviceParametersModel::ReadOnlyRole),
                 QVariant(true));
        // The in-place update of the single row emits one dataChanged.
        QCOMPARE(data.count(), 1);
        // setParameter stores 9000 even though the row is read-only. The old max of 500 would have
        // clamped it.
        m_model->setParameter("hi_volt", 9000);
        QCOMPARE(m_model->parameter("hi_volt"), QVariant(9000));
        // getWritableValues leaves out read-only rows, so nothing remains.
        QVERIFY(m_model->getWritableValues().isEmpty());
    }

    void clear()
    {
        QSignalSpy count(m_model.get(), &DeviceParametersModel::countChanged);
        // clear emits countChanged even when the model is already empty.
        m_model->clear(); // also when already empty
        QCOMPARE(count.count(), 1);
        Offer offer;
        offer.add(DeviceParameter::Integer, "gain", 1, 0, 255);
        m_model->setParameters(offer.list());
        m_model->clear();
        QCOMPARE(m_model->count(), 0);
        QVERIFY(m_model->parameterAt(0) == nullptr);
        // Three emissions: the first clear, setParameters, and the second clear.
        QCOMPARE(count.count(), 3);
    }

    void emptyListsAreEqual()
    {
        QSignalSpy count(m_model.get(), &DeviceParametersModel::countChanged);
        // Setting an empty list on an empty model counts as no change and emits nothing.
        m_model->setParameters({});
        QCOMPARE(count.count(), 0);
    }

    void sharedNames()
    {
        Offer offer;
        offer.add(DeviceParameter::Integer, "gain", 1, 0, 255)
            .add(DeviceParameter::Integer, "gain", 2, 0, 10)
            .add(DeviceParameter::Integer, "battery", 80, 0, 100, true);
        m_model->setParameters(offer.list());
        // parameter() returns the first row with the name.
        QCOMPARE(m_model->parameter("gain"), QVariant(1));
        // In getValues the later "gain" row overwrites the earlier one, giving 2.
        QCOMPARE(m_model->getValues().value("gain"), QVariant(2));
        // setParameter writes every row with the name, each clamped by its own bounds: 50 in row
        // 0, and 50 → 10 in row 1.
        m_model->setParameter("gain", 50);
        QCOMPARE(m_model->parameterAt(0)->value(), QVariant(50));
        QCOMPARE(m_model->parameterAt(1)->value(), QVariant(10));
        // One key per name, in alphabetical order.
        QCOMPARE(m_model->getValues().keys(), (QStringList { "battery", "gain" }));
        QCOMPARE(m_model->getWritableValues().keys(), QStringList { "gain" });

        // setValues writes the read-only "battery" too and ignores the unknown "none".
        m_model->setValues({ { "battery", 5 }, { "none", 1 } });
        QCOMPARE(m_model->parameter("battery"), QVariant(5));
    }

private:
    std::unique_ptr<DeviceParametersModel> m_model;
    // Declared after m_model, so default destruction also removes the tester first.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_DeviceParametersModel)
#include "tst_deviceparametersmodel.moc"
