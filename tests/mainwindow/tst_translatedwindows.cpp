// The main window, a full-scan result window and its report in each complete language show no
// English text of the program: every text that a window shows (labels, buttons, actions, tabs,
// titles, tool tips, table headers and cells, text views) is read, and one that is an English
// message of the program, or that reads as English, fails the test with the widget that shows it.
// The people and experiment data are the fixture's own and hold no English words. In Arabic the
// windows are laid out from right to left. Every text shown has a glyph for each of its characters
// in the font that draws it (the widget's font with the fallback fontconfig gives it): a language
// whose script no installed font holds would show boxes.

#include "mainwindowenv.h"
#include "mainwindowtools.h"
#include "walkpart.h"
#include "../widgets/fakedialogchooser.h"
#include "core/languageswitch.h"
#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "energy/energywindow.h"
#include "lists/expmodel.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "reports/energyfullreport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A shown text as a reader sees it: markup and mnemonics gone, white space folded.
QString plain(const QString &text)
{
    QString result = text;
    if (result.contains(QLatin1Char('<')))
        result = QTextDocumentFragment::fromHtml(result).toPlainText();
    result.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return result.simplified();
}

// The English messages of the program that the language's file translates into other words, in
// reading form.
QSet<QString> englishMessages(const QString &code)
{
    QFile file(QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/lang/lumivex_%1.ts").arg(code));
    QSet<QString> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = plain(xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")
                   || xml.name() == QLatin1String("numerusform")) {
            const QString translation = plain(xml.readElementText(
                QXmlStreamReader::IncludeChildElements));
            // Texts such as "Yin", "Vata" or "%1" read the same in the language.
            if (!translation.isEmpty() && translation != source
                && source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                messages.insert(source);
        }
    }
    return messages;
}

// Words that only English text holds, less those that the language writes too (Dutch "of" is "or",
// Hungarian "is" is "also").
QRegularExpression englishWords(const QString &code)
{
    static const QStringList words = { QStringLiteral("the"), QStringLiteral("and"),
        QStringLiteral("of"), QStringLiteral("with"), QStringLiteral("your"),
        QStringLiteral("Please"), QStringLiteral("is"), QStringLiteral("are"),
        QStringLiteral("from"), QStringLiteral("this"), QStringLiteral("that") };
    static const QHash<QString, QStringList> alsoTheLanguages = {
        { QStringLiteral("nl"), { QStringLiteral("of"), QStringLiteral("is") } },
        { QStringLiteral("hu"), { QStringLiteral("is") } }, // "also"
    };
    QStringList english = words;
    for (const QString &word : alsoTheLanguages.value(code))
        english.removeAll(word);
    // Word boundaries by Unicode letters, or "of" would be found in the Swedish "oförmåga".
    return QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(english.join(QLatin1Char('|'))),
                              QRegularExpression::UseUnicodePropertiesOption);
}

class TextCollector
{
public:
    TextCollector(const QSet<QString> &english, const QRegularExpression &englishWords)
        : m_english(english), m_englishWords(englishWords)
    { }

    // Everything the window shows now, in the widgets visible in it.
    void collect(QWidget *window)
    {
        check(window->windowTitle(), window, "window title");
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            check(widget->toolTip(), widget, "tool tip");
            if (auto *label = qobject_cast<QLabel *>(widget))
                check(label->text(), widget, "label");
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                check(button->text(), widget, "button");
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                check(group->title(), widget, "group title");
            else if (auto *line = qobject_cast<QLineEdit *>(widget))
                check(line->placeholderText(), widget, "placeholder");
            else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    check(combo->itemText(i), widget, "list entry");
            } else if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
                check(edit->toPlainText(), widget, "text view");
            } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    check(tabs->tabText(i), widget, "tab");
            } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
                collectModel(view);
            }
            if (auto *bar = qobject_cast<QToolBar *>(widget)) {
                for (QAction *action : bar->actions()) {
                    if (!action->isVisible())
                        continue;
                    check(action->text(), widget, "action");
                    check(action->toolTip(), widget, "action tip");
                }
            }
        }
    }

    // A report's text. Lines that are the fixed text of the report's template stand as the
    // template has them when the language keeps the base template (it has no variant of its own).
    void collectText(const QString &html, const QString &where)
    {
        for (const QString &line : reportLines(html)) {
            if (!m_templateLines.contains(line))
                checkText(line, where);
        }
    }

    void acceptTemplate(const QString &html)
    {
        const QStringList lines = reportLines(html);
        m_templateLines = QSet<QString>(lines.cbegin(), lines.cend());
    }

    QStringList leaks() const { return m_leaks; }
    QStringList boxes() const { return m_boxes; }

private:
    static QStringList reportLines(const QString &html)
    {
        QStringList lines;
        const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines.append(line.simplified());
        return lines;
    }

    void collectModel(QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column)
            check(model->headerData(column, Qt::Horizontal).toString(), view, "column title");
        for (int row = 0; row < qMin(model->rowCount(), 50); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                check(model->index(row, column).data().toString(), view, "cell");
        }
    }

    void check(const QString &text, const QObject *widget, const char *what)
    {
        const QString where = QStringLiteral("%1 of %2 (%3)")
                                  .arg(QLatin1String(what), widget->objectName(),
                                       QLatin1String(widget->metaObject()->className()));
        const QString shown = plain(text);
        checkText(shown, where);
        if (const auto *shownIn = qobject_cast<const QWidget *>(widget))
            checkGlyphs(shown, shownIn->font(), where);
    }

    // Every character of the text has a glyph in the font that draws it: the widget's font, or
    // the one the font's fallback picks for the character's script. A character that no font
    // holds is drawn as a box (glyph 0).
    void checkGlyphs(const QString &text, const QFont &font, const QString &where)
    {
        if (text.isEmpty())
            return;
        QTextLayout layout(text, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) { }
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QStringList families;
        for (const QGlyphRun &run : runs) {
            const QVector<quint32> glyphs = run.glyphIndexes();
            if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend())
                families.append(run.rawFont().familyName());
        }
        if (families.isEmpty())
            return;
        QString missing;
        for (uint character : text.toUcs4()) {
            if (QChar::isPrint(character) && !QChar::isSpace(character)
                && !std::any_of(runs.cbegin(), runs.cend(),
                                [character](const QGlyphRun &run) {
                                    return run.rawFont().supportsCharacter(character);
                                })
                && missing.size() < 12)
                missing += QString::fromUcs4(&character, 1);
        }
        const QString box = QStringLiteral("%1: \"%2\" drawn as boxes in %3 (no glyph for \"%4\")")
                                .arg(where, text.left(60), families.join(QStringLiteral(", ")),
                                     missing);
        if (!m_boxes.contains(box))
            m_boxes.append(box);
    }

    void checkText(const QString &text, const QString &where)
    {
        if (text.isEmpty())
            return;
        QString found;
        if (m_english.contains(text)) {
            found = text;
        } else if (text.contains(m_englishWords)) {
            found = m_englishWords.match(text).captured(0);
        } else {
            for (const QString &message : m_english) {
                // A longer English message inside the text, at word boundaries.
                if (message.size() >= 12 && message.contains(QLatin1Char(' '))
                    && text.contains(message)) {
                    found = message;
                    break;
                }
            }
        }
        if (!found.isEmpty()) {
            const QString leak = QStringLiteral("%1: \"%2\" (English: \"%3\")")
                                     .arg(where, text.left(120), found.left(60));
            if (!m_leaks.contains(leak))
                m_leaks.append(leak);
        }
    }

    QSet<QString> m_english;
    QSet<QString> m_templateLines;
    QRegularExpression m_englishWords;
    QStringList m_leaks;
    QStringList m_boxes;
};

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

    // One service for every language: its demo experiments are calculated once.
    std::unique_ptr<LocalService> m_service;

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }

    void cleanupTestCase() { m_service.reset(); }

    // A start in Arabic with either theme stored draws the arrow of a full scan's tab strip too
    // narrow for its tabs, and the main window's tool bar arrows, pointing along the reading
    // direction: the picture of a right-to-left bar, not the other one.
    void directionArrowsAtAStartInArabic_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light stored") << false;
        QTest::newRow("dark stored") << true;
    }
    void directionArrowsAtAStartInArabic()
    {
        QFETCH(bool, dark);
        MainWindowEnv env;
        QVERIFY(env.start(
            QString(), QStringLiteral("ar"), m_service.get(),
            { { QStringLiteral("theme/auto"), false }, { QStringLiteral("theme/dark"), dark } }));
        QCOMPARE(ThemeManager::instance()->isDark(), dark);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(MainWindowEnv::logIn());
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTemporaryDir folder;
            std::unique_ptr<SingleExperimentWindow> scan(openFullScanFile(window, folder));
            QVERIFY(scan);
            scan->resize(420, 500);
            QVERIFY(QTest::qWaitForWindowExposed(scan.get()));
            auto *strip = scan->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
            QVERIFY(strip);
            auto *stripArrow = strip->findChild<QToolButton *>(
                QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
            QVERIFY(stripArrow);
            QTRY_VERIFY(stripArrow->isVisible());
            const auto alpha = [](const QPixmap &pixmap) {
                return pixmap.toImage().convertToFormat(QImage::Format_Alpha8);
            };
            const QSize size = stripArrow->iconSize();
            const QImage leftToRight =
                alpha(QIcon(QStringLiteral(":/images/icons/chevron-right.svg")).pixmap(size));
            const QImage rightToLeft =
                alpha(QIcon(QStringLiteral(":/images/icons/rtl/chevron-right.svg")).pixmap(size));
            QVERIFY(!rightToLeft.isNull());
            QVERIFY(leftToRight != rightToLeft);
            QList<QToolButton *> arrows { stripArrow };
            for (QToolButton *button :
                 window.findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
                arrows.append(button);
            for (QToolButton *button : qAsConst(arrows)) {
                QCOMPARE(button->layoutDirection(), Qt::RightToLeft);
                QVERIFY2(alpha(button->icon().pixmap(size)) == rightToLeft,
                         qPrintable(button->parentWidget()->objectName()));
            }
        }
        env.stop();
    }

    void windowsShowNoEnglish_data()
    {
        QTest::addColumn<QString>("code");
        const QList<QPair<const char *, const char *>> languages {
            { "German", "de" },
            { "Russian", "ru" },
            { "Arabic, right to left", "ar" },
            { "Simplified Chinese", "cn" },
            { "Traditional Chinese", "tw" },
            { "Japanese", "jp" },
            { "Korean", "ko" },
            { "French", "fr" },
            { "Dutch", "nl" },
            { "Swedish", "se" },
            { "Czech", "cs" },
            { "Spanish", "es" },
            { "Portuguese", "pt" },
            { "Italian", "it" },
            { "Romanian", "ro" },
            { "Hungarian", "hu" },
            { "Greek", "el" },
            { "Slovenian", "sl" },
            { "Serbian, Cyrillic", "sr" },
            { "Bosnian, Latin", "bs" },
        };
        const WalkPart::Part part = WalkPart::current();
        for (int i = 0; i < languages.size(); ++i)
            if (part.holds(i))
                QTest::newRow(languages.at(i).first) << QString::fromLatin1(languages.at(i).second);
    }

    void windowsShowNoEnglish()
    {
        QFETCH(QString, code);
        MainWindowEnv env;
        QVERIFY(env.start(QString(), code, m_service.get()));
        QCOMPARE(LanguageSwitch::instance()->currentLanguageLocale(), code);
        const bool rightToLeft = code == QLatin1String("ar");
        QCOMPARE(QGuiApplication::layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QVERIFY(MainWindowEnv::logIn());
        FakeDialogChooser chooser;
        TextCollector texts(englishMessages(code), englishWords(code));

        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.layoutDirection(), QGuiApplication::layoutDirection());
            // The cards and the experiments of the chosen card have come.
            QTRY_VERIFY_WITH_TIMEOUT(window.expListWidget()->model()->rowCount() > 0, 60000);
            texts.collect(&window);
        }

        QTemporaryDir dir;
        MainWindow window;
        auto *opened = openFullScanFile(window, dir);
        QVERIFY(opened);
        const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QCOMPARE(opened->layoutDirection(), QGuiApplication::layoutDirection());
        auto *energy = qobject_cast<EnergyWindow *>(opened->host()->currentWindow());
        QVERIFY(energy);
        // Every tab of the result window in turn.
        forEachTab(energy->toolBar(), [&] { texts.collect(opened); });

        DataFile *data = opened->host()->dataFile();
        EnergyFullReport report(false, true, true, true, true);
        report.setDataFile(data);
        QStringList keys;
        for (const ReportModule &module : report.modules())
            keys.append(module.key);
        report.setModules(keys);
        // A language without a variant of the full report's template (Korean) shows the base
        // template's fixed texts; what the program writes into the report is still checked.
        const QString templateName = QStringLiteral("energy_full.html");
        if (QCoreApplication::translate("Report names", "energy_full.html") == templateName) {
            QFile base(QStringLiteral(":/reports/reports/") + templateName);
            QVERIFY(base.open(QIODevice::ReadOnly));
            texts.acceptTemplate(QString::fromUtf8(base.readAll()));
        }
        texts.collectText(report.content(), QStringLiteral("report"));

        QVERIFY2(texts.leaks().isEmpty(), qPrintable(texts.leaks().join(QLatin1Char('\n'))));
        QVERIFY2(texts.boxes().isEmpty(), qPrintable(texts.boxes().join(QLatin1Char('\n'))));
        env.stop();
    }
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
