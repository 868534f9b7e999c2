// The style sheet editor and the key that opens it anywhere in the program.

#include "reports/ui/editstyleform.h"
#include "reports/ui/styledebug.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Collects the visible EditStyleForm windows among the top-level widgets. Their count tells how
// many editors the key presses have opened.
QList<EditStyleForm *> openEditors()
{
    QList<EditStyleForm *> editors;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<EditStyleForm *>(top))
            if (editor->isVisible())
                editors.append(editor);
    return editors;
}

} // namespace

class TestStyleDebug : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void keyOpensAnEditorWhateverTheModifiers();
    void editorAppliesTheText();
};

void TestStyleDebug::cleanup()
{
    // Deleting leftover editors and clearing the application style sheet after each test keeps the
    // next test's counts and styles unaffected.
    qDeleteAll(openEditors());
    qApp->setStyleSheet(QString());
}

void TestStyleDebug::keyOpensAnEditorWhateverTheModifiers()
{
    QLineEdit line;
    line.show();
    QTest::keyClick(&line, Qt::Key_F5);
    // Before StyleDebug::install, F5 opens nothing.
    QVERIFY(openEditors().isEmpty());

    // The test owns the returned filter and deletes it at the end. Until then every F5 opens one
    // more editor, with or without Shift or Control, which is why the count goes from 1 to 3.
    StyleDebug *filter = StyleDebug::install(QKeySequence(Qt::Key_F5));
    QTest::keyClick(&line, Qt::Key_F5);
    QCOMPARE(openEditors().size(), 1);
    QTest::keyClick(&line, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(&line, Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(openEditors().size(), 3);
    // Other keys reach the widget as before.
    QTest::keyClicks(&line, QStringLiteral("ab"));
    // The filter must let other keys through, so typed letters still reach the line edit.
    QCOMPARE(line.text(), QStringLiteral("ab"));
    QCOMPARE(openEditors().size(), 3);
    delete filter;
}

void TestStyleDebug::editorAppliesTheText()
{
    qApp->setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
    auto *editor = new EditStyleForm;
    editor->show();
    QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Style Form"));
    QCOMPARE(editor->size(), QSize(600, 400));
    auto *text = editor->findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"));
    // A new editor starts with the application's current style sheet.
    QCOMPARE(text->toPlainText(), QStringLiteral("QPushButton { color: red; }"));
    const QFontMetrics metrics(text->font());
    // Narrow and wide letters of equal width show that the editor uses a fixed-pitch font.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
             metrics.horizontalAdvance(QStringLiteral("MMMM")));

    auto *apply = editor->findChild<QPushButton *>(QStringLiteral("ApplyButton"));
    text->setPlainText(QStringLiteral("QLineEdit { color: blue; }"));
    apply->click();
    // Apply puts the editor's text into the application style sheet.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLineEdit { color: blue; }"));
    QVERIFY(apply->isEnabled());
    // Applying empty text clears the sheet, and the button stays enabled so it can be applied
    // again.
    text->clear();
    apply->click();
    QVERIFY(qApp->styleSheet().isEmpty());
}

QTEST_MAIN(TestStyleDebug)
#include "tst_styledebug.moc"
