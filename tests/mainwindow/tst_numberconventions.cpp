// Every number that a full-scan result window shows, in its widgets' texts and in what its charts
// paint, is written one way: as the interface language writes numbers. A German window that reads
// "49,52" in one place and "49.52" in another makes a reader take the second for forty-nine
// thousand; an Arabic one mixes Arabic-Indic with Latin digits. The window is opened from the main
// window, as a user opens a file, and every tab is read (labels, cards, buttons, tables, text
// views, painted charts). The energy unit's exponent ("×10⁻²") is written in the language's digits
// like the energy before it, and must read left to right in Arabic.

#include "mainwindowenv.h"
#include "mainwindowtools.h"
#include "core/languageswitch.h"
#include "energy/energywindow.h"
#include "lists/ui/singleexperimentwindow.h"
#include "mainwindow/mainwindow.h"
#include "tests/textrecorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

const QChar leftToRightIsolate(0x2066);
const QChar popDirectionalIsolate(0x2069);

// A shown text as a reader sees it: markup gone, white space folded.
QString plain(const QString &text)
{
    QString result = text;
    if (result.contains(QLatin1Char('<')))
        result = QTextDocumentFragment::fromHtml(result).toPlainText();
    return result.simplified();
}

class NumberReader
{
public:
    explicit NumberReader(const QLocale &language)
        : m_decimal(language.decimalPoint())
        , m_latinDigits(language.zeroDigit() != QLatin1Char('0'))
        // The exponent as plain text ("×10ˉ²", "×١٠^-٢") or HTML ("×10" and a raised "-2"), in the
        // language's digits: one in other digits is no exponent here, and its digits count.
        , m_exponent(
              QStringLiteral(
                  "\\x{2066}?\u00d7 ?%1\\s*(\u02c9\u00b2|\u207b\u00b2|\\x{200e}?\\^?-%2)\\x{2069}?")
                  .arg(language.toString(10), language.toString(2)))
        // A painter draws a line in runs of one direction and one format: the exponent comes as
        // "×10" and a raised "-2", or whole with its isolate marks in runs of their own.
        , m_formulaRun(QStringLiteral(
                           "^\\s*(\u00d7 ?%1)?(\u02c9\u00b2|\u207b\u00b2|\\x{200e}?\\^?-%2)?\\s*$")
                           .arg(language.toString(10), language.toString(2)))
    { }

    void collect(QWidget *window)
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                check(label->text(), widget);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                check(button->text(), widget);
            else if (auto *edit = qobject_cast<QTextEdit *>(widget))
                check(edit->toHtml(), widget);
            else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
                collectModel(view);
        }
    }

    // What the window paints, charts and pictures' captions among it, read as painted.
    void collectPainted(QWidget *window)
    {
        TextRecordingDevice device(window->size());
        window->render(&device);
        // The runs of the energy unit's exponent hold no number to check but the formula's.
        for (const QString &text : device.strings()) {
            if (!m_formulaRun.match(text).hasMatch())
                check(text, window);
        }
    }

    QStringList faults() const { return m_faults; }

private:
    void collectModel(QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int row = 0; row < qMin(model->rowCount(), 50); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                check(model->index(row, column).data().toString(), view);
        }
    }

    void check(const QString &shown, const QWidget *widget)
    {
        QString text = plain(shown);
        if (text.isEmpty())
            return;
        const QString where = QStringLiteral("%1 (%2): \"%3\"")
                                  .arg(widget->objectName(),
                                       QLatin1String(widget->metaObject()->className()),
                                       text.left(100));
        // The exponent of the energy unit: in a right-to-left language it must stand in an
        // isolate of its own.
        for (auto match = m_exponent.globalMatch(text); match.hasNext();) {
            const QString formula = match.next().captured(0);
            if (m_latinDigits
                && !(formula.startsWith(leftToRightIsolate)
                     && formula.endsWith(popDirectionalIsolate)))
                fault(QStringLiteral("exponent not kept left to right: ") + where);
        }
        text.replace(m_exponent, QStringLiteral(" "));
        if (m_latinDigits) {
            // Names in Latin letters keep their digits: the vertebrae's codes (C1, Th12) and the
            // names the experiment's file gives its teeth.
            static const QRegularExpression latinName(QStringLiteral("[A-Za-z]+ ?[0-9]+"));
            text.remove(latinName);
            if (text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
                fault(QStringLiteral("Latin digits: ") + where);
            return;
        }
        // Dates (15.12.2026) and times are not decimal numbers; a decimal number with the other
        // sign is.
        text.replace(QRegularExpression(QStringLiteral("\\d+([./-])\\d+\\1\\d+")), QString());
        static const QRegularExpression decimal(QStringLiteral("\\d+([.,])\\d+"));
        for (auto match = decimal.globalMatch(text); match.hasNext();) {
            if (match.next().captured(1) != m_decimal)
                fault(QStringLiteral("decimal sign not the language's: ") + where);
        }
    }

    void fault(const QString &what)
    {
        if (!m_faults.contains(what))
            m_faults.append(what);
    }

    QString m_decimal;
    bool m_latinDigits;
    QRegularExpression m_exponent;
    QRegularExpression m_formulaRun;
    QStringList m_faults;
};

} // namespace

class TestNumberConventions : public QObject
{
    Q_OBJECT

private slots:
    // One language of each kind of number: a decimal comma, a decimal point, other digits.
    void fullScanWindowWritesNumbersOneWay_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("German, decimal comma") << "de";
        QTest::newRow("English, decimal point") << "en";
        QTest::newRow("Arabic, Arabic-Indic digits, right to left") << "ar";
    }

    void fullScanWindowWritesNumbersOneWay()
    {
        QFETCH(QString, code);
        MainWindowEnv env;
        QVERIFY(env.start(QString(), code));
        QCOMPARE(LanguageSwitch::instance()->currentLanguageLocale(), code);
        QVERIFY(MainWindowEnv::logIn());
        NumberReader numbers{QLocale()};

        QTemporaryDir dir;
        MainWindow window;
        auto *opened = openFullScanFile(window, dir);
        QVERIFY(opened);
        const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        auto *energy = qobject_cast<EnergyWindow *>(opened->host()->currentWindow());
        QVERIFY(energy);
        forEachTab(energy->toolBar(), [&] {
            numbers.collect(opened);
            numbers.collectPainted(opened);
        });
        QVERIFY2(numbers.faults().isEmpty(), qPrintable(numbers.faults().join(QLatin1Char('\n'))));
        env.stop();
    }
};

QTEST_MAIN(TestNumberConventions)
#include "tst_numberconventions.moc"
