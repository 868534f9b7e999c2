// The small text editor's form on its own: what it builds and names, and the widget's slots it
// connects by name.

#include "ui_smalltexteditorform.h"

#include <QToolBar>
#include <QtTest>

namespace {

// Stands in for the editor widget: counts the calls of the slots the form connects by name.
class FormHost : public QWidget
{
    Q_OBJECT

public:
    // Each counter is raised by exactly one slot below, so after setupUi the test can tell which
    // by-name connections were made and how often each fired.
    int bold = 0;
    int font = 0;
    int cursorMoves = 0;
    int formats = 0;

private slots:
    // The on_<object name>_<signal> slot names are what setupUi's connectSlotsByName matches
    // against the form's objects. If an action or the text edit is renamed in the form, the link
    // breaks without an error, and connectsTheWidgetsSlots then fails.
    void on_actionBold_triggered() { ++bold; }
    void on_actionFont_triggered() { ++font; }
    void on_textEdit_cursorPositionChanged() { ++cursorMoves; }
    void on_textEdit_currentCharFormatChanged(const QTextCharFormat &) { ++formats; }
};

} // namespace

class TestSmallTextEditorForm : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheForm();
    void keepsAGivenObjectName();
    void connectsTheWidgetsSlots();
};

void TestSmallTextEditorForm::buildsTheForm()
{
    // FormHost is used instead of a plain QWidget so that the form's by-name connections have
    // slots to find.
    FormHost host;
    Ui::SmallTextEditorWidget form;
    form.setupUi(&host);
    QCOMPARE(host.objectName(), QStringLiteral("SmallTextEditorWidget"));
    QCOMPARE(host.size(), QSize(430, 273));
    QCOMPARE(host.windowTitle(), QStringLiteral("Small Editor Form"));

    // Each row holds the form's pointer to one action and the object name, text, icon resource and
    // checkability that action must have.
    const struct
    {
        QAction *action;
        const char *name;
        const char *text;
        const char *icon;
        bool checkable;
    } actions[] = {
        { form.actionBold, "actionBold", "Bold", "format-bold", true },
        { form.actionItalic, "actionItalic", "Italic", "format-italic", true },
        { form.actionAlign_left, "actionAlign_left", "Align left", "format-align-left", true },
        { form.actionAlign_center, "actionAlign_center", "Align center", "format-align-center",
          true },
        { form.actionAlign_right, "actionAlign_right", "Align right", "format-align-right", true },
        { form.actionFont_color, "actionFont_color", "Font color", "format-color-text", false },
        { form.actionBackground, "actionBackground", "Background", "format-color-fill", false },
        { form.actionFont, "actionFont", "Font", "format-font", false },
    };
    for (const auto &expected : actions) {
        QCOMPARE(expected.action->objectName(), QLatin1String(expected.name));
        QCOMPARE(expected.action->parent(), &host);
        QCOMPARE(expected.action->text(), QLatin1String(expected.text));
        QCOMPARE(expected.action->isCheckable(), expected.checkable);
        QVERIFY(!expected.action->isChecked());
        QVERIFY(expected.action->shortcut().isEmpty());
        // The resource file is checked apart from QAction::icon, and its name is printed on
        // failure, so a missing icon file is reported by name.
        QVERIFY2(QFile::exists(
                     QStringLiteral(":/images/icons/%1.svg").arg(QLatin1String(expected.icon))),
                 expected.icon);
        QVERIFY(!expected.action->icon().isNull());
    }
    QCOMPARE(form.actionFont->toolTip(), QStringLiteral("Select font"));

    // Only the text edit, frameless, filling the layout; the widget adds its own tool bar.
    QCOMPARE(form.verticalLayout->spacing(), 0);
    QCOMPARE(form.verticalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(form.verticalLayout->count(), 1);
    QCOMPARE(form.verticalLayout->itemAt(0)->widget(), form.textEdit);
    QCOMPARE(form.textEdit->frameShape(), QFrame::NoFrame);
    // The form itself holds no tool bar.
    QVERIFY(host.findChildren<QToolBar *>().isEmpty());
}

void TestSmallTextEditorForm::keepsAGivenObjectName()
{
    FormHost host;
    // A name set before setupUi must survive, so setupUi may only name a widget that has no name
    // yet.
    host.setObjectName(QStringLiteral("noteEditor"));
    Ui::SmallTextEditorWidget form;
    form.setupUi(&host);
    QCOMPARE(host.objectName(), QStringLiteral("noteEditor"));
}

void TestSmallTextEditorForm::connectsTheWidgetsSlots()
{
    FormHost host;
    Ui::SmallTextEditorWidget form;
    form.setupUi(&host);
    // actionItalic has no counting slot on FormHost. Triggering it must leave the bold and font
    // counts at exactly one each.
    form.actionBold->trigger();
    form.actionFont->trigger();
    form.actionItalic->trigger();
    QCOMPARE(host.bold, 1);
    QCOMPARE(host.font, 1);
    // Inserting text moves the cursor. The count is only checked to be positive, not exact.
    form.textEdit->insertPlainText(QStringLiteral("note"));
    QVERIFY(host.cursorMoves > 0);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    // Setting a new character format must reach the format counter through
    // currentCharFormatChanged.
    form.textEdit->setCurrentCharFormat(italic);
    QVERIFY(host.formats > 0);
}

QTEST_MAIN(TestSmallTextEditorForm)
#include "tst_smalltexteditorform.moc"
