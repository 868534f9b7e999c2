/*
 * Tests DeviceParametersEditor on a controller that has no transports and so never connects. Each
 * test fills the controller's parameter model directly with offer(). The tests find the built
 * widgets through their param property or their object names, then check the form layout and how
 * field edits and the model stay in step. They also cover the Apply/Reset flow and the presets
 * kept in AppConfig. FakeDialogChooser answers the editor's prompts, so preset saves and deletes
 * run without real dialogs. A fresh DeviceTestEnv gives each test empty storage.
 */
#include "../device/devicetestenv.h"
#include "../widgets/fakedialogchooser.h"
#include "core/appconfig.h"
#include "device/deviceparameter.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "devicecontrol/ui/deviceparameterseditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <limits>

namespace {

// With no transports the controller stays disconnected, and every parameter comes from offer().
DeviceWorker::Options noTransports()
{
    DeviceWorker::Options options;
    options.transports = [] { return QList<ZovHardware *>(); };
    options.searchInterval = 10;
    return options;
}

// Builds a parameter from a numeric type. In these tests 0 is text, 1 integer, 2 real and 9 a type
// the editor does not know.
DeviceParameter *parameter(int type, const QString &name, const QVariant &value,
                           const QVariant &min = QVariant(), const QVariant &max = QVariant(),
                           bool readOnly = false, const QString &description = QString())
{
    auto *p = new DeviceParameter;
    p->setType(DeviceParameter::Type(type));
    p->setName(name);
    p->setDescription(description);
    p->setMin(min);
    p->setMax(max);
    p->setValue(value);
    p->setReadOnly(readOnly);
    return p;
}

// The parameters are deleted right after the model receives them, so the tests rely on the model
// not needing these objects afterwards.
void offer(DeviceController &controller, const QVector<DeviceParameter *> &parameters)
{
    controller.parameters()->setParameters(parameters);
    qDeleteAll(parameters);
}

// The editor tags each field with a param property. This returns null when no field was built, as
// for an unknown type.
QWidget *field(DeviceParametersEditor &editor, const QString &name)
{
    for (QWidget *widget : editor.findChildren<QWidget *>()) {
        if (widget->property("param").toString() == name)
            return widget;
    }
    return nullptr;
}

QToolButton *button(DeviceParametersEditor &editor, const char *name)
{
    return editor.findChild<QToolButton *>(QLatin1String(name));
}

QStringList presetNames(DeviceParametersEditor &editor)
{
    auto *list = editor.findChild<QComboBox *>(QStringLiteral("PresetList"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// Reads names straight from storage, under Presets/presetlist. QJsonObject keys come back sorted,
// so "A" precedes "a".
QStringList storedPresets()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("Presets"));
    const QJsonObject presets = config->jsonValue(QStringLiteral("presetlist"), QJsonObject());
    config->endGroup();
    return presets.keys();
}

} // namespace

class tst_DeviceParametersEditor : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Each row adds a probe parameter next to a described gain parameter. kind is the expected
    // widget class and lowest/highest its range; both are unused for text. The integer row with
    // only a max still expects the full int range. An unknown type expects no field at all.
    void rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        const double intMin = std::numeric_limits<int>::min();
        const double intMax = std::numeric_limits<int>::max();
        const double realMax = std::numeric_limits<double>::max();
        QTest::newRow("integer, bounds")
            << 1 << QVariant(5) << QVariant(80) << false << "QSpinBox" << 5.0 << 80.0;
        QTest::newRow("integer, no bounds")
            << 1 << QVariant() << QVariant(80) << false << "QSpinBox" << intMin << intMax;
        QTest::newRow("real, bounds")
            << 2 << QVariant(-1.5) << QVariant(2.5) << false << "QDoubleSpinBox" << -1.5 << 2.5;
        QTest::newRow("real, no bounds")
            << 2 << QVariant() << QVariant() << false << "QDoubleSpinBox" << -realMax << realMax;
        QTest::newRow("text") << 0 << QVariant() << QVariant() << false << "QLineEdit" << 0.0
                              << 0.0;
        QTest::newRow("read-only")
            << 1 << QVariant(0) << QVariant(100) << true << "QSpinBox" << 0.0 << 100.0;
        QTest::newRow("unknown type") << 9 << QVariant() << QVariant() << false << "" << 0.0 << 0.0;
    }

    // The gain row in row 0 checks the label choice; the probe has no description, so its label
    // must be its name.
    void rows()
    {
        QFETCH(int, type);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(bool, readOnly);
        QFETCH(QString, kind);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        DeviceController controller(noTransports());
        offer(controller,
              { parameter(1, QStringLiteral("gain"), 3, 0, 10, false, QStringLiteral("Gain")),
                parameter(type, QStringLiteral("probe"), type == 0 ? QVariant("abc") : QVariant(7),
                          min, max, readOnly) });
        DeviceParametersEditor editor(nullptr, &controller);
        auto *form = editor.findChild<QFormLayout *>();
        QVERIFY(form);
        // The label is the description, else the name.
        auto *gainLabel = qobject_cast<QLabel *>(form->itemAt(0, QFormLayout::LabelRole)->widget());
        QCOMPARE(gainLabel->text(), QStringLiteral("Gain"));
        QWidget *probe = field(editor, QStringLiteral("probe"));
        if (kind.isEmpty()) {
            QVERIFY(!probe);
            QCOMPARE(form->rowCount(), 1);
            return;
        }
        QVERIFY(probe);
        QCOMPARE(QString::fromLatin1(probe->metaObject()->className()), kind);
        // Fields must not shrink below a width of 40.
        QVERIFY(probe->minimumWidth() >= 40);
        auto *labelOfProbe = qobject_cast<QLabel *>(form->labelForField(probe));
        QCOMPARE(labelOfProbe->text(), QStringLiteral("probe"));
        // Integer boxes carry the bounds and the read-only flag, real boxes show two decimals, and
        // text fields show the value as given.
        if (auto *spin = qobject_cast<QSpinBox *>(probe)) {
            QCOMPARE(double(spin->minimum()), lowest);
            QCOMPARE(double(spin->maximum()), highest);
            QCOMPARE(spin->isReadOnly(), readOnly);
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(probe)) {
            QCOMPARE(spin->minimum(), lowest);
            QCOMPARE(spin->maximum(), highest);
            QCOMPARE(spin->decimals(), 2);
        } else {
            QCOMPARE(qobject_cast<QLineEdit *>(probe)->text(), QStringLiteral("abc"));
        }
    }

    // The unknown-type parameter comes first, so a change to gain must still reach the gain field
    // even though a row was skipped.
    void valuesFollowTheModel()
    {
        DeviceController controller(noTransports());
        offer(controller,
              { parameter(9, QStringLiteral("odd"), 1),
                parameter(1, QStringLiteral("gain"), 3, 0, 10) });
        DeviceParametersEditor editor(nullptr, &controller);
        controller.setParameter(QStringLiteral("gain"), 8);
        QCOMPARE(qobject_cast<QSpinBox *>(field(editor, QStringLiteral("gain")))->value(), 8);
    }

    // With an empty model, Reset and Apply are disabled and not visible, either themselves or
    // through their parent, and the form's container is hidden.
    void noParameters()
    {
        DeviceController controller(noTransports());
        DeviceParametersEditor editor(nullptr, &controller);
        QVERIFY(!button(editor, "ResetButton")->isEnabled());
        QVERIFY(!button(editor, "ApplyButton")->isEnabled());
        QVERIFY(button(editor, "ResetButton")->isHidden()
                || !button(editor, "ResetButton")->parentWidget()->isVisibleTo(&editor));
        QVERIFY(!editor.findChild<QFormLayout *>()->parentWidget()->isVisibleTo(&editor));
    }

    // Editing a field writes to the controller at once and enables Apply.
    void editEnablesApply()
    {
        DeviceController controller(noTransports());
        offer(controller, { parameter(1, QStringLiteral("gain"), 3, 0, 10) });
        DeviceParametersEditor editor(nullptr, &controller);
        QVERIFY(!button(editor, "ApplyButton")->isEnabled());
        qobject_cast<QSpinBox *>(field(editor, QStringLiteral("gain")))->setValue(6);
        QCOMPARE(controller.parameter(QStringLiteral("gain")).toInt(), 6);
        QVERIFY(button(editor, "ApplyButton")->isEnabled());
    }

    void writeEndEnablesTheForm_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("sent") << "paramsSent";
        QTest::newRow("refused while busy") << "writeParamsRejected";
        QTest::newRow("failed") << "paramsWriteFailed";
    }

    // Apply disables the whole form until the write ends. Each of the three end signals is emitted
    // by name through invokeMethod. Any of them must re-enable the form and leave Apply disabled
    // again.
    void writeEndEnablesTheForm()
    {
        QFETCH(QString, end);
        DeviceController controller(noTransports());
        offer(controller, { parameter(1, QStringLiteral("gain"), 3, 0, 10) });
        DeviceParametersEditor editor(nullptr, &controller);
        qobject_cast<QSpinBox *>(field(editor, QStringLiteral("gain")))->setValue(6);
        QTest::mouseClick(button(editor, "ApplyButton"), Qt::LeftButton);
        QVERIFY(!editor.widget()->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(&controller, end.toLatin1().constData()));
        QVERIFY(editor.widget()->isEnabled());
        QVERIFY(!button(editor, "ApplyButton")->isEnabled());
    }

    // Reset sets fixed defaults on known names, clamped to each parameter's max, and leaves other
    // parameters untouched. The defaults are sent at once.
    void resetSendsTheDefaults()
    {
        DeviceController controller(noTransports());
        offer(controller,
              { parameter(1, QStringLiteral("blacklevel"), 1, 0, 20),
                parameter(1, QStringLiteral("gain"), 5, 0, 10),
                parameter(1, QStringLiteral("voltage"), 100, 0, 300),
                parameter(1, QStringLiteral("frequency"), 1, 0, 100),
                parameter(1, QStringLiteral("pulsewidth"), 1, 0, 100),
                parameter(1, QStringLiteral("hi_volt"), 1, 0, 100),
                parameter(1, QStringLiteral("other"), 4, 0, 10) });
        DeviceParametersEditor editor(nullptr, &controller);
        QTest::mouseClick(button(editor, "ResetButton"), Qt::LeftButton);
        const QVariantMap values = controller.parameters()->getValues();
        QCOMPARE(values.value("blacklevel").toInt(), 20); // 27 clamped
        QCOMPARE(values.value("gain").toInt(), 0);
        QCOMPARE(values.value("voltage").toInt(), 190);
        QCOMPARE(values.value("frequency").toInt(), 10);
        QCOMPARE(values.value("pulsewidth").toInt(), 30);
        QCOMPARE(values.value("hi_volt").toInt(), 30);
        QCOMPARE(values.value("other").toInt(), 4);
        // Sent: the form waits for the device's answer.
        QVERIFY(!editor.widget()->isEnabled());
    }

    void presets()
    {
        // Supplies the preset name and the yes/no answer the editor asks for.
        FakeDialogChooser chooser;
        DeviceController controller(noTransports());
        offer(controller, { parameter(1, QStringLiteral("gain"), 3, 0, 10) });
        DeviceParametersEditor editor(nullptr, &controller);
        auto *list = editor.findChild<QComboBox *>(QStringLiteral("PresetList"));
        QCOMPARE(presetNames(editor), QStringList { QStringLiteral("User defined") });
        QVERIFY(!button(editor, "DeleteButton")->isEnabled());

        // Surrounding spaces are trimmed. The new preset is selected and written to storage at
        // once.
        chooser.nextText = QStringLiteral(" A ");
        QTest::mouseClick(button(editor, "SaveButton"), Qt::LeftButton);
        QCOMPARE(presetNames(editor), (QStringList { "User defined", "A" }));
        QCOMPARE(list->currentText(), QStringLiteral("A"));
        // Written at once: a second editor sees it.
        QCOMPARE(storedPresets(), QStringList { QStringLiteral("A") });

        // A duplicate name is refused with a warning, and the list stays unchanged.
        chooser.nextText = QStringLiteral("A");
        QTest::mouseClick(button(editor, "SaveButton"), Qt::LeftButton);
        QCOMPARE(chooser.warnings,
                 QStringList { QStringLiteral("Preset with this name already exists.") });
        QCOMPARE(presetNames(editor), (QStringList { "User defined", "A" }));

        controller.setParameter(QStringLiteral("gain"), 9);
        // Names are case-sensitive, so "a" becomes a separate preset.
        chooser.nextText = QStringLiteral("a");
        QTest::mouseClick(button(editor, "SaveButton"), Qt::LeftButton);
        QCOMPARE(presetNames(editor), (QStringList { "User defined", "A", "a" }));
        QCOMPARE(storedPresets(), (QStringList { "A", "a" }));

        chooser.nextText = QStringLiteral("B");
        QTest::mouseClick(button(editor, "SaveButton"), Qt::LeftButton);
        // Index 1 is A, which enables Delete. Deleting it with yes confirmed leaves B at index 1,
        // still selected.
        list->setCurrentIndex(1);
        QVERIFY(button(editor, "DeleteButton")->isEnabled());
        // Not connected: nothing to load into.
        QVERIFY(!button(editor, "LoadButton")->isEnabled());
        chooser.nextYes = true;
        QTest::mouseClick(button(editor, "DeleteButton"), Qt::LeftButton);
        QCOMPARE(presetNames(editor), (QStringList { "User defined", "B", "a" }));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(storedPresets(), (QStringList { "B", "a" }));
    }

    // Two editors on one controller each save one preset, and both presets must end up stored.
    void presetsOfTwoEditors()
    {
        FakeDialogChooser chooser;
        DeviceController controller(noTransports());
        offer(controller, { parameter(1, QStringLiteral("gain"), 3, 0, 10) });
        DeviceParametersEditor first(nullptr, &controller);
        DeviceParametersEditor second(nullptr, &controller);
        chooser.nextText = QStringLiteral("one");
        QTest::mouseClick(button(first, "SaveButton"), Qt::LeftButton);
        chooser.nextText = QStringLiteral("two");
        QTest::mouseClick(button(second, "SaveButton"), Qt::LeftButton);
        // Neither editor's save undoes the other's.
        QCOMPARE(storedPresets(), (QStringList { "one", "two" }));
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_MAIN(tst_DeviceParametersEditor)
#include "tst_deviceparameterseditor.moc"
