/*
 * Widget tests for EditOfflineExpDialog, which loads the finger images of a saved offline
 * experiment into a grid of finger panels, lets each panel be edited in EditImageWindow, and
 * writes the edited set back to the file. Each test saves a DataFile built from FingerImageSet
 * strings of synthetic glows, reloads it, and hands it to setDataFile before editing panels
 * through editClicked. answerEditor replaces the dialog runner from scanuihelpers: it works the
 * editor's widgets directly and returns accepted or rejected with no modal loop, and cleanup
 * resets it after every test. The checks cover which experiment types are accepted, the grid
 * layout, the ellipse stored after an edit, and the saved file.
 */
#include "analysis/ellipse.h"
#include "core/fileutils.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/fingerimageset.h"
#include "scan/ui/editimagewindow.h"
#include "scan/ui/editofflineexpdialog.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/imageareawidget.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"

#include <QGridLayout>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The entry separator of the offline string, used to build a single entry by hand.
const QString EntrySplitter = QStringLiteral("!expdatasplitter!");

// A finger glow: a square growing brighter to the right, whose place depends on the seed, on a
// black background.
QImage glowPicture(int seed)
{
    // The square covers rows 10 to 29 and columns 10 + seed to 29 + seed. For seed 0, values rise
    // from 40 at x 10 to 40 + 8 * 19 = 192 at x 29, and the seed is added to every value so the
    // pictures of different entries differ.
    QImage image(64, 48, QImage::Format_Grayscale8);
    image.fill(0);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10 + seed; x < 30 + seed; ++x)
            image.scanLine(y)[x] = uchar(40 + 8 * (x - 10 - seed) + seed);
    }
    return image;
}

QString offlineString(const QList<int> &fingers)
{
    FingerImageSet set;
    Ellipse ellipse;
    // Entry k gets finger id fingers[k], an ellipse centred at (20 + k, 20) with axes 10, the glow
    // of seed k, and a device text naming k, so every entry can be told apart after a save.
    for (int k = 0; k < fingers.size(); ++k) {
        ellipse.set(20 + k, 20, 10, 10, Ellipse::upright);
        set.setFinger(k, fingers.at(k), &ellipse, glowPicture(k),
                      QStringLiteral("device{type=Emulator|k=%1}").arg(k));
    }
    return set.toString();
}

QList<int> fullScanFingers()
{
    return { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
}

// A saved offline experiment of the type, loaded back as the offline list would.
std::unique_ptr<DataFile> offlineFile(const QString &path, int type, const QString &images)
{
    {
        DataFile file;
        file.setFileName(path);
        file.setExpType(ExperimentTypes::Type(type));
        file.setOfflineDataString(images);
        if (!file.saveFile())
            return nullptr;
    }
    auto loaded = std::make_unique<DataFile>();
    if (!loaded->load(path))
        return nullptr;
    return loaded;
}

QToolButton *saveButton(const EditOfflineExpDialog &dialog)
{
    return dialog.findChild<QToolButton *>(QStringLiteral("SaveButton"));
}

// Answers the image editor: does what the user would, then saves or closes.
void answerEditor(const std::function<void(EditImageWindow *)> &edit, bool accept)
{
    // Any dialog other than the image editor is rejected untouched. exec is not called on the
    // editor, so its result is simply the value returned here after the edit.
    setDialogRunner([edit, accept](QDialog *dialog) {
        auto *editor = qobject_cast<EditImageWindow *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        edit(editor);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
}

// Paints the whole picture black with the largest brush, stroke by stroke.
void eraseAll(EditImageWindow *editor)
{
    ImageAreaWidget *area = editor->imageArea();
    area->setPaintColor(Qt::black);
    area->setBrushSize(40);
    // Strokes are spaced 20 picture pixels apart, half the brush size of 40, converted to widget
    // pixels by the zoom; qMax keeps the step at 1 or more so the loop always advances.
    const int step = qMax(1, int(20 * area->zoom()));
    // Each stroke runs from the left edge to the right edge of the area at height y, down to and
    // including the bottom edge.
    for (int y = 0; y <= area->height(); y += step) {
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(0, y));
        QMouseEvent move(QEvent::MouseMove, QPoint(area->width(), y), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width(), y));
    }
}

} // namespace

class TestEditOfflineExpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The application directory is pointed at the temporary directory for the whole run, and
        // cleanupTestCase clears it again.
        setAppDirPathOverride(m_dir.path());
        setScreenHeightSource([](QWidget *) { return 700; });
    }
    void cleanupTestCase() { setAppDirPathOverride(QString()); }
    // Resetting the runner keeps one test's answer from reaching the next.
    void cleanup() { setDialogRunner({}); }

    void gridFollowsTheExperimentType()
    {
        const QString path = m_dir.filePath(QStringLiteral("full.lvd"));
        auto full = offlineFile(path, ExperimentTypes::FULL_SCAN, offlineString(fullScanFingers()));
        QVERIFY(full);
        EditOfflineExpDialog dialog;
        // Save is disabled before any file has been given.
        QVERIFY(!saveButton(dialog)->isEnabled());
        QVERIFY(dialog.setDataFile(full.get()));
        // A full scan gives ten panels in two rows, each showing an image and an edit button.
        QCOMPARE(dialog.grid()->panelCount(), 10);
        QCOMPARE(dialog.grid()->gridLayout()->rowCount(), 2);
        for (FingerPanel *panel : dialog.grid()->panels()) {
            QVERIFY(!panel->isEmpty());
            QVERIFY(panel->isEditButtonVisible());
        }

        auto stress = offlineFile(m_dir.filePath(QStringLiteral("stress.lvd")),
                                  ExperimentTypes::STRESSTEST_SCAN, offlineString({ 8, 3 }));
        // Giving another file replaces the grid: the stress test has two panels, and the finger id
        // 8 of its first entry is shown as FINGER_4L.
        QVERIFY(dialog.setDataFile(stress.get()));
        QCOMPARE(dialog.grid()->panelCount(), 2);
        QCOMPARE(dialog.grid()->panel(0)->finger(), FingerType::FINGER_4L);
        QCOMPARE(dialog.findChildren<FingersGridWidget *>().size(), 1); // the old grid is gone
    }

    void oneFingerSeriesScrollsInQuarterPanels()
    {
        auto file =
            offlineFile(m_dir.filePath(QStringLiteral("one.lvd")), ExperimentTypes::ONEFINGER_SCAN,
                        offlineString({ 2, 2, 2, 2, 2, 2, 2 }));
        QVERIFY(file);
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(file.get()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QScrollArea *scroll = dialog.grid()->scrollArea();
        QVERIFY(scroll);
        // Seven images of one finger stay in a single row inside a scroll area.
        QCOMPARE(dialog.grid()->panelCount(), 7);
        QCOMPARE(dialog.grid()->gridLayout()->rowCount(), 1);
        const int quarter = scroll->viewport()->width() / 4;
        // QTRY_VERIFY waits for the layout to settle after showing; each panel must be about a
        // quarter of the viewport wide, within 4 pixels.
        QTRY_VERIFY(qAbs(dialog.grid()->panel(6)->width() - quarter) <= 4);
    }

    void otherTypesCannotBeEdited_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("calibration") << int(ExperimentTypes::CALIBRATION_SCAN);
        QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN);
    }
    void otherTypesCannotBeEdited()
    {
        QFETCH(int, type);
        const QString path = m_dir.filePath(QStringLiteral("other.lvd"));
        auto file = offlineFile(path, type, offlineString({ 0, 1 }));
        QVERIFY(file);
        EditOfflineExpDialog dialog;
        // Calibration and environment experiments are refused with no grid, and saveChanges then
        // fails without changing a byte of the file.
        QVERIFY(!dialog.setDataFile(file.get()));
        QVERIFY(!dialog.grid());
        const QByteArray before = readFileBytes(path);
        QVERIFY(!dialog.saveChanges(file.get()));
        QCOMPARE(readFileBytes(path), before);
    }

    void unreadableImagesAreRefused()
    {
        // The single hand-built entry carries no image that can be read, so setDataFile fails.
        auto file = offlineFile(m_dir.filePath(QStringLiteral("broken.lvd")),
                                ExperimentTypes::STRESSTEST_SCAN,
                                EntrySplitter + QStringLiteral("8!expdatasplitter_int!1"));
        QVERIFY(file);
        EditOfflineExpDialog dialog;
        QVERIFY(!dialog.setDataFile(file.get()));
    }

    void erasingAllGlowStoresTheMiddle()
    {
        auto file = offlineFile(m_dir.filePath(QStringLiteral("erase.lvd")),
                                ExperimentTypes::STRESSTEST_SCAN, offlineString({ 8, 3 }));
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(file.get()));
        // Panel 1 holds finger id 3 with the glow of seed 1.
        FingerPanel *panel = dialog.grid()->panel(1);
        answerEditor(eraseAll, true);
        panel->editClicked();
        // The panel shows the edited picture at its stored 64 x 48 size, with every pixel black.
        const QImage shown = panel->image();
        QCOMPARE(shown.size(), QSize(64, 48));
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixelIndex(x, y), 0);
        }
        // With no glow left, the stored ellipse sits in the middle of the 64 x 48 picture, at (32,
        // 24), with both axes 0.
        Ellipse stored;
        QVERIFY(dialog.grid()->imageSet().ellipse(FingersGridWidget::panelIndex(panel), &stored));
        QCOMPARE(stored.cx(), 32.0);
        QCOMPARE(stored.cy(), 24.0);
        QCOMPARE(stored.axisA(), 0.0);
        QCOMPARE(stored.axisB(), 0.0);
        // An accepted edit enables saving.
        QVERIFY(saveButton(dialog)->isEnabled());
    }

    void editedGlowGivesItsCentre()
    {
        auto file = offlineFile(m_dir.filePath(QStringLiteral("centre.lvd")),
                                ExperimentTypes::STRESSTEST_SCAN, offlineString({ 8, 3 }));
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(file.get()));
        // Panel 0 has the glow of seed 0, spanning columns and rows 10 to 29.
        FingerPanel *panel = dialog.grid()->panel(0);
        // The editor offers no ellipse for a stored finger; its glow is cut to the left half.
        answerEditor(
            [](EditImageWindow *editor) {
                QVERIFY(!editor->findChild<QToolButton *>(QStringLiteral("EditEllipseButton"))
                             ->isVisibleTo(editor));
                ImageAreaWidget *area = editor->imageArea();
                area->setPaintColor(Qt::black);
                area->setBrushSize(20);
                // Picture coordinates are multiplied by the zoom to get widget positions.
                const double z = area->zoom();
                for (int y : { 10, 20, 30 }) {
                    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(int(30 * z), int(y * z)));
                    QMouseEvent move(QEvent::MouseMove, QPoint(int(60 * z), int(y * z)),
                                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(area, &move);
                    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(int(60 * z), int(y * z)));
                }
            },
            true);
        panel->editClicked();
        Ellipse stored;
        QVERIFY(dialog.grid()->imageSet().ellipse(0, &stored));
        // Black strokes from picture x 30 to 60 at y 10, 20 and 30 darken the glow's right side,
        // so its centre must fall between x 10 and 20 and lie close to y 19.5, the middle of rows
        // 10 to 29.
        QVERIFY2(stored.cx() > 10 && stored.cx() < 20, qPrintable(QString::number(stored.cx())));
        QVERIFY2(qAbs(stored.cy() - 19.5) < 1.0, qPrintable(QString::number(stored.cy())));
    }

    void cancelledEditChangesNothing()
    {
        auto file = offlineFile(m_dir.filePath(QStringLiteral("cancel.lvd")),
                                ExperimentTypes::STRESSTEST_SCAN, offlineString({ 8, 3 }));
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(file.get()));
        // The string and the shown image are taken before the rejected edit and compared after it.
        const QString before = dialog.grid()->imagesToString();
        const QImage shown = dialog.grid()->panel(0)->image();
        answerEditor(eraseAll, false);
        dialog.grid()->panel(0)->editClicked();
        QCOMPARE(dialog.grid()->panel(0)->image(), shown);
        QCOMPARE(dialog.grid()->imagesToString(), before);
        QVERIFY(!saveButton(dialog)->isEnabled());
    }

    void savingRewritesEveryFingerAndKeepsDeviceTexts()
    {
        const QString path = m_dir.filePath(QStringLiteral("save.lvd"));
        // The original string is kept so that each reloaded finger can be compared with what was
        // saved first.
        const QString original = offlineString(fullScanFingers());
        auto file = offlineFile(path, ExperimentTypes::FULL_SCAN, original);
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(file.get()));
        answerEditor(eraseAll, true);
        // Only panel 3 is erased; the other nine entries must come back unchanged.
        dialog.grid()->panel(3)->editClicked();
        QVERIFY(dialog.saveChanges(file.get()));

        QProcess xmllint;
        // xmllint --noout exits with 0 only for well-formed XML, so this checks the saved file's
        // structure outside DataFile; xmllint must be installed.
        xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
        QVERIFY(xmllint.waitForFinished(30000));
        QCOMPARE(xmllint.exitCode(), 0);

        DataFile reloaded;
        QVERIFY(reloaded.load(path));
        QVERIFY(reloaded.isOffline());
        QCOMPARE(int(reloaded.expType()), int(ExperimentTypes::FULL_SCAN));
        FingerImageSet before;
        FingerImageSet after;
        QVERIFY(before.fromString(original));
        QVERIFY(after.fromString(reloaded.offlineDataString()));
        QCOMPARE(after.count(), 10);
        // Finger ids, order and device texts survive the save for every entry.
        for (int k = 0; k < 10; ++k) {
            int finger = -1;
            Ellipse ellipse;
            QImage image;
            QString text;
            QVERIFY(after.get(k, finger, &ellipse, image, text));
            QCOMPARE(finger, k);
            QCOMPARE(text, QStringLiteral("device{type=Emulator|k=%1}").arg(k));
            QImage old;
            QVERIFY(before.loadImage(k, old));
            if (k == 3) {
                QCOMPARE(ellipse.axisA(), 0.0);
                // Images are compared in one format so that only pixel values count, not the
                // format each was saved in.
                QVERIFY(image.convertToFormat(QImage::Format_Grayscale8)
                        != old.convertToFormat(QImage::Format_Grayscale8));
            } else {
                QCOMPARE(ellipse.cx(), 20.0 + k);
                QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8),
                         old.convertToFormat(QImage::Format_Grayscale8));
            }
        }
    }

    void failedSaveIsReported()
    {
        auto file = offlineFile(m_dir.filePath(QStringLiteral("nowhere.lvd")),
                                ExperimentTypes::STRESSTEST_SCAN, offlineString({ 8, 3 }));
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.setDataFile(file.get()));
        answerEditor(eraseAll, true);
        // An accepted edit comes first so the dialog has a change to write when saving is tried.
        dialog.grid()->panel(0)->editClicked();
        // A folder that cannot be written, whoever runs the test: its place is taken by a file.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QVERIFY(writeFileBytes(blocker, "x"));
        file->setFileName(blocker + QStringLiteral("/nowhere.lvd"));
        QVERIFY(!dialog.saveChanges(file.get()));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestEditOfflineExpDialog)
#include "tst_editofflineexpdialog.moc"
