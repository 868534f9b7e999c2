/*
 * Qt Test suite for ValueTable, a grid of QVariant cells that grows on demand and renders as an
 * HTML table. Each test builds a table through the constructor, setValue, resize, addRow, clear,
 * appendBelow, appendRight or paste. It then compares rows(), columns(), value() and toHtml()
 * against expected markup, usually built by tableHtml. The formatting tests cover numbers, text,
 * invalid values and markup cells under different decimals and locales, and the output is also
 * piped through an external xmllint. main pins the system locale before anything else runs, and
 * numbersFollowTheSystemLocale asks SystemLocaleFixture to check its German case.
 */
#include "core/valuetable.h"

#include "systemlocalefixture.h"

#include <QtTest>
#include <QCoreApplication>
#include <QProcess>

namespace {

// The HTML of a table whose cells are given row by row as their <td> contents.
QString tableHtml(const QVector<QStringList> &rows)
{
    // Builds markup with no whitespace and no attributes, so it matches only toHtml() calls made
    // without attributes or a callback. An empty row list still yields "<table></table>", which is
    // why the empty-table tests compare against QString() instead.
    QString html = QStringLiteral("<table>");
    for (const QStringList &row : rows) {
        html += QLatin1String("<tr>");
        for (const QString &cell : row)
            html += QLatin1String("<td>") + cell + QLatin1String("</td>");
        html += QLatin1String("</tr>");
    }
    return html + QLatin1String("</table>");
}

} // namespace

class tst_ValueTable : public QObject
{
    Q_OBJECT

private slots:
    void newTableIsEmpty()
    {
        const ValueTable table;
        QCOMPARE(table.rows(), 0);
        QCOMPARE(table.columns(), 0);
        QCOMPARE(table.decimals(), 2);
        // An empty table renders as nothing at all, not as an empty table element, even when
        // attributes are passed.
        QCOMPARE(table.toHtml(), QString());
        QCOMPARE(table.toHtml(QStringLiteral(" border=\"1\"")), QString());
    }

    void constructorSizesTheTable()
    {
        const ValueTable table(2, 3);
        QCOMPARE(table.rows(), 2);
        QCOMPARE(table.columns(), 3);
        // Cells that were never set hold invalid QVariants and render as empty td elements.
        QCOMPARE(table.toHtml(), tableHtml({ { "", "", "" }, { "", "", "" } }));
    }

    void setValueGrowsTheTable()
    {
        ValueTable table;
        // Writing at (2, 1) grows an empty table to row index + 1 = 3 rows and column index + 1 =
        // 2 columns.
        table.setValue(2, 1, QStringLiteral("x"));
        QCOMPARE(table.rows(), 3);
        QCOMPARE(table.columns(), 2);
        QCOMPARE(table.value(2, 1), QVariant(QStringLiteral("x")));
        QVERIFY(!table.value(0, 0).isValid());
        QCOMPARE(table.toHtml(), tableHtml({ { "", "" }, { "", "" }, { "", "x" } }));

        // A wider row later widens every row.
        table.setValue(0, 3, 7);
        // The grid stays rectangular: column 3 on row 0 gives all three rows four columns, and the
        // new cells are empty.
        QCOMPARE(table.columns(), 4);
        QCOMPARE(table.toHtml(),
                 tableHtml({ { "", "", "", "7" }, { "", "", "", "" }, { "", "x", "", "" } }));
    }

    void setValueIgnoresNegativePositions()
    {
        ValueTable table(1, 1);
        // Negative positions are dropped without growing the table or writing the existing cell.
        table.setValue(-1, 0, 1);
        table.setValue(0, -1, 1);
        QCOMPARE(table.rows(), 1);
        QCOMPARE(table.columns(), 1);
        QVERIFY(!table.value(0, 0).isValid());
    }

    void resizeNeverShrinks()
    {
        ValueTable table;
        table.setValue(2, 1, 5);
        // resize only grows each dimension: asking for 1×1 on a 3×2 table leaves 3×2 with its
        // values kept.
        table.resize(1, 1);
        QCOMPARE(table.rows(), 3);
        QCOMPARE(table.columns(), 2);
        QCOMPARE(table.value(2, 1), QVariant(5));

        // Rows stay at max(3, 1) = 3, while columns grow to max(2, 4) = 4.
        table.resize(1, 4); // only the columns grow
        QCOMPARE(table.rows(), 3);
        QCOMPARE(table.columns(), 4);
        QCOMPARE(table.toHtml(),
                 tableHtml({ { "", "", "", "" }, { "", "", "", "" }, { "", "5", "", "" } }));
    }

    void valueOutsideIsInvalidAndDoesNotGrow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("negative row") << -1 << 0;
        QTest::newRow("negative column") << 0 << -1;
        // Row 3 is one past the last of the three rows; column 99 is far past the two columns.
        QTest::newRow("row past end") << 3 << 0;
        QTest::newRow("column past end") << 0 << 99;
    }
    void valueOutsideIsInvalidAndDoesNotGrow()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        ValueTable table(3, 2);
        table.setValue(0, 0, 1);
        // Unlike setValue, reading out of range returns an invalid QVariant and never grows the
        // table.
        QVERIFY(!table.value(row, column).isValid());
        QCOMPARE(table.rows(), 3);
        QCOMPARE(table.columns(), 2);
    }

    void addRowAndClear()
    {
        ValueTable table(1, 3);
        // addRow adds one row at the current width of three columns.
        table.addRow();
        QCOMPARE(table.rows(), 2);
        QCOMPARE(table.columns(), 3);
        table.clear();
        QCOMPARE(table.rows(), 0);
        QCOMPARE(table.columns(), 0);
        QCOMPARE(table.toHtml(), QString());
        // After clear, setValue grows the table from 0×0 again, exactly as for a new table.
        table.setValue(0, 0, QStringLiteral("again"));
        QCOMPARE(table.toHtml(), tableHtml({ { "again" } }));
    }

    void isAValue()
    {
        ValueTable original;
        original.setValue(0, 0, 1);
        // The copy is checked after the original both changes a cell and grows, so neither may
        // show through.
        ValueTable copy = original;
        original.setValue(0, 0, 2);
        original.setValue(1, 1, 3);
        QCOMPARE(copy.value(0, 0), QVariant(1));
        QCOMPARE(copy.rows(), 1);
        QCOMPARE(copy.columns(), 1);
    }

    void appendBelowIntoEmptyTable()
    {
        ValueTable other(2, 3);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                other.setValue(i, j, i * 10 + j);
        ValueTable table;
        // The second argument shifts the other table's columns right: offset 1 places its three
        // columns at 1–3, giving 2 rows × 4 columns.
        table.appendBelow(other, 1);
        QCOMPARE(table.rows(), 2);
        QCOMPARE(table.columns(), 4);
        QCOMPARE(table.toHtml(), tableHtml({ { "", "0", "1", "2" }, { "", "10", "11", "12" } }));

        // With offset 0 the new rows 2–3 fill columns 0–2, so column 3 exists but stays invalid in
        // them.
        table.appendBelow(other, 0);
        QCOMPARE(table.rows(), 4);
        QCOMPARE(table.value(3, 2), QVariant(12));
        QVERIFY(!table.value(3, 3).isValid());
    }

    void appendRight()
    {
        ValueTable table(3, 1);
        table.setValue(0, 0, QStringLiteral("a"));
        ValueTable other(1, 2);
        other.setValue(0, 0, QStringLiteral("b"));
        other.setValue(0, 1, QStringLiteral("c"));
        // The other table goes to the right of the existing single column, starting at row 1, so
        // "b" and "c" land at (1, 1) and (1, 2). The row count stays 3.
        table.appendRight(other, 1);
        QCOMPARE(table.toHtml(), tableHtml({ { "a", "", "" }, { "", "b", "c" }, { "", "", "" } }));
    }

    void pasteOfTableWithoutColumnsDoesNothing()
    {
        ValueTable table(1, 1);
        ValueTable rowsOnly(3, 0);
        // A source with zero columns adds nothing, neither its three rows nor the 5, 5 offset, for
        // paste and appendBelow alike.
        table.paste(rowsOnly, 5, 5);
        table.appendBelow(rowsOnly, 2);
        QCOMPARE(table.rows(), 1);
        QCOMPARE(table.columns(), 1);
    }

    void appendToItself()
    {
        ValueTable table;
        table.setValue(0, 0, 1);
        table.setValue(1, 0, 2);
        // The source is read as it was before the append: rows 0–1 are copied to rows 2–3, and
        // then all four rows are copied into column 1.
        table.appendBelow(table, 0);
        QCOMPARE(table.rows(), 4);
        QCOMPARE(table.value(2, 0), QVariant(1));
        QCOMPARE(table.value(3, 0), QVariant(2));
        table.appendRight(table, 0);
        QCOMPARE(table.columns(), 2);
        QCOMPARE(table.value(3, 1), QVariant(2));
    }

    void cellText_data()
    {
        // The test runs with an English system locale (see main()), which groups thousands.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // Floating-point values get exactly the requested number of decimals and no group
        // separator, despite the English locale. For example, 1234567.891 with 1 decimal gives
        // "1234567.9", and 2.71 with 0 decimals rounds to "3".
        QTest::newRow("double") << QVariant(1234.5) << 2 << "1234.50";
        QTest::newRow("double, no group separator") << QVariant(1234567.891) << 1 << "1234567.9";
        QTest::newRow("double, no decimals") << QVariant(2.71) << 0 << "3";
        QTest::newRow("negative double") << QVariant(-0.5) << 3 << "-0.500";
        QTest::newRow("float") << QVariant(3.75f) << 3 << "3.750";
        // Integer types ignore the decimals setting, and a numeric-looking string is text, so
        // "1.5" is not reformatted to three decimals.
        QTest::newRow("int stays whole") << QVariant(1234) << 2 << "1234";
        QTest::newRow("long long") << QVariant(Q_INT64_C(1234567)) << 2 << "1234567";
        QTest::newRow("number as text") << QVariant(QStringLiteral("1.5")) << 3 << "1.5";
        QTest::newRow("invalid") << QVariant() << 2 << "";
        QTest::newRow("bool") << QVariant(true) << 2 << "true";
        // Text is escaped for <, >, & and both quote characters. Percent sequences are not treated
        // as placeholders, and only markup() values bypass escaping.
        QTest::newRow("name from data")
            << QVariant(QStringLiteral("<b>&")) << 2 << "&lt;b&gt;&amp;";
        QTest::newRow("quotes") << QVariant(QStringLiteral("Tom's \"Jerry\"")) << 2
                                << "Tom&#039;s &quot;Jerry&quot;";
        QTest::newRow("percent sequences kept")
            << QVariant(QStringLiteral("%1 %2")) << 2 << "%1 %2";
        QTest::newRow("markup on purpose")
            << ValueTable::markup(QStringLiteral("<b>bold</b>")) << 2 << "<b>bold</b>";
    }
    void cellText()
    {
        QFETCH(QVariant, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        ValueTable table;
        table.setDecimals(decimals);
        table.setValue(0, 0, value);
        QCOMPARE(table.toHtml(), tableHtml({ { expected } }));
    }

    // Numbers in the interface language's digits, whole ones too, as a report shows them beside
    // its other numbers; texts stay as they are.
    void numbersInTheLanguagesDigits()
    {
        const QLocale before;
        // The default locale is restored before any value is set, so the digits checked below come
        // from the locale in force when the table was constructed.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        ValueTable table;
        QLocale::setDefault(before);
        table.setValue(0, 0, 12.5);
        table.setValue(0, 1, 47);
        table.setValue(0, 2, qint64(-3));
        table.setValue(0, 3, 8u);
        // Text cells keep their characters, while every numeric type is converted, including int,
        // qint64 and unsigned.
        table.setValue(0, 4, QStringLiteral("C1"));
        QCOMPARE(table.toHtml(),
                 tableHtml({ { QStringLiteral("\u0661\u0662\u066b\u0665\u0660"),
                               QStringLiteral("\u0664\u0667"), QStringLiteral("-\u0663"),
                               QStringLiteral("\u0668"), QStringLiteral("C1") } }));
    }

    // Real numbers follow the system locale: a German one writes a decimal comma, still without
    // group separators, as whole numbers are; texts are not numbers of the locale.
    void numbersFollowTheSystemLocale()
    {
        // In the parent process the test only asserts that passesInLocale succeeds for
        // de_DE.UTF-8. The checks below run only when isChild() reports true.
        if (!SystemLocaleFixture::isChild()) {
            QVERIFY(SystemLocaleFixture::passesInLocale("de_DE.UTF-8"));
            return;
        }
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
        ValueTable table;
        table.setValue(0, 0, 1234.5);
        table.setValue(0, 1, 1234567.891);
        table.setValue(0, 2, 1234567);
        table.setValue(0, 3, QStringLiteral("1.5"));
        // At the default 2 decimals, 1234567.891 rounds to "1234567,89", and the text "1.5" keeps
        // its dot.
        QCOMPARE(table.toHtml(), tableHtml({ { "1234,50", "1234567,89", "1234567", "1.5" } }));
    }

    void tableAttributesAndCallback()
    {
        ValueTable table(2, 2);
        table.setValue(0, 0, QStringLiteral("Name"));
        table.setValue(0, 1, QStringLiteral("<script>"));
        table.setValue(1, 0, QStringLiteral("ignored"));
        table.setValue(1, 1, 1.0);

        QVector<QPair<int, int>> visited;
        const QString red = QStringLiteral(" style=\"color:red\"");
        const QString html =
            table.toHtml(QStringLiteral(" border=\"1\" width=\"100%\""),
                         [&](int row, int column, QString *attributes, QVariant *value) {
                             visited.append({ row, column });
                             if (column == 1)
                                 *attributes = red;
                             if (row == 0 && column == 0)
                                 *value =
                                     ValueTable::markup(QStringLiteral("<b>") + value->toString()
                                                        + QStringLiteral("</b>"));
                             if (row == 1 && column == 0)
                                 *value = 0.126; // replaced values are formatted too
                         });
        const QVector<QPair<int, int>> order = { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } };
        QCOMPARE(visited, order);
        QCOMPARE(html,
                 QStringLiteral(
                     "<table border=\"1\" width=\"100%\">"
                     "<tr><td><b>Name</b></td><td style=\"color:red\">&lt;script&gt;</td></tr>"
                     "<tr><td>0.13</td><td style=\"color:red\">1.00</td></tr></table>"));
        // The table itself is unchanged by the callback.
        QCOMPARE(table.value(0, 0), QVariant(QStringLiteral("Name")));
    }

    // Markup cells still read as their text, so table exports that convert cells to text see it.
    void markupReadsAsText()
    {
        // markup() wraps the string so toHtml skips escaping, yet the QVariant still converts to
        // the plain string.
        const QVariant cell = ValueTable::markup(QStringLiteral("<i>x</i>"));
        QCOMPARE(cell.toString(), QStringLiteral("<i>x</i>"));
        QVERIFY(cell.canConvert<QString>());
    }

    // Whatever the data holds, the output stays well-formed markup (checked by xmllint).
    void outputIsWellFormed()
    {
        ValueTable table;
        const QStringList nasty = { QStringLiteral("<b>&"), QStringLiteral("</td></tr></table>"),
                                    QStringLiteral("a & b"), QStringLiteral("\"'<>"),
                                    QStringLiteral("&amp;") };
        // Each row holds one hostile string in column 0 and the double i × 1.5 in column 1, so
        // escaped text and formatted numbers sit side by side.
        for (int i = 0; i < nasty.size(); ++i) {
            table.setValue(i, 0, nasty.at(i));
            table.setValue(i, 1, i * 1.5);
        }
        table.setValue(0, 2, ValueTable::markup(QStringLiteral("<i>ok</i>")));

        QProcess xmllint;
        // "--noout" suppresses xmllint's echo of the document, and "-" makes it read from standard
        // input.
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), QStringLiteral("-") });
        // If xmllint is not installed, the test fails here with the process error string.
        QVERIFY2(xmllint.waitForStarted(30000), qPrintable(xmllint.errorString()));
        xmllint.write(table.toHtml(QStringLiteral(" border=\"1\"")).toUtf8());
        // Closing the write channel signals end of input, so that xmllint can finish parsing and
        // exit.
        xmllint.closeWriteChannel();
        QVERIFY(xmllint.waitForFinished(30000));
        // A parse error makes xmllint exit non-zero, and its stderr becomes the failure message.
        QVERIFY2(xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0,
                 xmllint.readAllStandardError().constData());
    }
};

int main(int argc, char *argv[])
{
    // A fixed English system locale, whatever the machine uses.
    SystemLocaleFixture::pin();
    QCoreApplication app(argc, argv);
    tst_ValueTable test;
    // argc and argv are passed on so that the usual Qt Test command-line options, such as choosing
    // single test functions, still apply.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_valuetable.moc"
