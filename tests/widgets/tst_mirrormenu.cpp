/*
 * Tests MirrorMenu in three ways. The static withMnemonic is run against a table of texts and
 * already taken letters. A menu's entries are checked against the QActions they mirror. Mnemonics
 * are assigned across a menu bar's titles. Each case builds its own actions or bar, so nothing
 * carries over between cases.
 */
#include "widgets/mirrormenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QtTest>

class TestMirrorMenu : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a text, the lowercase letters already taken, the text withMnemonic should
    // return and the taken letters afterwards. The rows encode an order of choice: the text's own
    // & letter if free, then the first letter, then the start of a later word, then any free
    // letter. "&&" is a literal ampersand, and nothing is added when no letter is free.
    void mnemonic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("usedAfter");
        QTest::newRow("first letter") << "Settings..." << "" << "&Settings..." << "s";
        QTest::newRow("next word's start") << "Save debug information..." << "s"
                                           << "Save &debug information..." << "sd";
        QTest::newRow("any free letter") << "Scan" << "s" << "S&can" << "sc";
        QTest::newRow("the text's own mnemonic") << "Ans&icht" << "" << "Ans&icht" << "i";
        QTest::newRow("own mnemonic taken") << "&Datei" << "d" << "D&atei" << "da";
        // The "o" of "Log" is free too, yet the start of "out" wins, so word starts are tried
        // before letters inside a word.
        QTest::newRow("case does not matter") << "Log out" << "l" << "Log &out" << "lo";
        QTest::newRow("a letter beyond Latin") << "Учётная запись" << "" << "&Учётная запись"
                                               << "у";
        QTest::newRow("a literal ampersand stays") << "Body && Mind" << "b"
                                                   << "Body && &Mind" << "bm";
        // Digits are candidates like letters, and each picked character is appended to the end of
        // the used string.
        QTest::newRow("digits count") << "3D" << "d" << "&3D" << "d3";
        QTest::newRow("no letter free") << "Ab" << "ab" << "Ab" << "ab";
    }
    void mnemonic()
    {
        QFETCH(QString, text);
        QFETCH(QString, used);
        QFETCH(QString, expected);
        // withMnemonic updates used in place, which QTEST then compares with the usedAfter column.
        QCOMPARE(MirrorMenu::withMnemonic(text, used), expected);
        QTEST(used, "usedAfter");
    }

    // The entries follow their actions and trigger them; mnemonics stay unique as texts and
    // visibility change.
    void entriesFollowTheirActions()
    {
        QWidget window;
        QAction scan(QStringLiteral("Scan"), &window);
        QAction settings(QStringLiteral("Settings"), &window);
        QAction page(QStringLiteral("Database"), &window);
        QAction other(QStringLiteral("Recent"), &window);
        // A QActionGroup is exclusive by default, so page and other behave as a pair of radio
        // choices.
        QActionGroup pages(&window);
        for (QAction *each : { &page, &other }) {
            each->setCheckable(true);
            pages.addAction(each);
        }
        page.setChecked(true);
        settings.setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
        // Mnemonics are handed out in the order the mirrors are added, so Settings gets e because
        // Scan already holds s.
        MirrorMenu menu(QStringLiteral("Menu"));
        QAction *scanEntry = menu.addMirror(&scan);
        QAction *settingsEntry = menu.addMirror(&settings);
        QAction *pageEntry = menu.addMirror(&page);
        QAction *otherEntry = menu.addMirror(&other);
        QCOMPARE(MirrorMenu::sourceOf(scanEntry), &scan);
        QCOMPARE(scanEntry->text(), QStringLiteral("&Scan"));
        // The shortcut follows a tab in its native text, the part QMenu shows in its shortcut
        // column.
        QCOMPARE(settingsEntry->text(),
                 QStringLiteral("S&ettings\t")
                     + settings.shortcut().toString(QKeySequence::NativeText));
        // The key stays with the action: the entry only shows it.
        QVERIFY(settingsEntry->shortcut().isEmpty());

        // A text the account supplies later, and a hidden entry, give the mnemonics out anew.
        scan.setText(QStringLiteral("Eye Scan"));
        // Scan now takes e, and Settings, having lost e, falls back to s. A text change reassigns
        // every entry's mnemonic, not only the changed one's.
        QCOMPARE(scanEntry->text(), QStringLiteral("&Eye Scan"));
        QCOMPARE(settingsEntry->text().section(QLatin1Char('\t'), 0, 0),
                 QStringLiteral("&Settings"));
        // Visibility and the enabled state both pass from the action to its entry.
        scan.setVisible(false);
        scan.setEnabled(false);
        QVERIFY(!scanEntry->isVisible());
        QVERIFY(!scanEntry->isEnabled());

        // Triggering an entry triggers its action; an exclusive page stays shown as it is.
        QSignalSpy triggered(&other, &QAction::triggered);
        otherEntry->trigger();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(other.isChecked());
        QVERIFY(otherEntry->isChecked());
        QVERIFY(!pageEntry->isChecked());
        // In an exclusive group, triggering the checked action again keeps it checked, and the
        // entry still mirrors that.
        otherEntry->trigger();
        QVERIFY(other.isChecked());
        QVERIFY(otherEntry->isChecked());
    }

    // &File keeps f. The f of &Favourites is then taken, so it moves to a, its next free letter.
    // Help gets its first letter h.
    void menuBarTitlesGetUniqueMnemonics()
    {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&File"));
        bar.addMenu(QStringLiteral("&Favourites"));
        bar.addMenu(QStringLiteral("Help"));
        MirrorMenu::assignMnemonics(&bar);
        QStringList titles;
        for (const QAction *each : bar.actions())
            titles << each->text();
        QCOMPARE(titles, (QStringList { "&File", "F&avourites", "&Help" }));
    }
};

QTEST_MAIN(TestMirrorMenu)
#include "tst_mirrormenu.moc"
