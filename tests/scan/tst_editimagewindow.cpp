/*
 * Widget tests for EditImageWindow. Each test sets a fixed grey picture, with or without a fitted
 * ellipse, then drives the paint area, the ellipse editor and the named tool buttons as a user
 * would. It checks which buttons are visible or enabled, the window title, the zoom and the brush
 * size kept in the config. The screen height and the dialog runner are replaced through
 * scanuihelpers so zoom and modal execution do not depend on the machine, and the tests that
 * change them set them back.
 */
#include "analysis/ellipse.h"
#include "core/appconfig.h"
#include "scan/ui/editimagewindow.h"
#include "scan/ui/ellipsepositionwidget.h"
#include "scan/ui/imageareawidget.h"
#include "scan/ui/scanuihelpers.h"
#include "web/userdata.h"

#include <QJsonObject>
#include <QProcess>
#include <QSpinBox>
#include <QUndoStack>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

QImage picture()
{
    QImage image(370, 285, QImage::Format_Grayscale8);
    image.fill(40);
    return image;
}

// One static ellipse is reset on every call, so each caller gets the same pointer with centre
// (180, 140) and axes 60 and 50, whatever an earlier test did to it.
Ellipse *fitted()
{
    static Ellipse ellipse;
    ellipse.set(180, 140, 60, 50, Ellipse::upright);
    return &ellipse;
}

QToolButton *button(const EditImageWindow &window, const char *name)
{
    return window.findChild<QToolButton *>(QLatin1String(name));
}

// A single click at widget point (20, 20) counts as a stroke, which is enough to enable saving and
// to put an entry on the undo stack.
void paintStroke(EditImageWindow &window)
{
    ImageAreaWidget *area = window.imageArea();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(20, 20));
}

// Drags the ellipse's centre handle by (dx, dy) picture pixels.
void moveEllipse(EditImageWindow &window, int dx, int dy)
{
    // Handle positions and offsets are in picture pixels, so they are multiplied by the editor's
    // scale to get widget positions; at scale 2, a 20 pixel move becomes 40 widget pixels.
    EllipsePositionWidget *editor = window.ellipseEditor();
    const double zoom = editor->scale();
    const QPointF centre = editor->handle(4) * zoom;
    QTest::mousePress(editor, Qt::LeftButton, {}, centre.toPoint());
    // The move event is built by hand so that it carries the held left button the drag needs.
    QMouseEvent event(QEvent::MouseMove, (centre + QPointF(dx, dy) * zoom).toPoint(), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &event);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, (centre + QPointF(dx, dy) * zoom).toPoint());
}

// Wraps the scan options into the functions object that readFunctions expects; an empty object
// stands for an account with no scan options.
void setFunctions(const QJsonObject &scan)
{
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "scan", scan } } } });
}

} // namespace

class TestEditImageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Zoom is taken from this height; as the zoom rows show, 700 gives a zoom of 2.
        setScreenHeightSource([](QWidget *) { return 700; });
    }

    void init()
    {
        // Every test reloads the same config file and clears the scan options, so an account
        // option set in one test does not reach the next.
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        setFunctions(QJsonObject());
    }

    // Without an ellipse, neither ellipse button is shown. With one, the edit button is shown but
    // reset stays disabled until editing starts.
    void nullEllipseHidesEllipseButtons()
    {
        EditImageWindow window;
        window.setImage(picture(), Ellipse());
        window.show();
        QVERIFY(!button(window, "EditEllipseButton")->isVisible());
        QVERIFY(!button(window, "ResetEllipseButton")->isVisible());
        EditImageWindow withEllipse;
        withEllipse.setImage(picture(), *fitted());
        withEllipse.show();
        QVERIFY(button(withEllipse, "EditEllipseButton")->isVisible());
        QVERIFY(!button(withEllipse, "ResetEllipseButton")->isEnabled());
    }

    void saveFollowsStrokesAndMoves()
    {
        EditImageWindow window;
        window.setImage(picture(), *fitted());
        QToolButton *save = button(window, "SaveAndCloseButton");
        QVERIFY(!save->isEnabled());
        QVERIFY(!window.ellipseChanged());
        paintStroke(window);
        QVERIFY(save->isEnabled());
        window.imageArea()->undoStack()->undo();
        QVERIFY(save->isEnabled()); // undoing every stroke keeps the picture modified

        EditImageWindow moved;
        moved.setImage(picture(), *fitted());
        // Clicking the edit button opens the ellipse editor and enables reset.
        button(moved, "EditEllipseButton")->click();
        QVERIFY(button(moved, "ResetEllipseButton")->isEnabled());
        moveEllipse(moved, 20, 0);
        QCOMPARE(moved.ellipse()->cx(), 200.0);
        QVERIFY(moved.ellipseChanged());
        QVERIFY(button(moved, "SaveAndCloseButton")->isEnabled());
        // Hiding and showing the editor hands it the picture again: the move is not forgotten.
        button(moved, "EditEllipseButton")->click();
        button(moved, "EditEllipseButton")->click();
        QVERIFY(moved.ellipseChanged());
        QVERIFY(button(moved, "SaveAndCloseButton")->isEnabled());
        QCOMPARE(moved.ellipse()->cx(), 200.0);
        // Reset brings back the ellipse given and forgets the move.
        button(moved, "ResetEllipseButton")->click();
        QCOMPARE(moved.ellipse()->cx(), 180.0);
        QVERIFY(!moved.ellipseChanged());
        QVERIFY(!button(moved, "SaveAndCloseButton")->isEnabled());
    }

    void saveAccepts()
    {
        EditImageWindow window;
        window.setImage(picture(), Ellipse());
        paintStroke(window);
        // The click is queued so it runs once exec has started its event loop, where it can end
        // the dialog.
        setDialogRunner([](QDialog *dialog) {
            QMetaObject::invokeMethod(
                dialog,
                [dialog] {
                    dialog->findChild<QToolButton *>(QStringLiteral("SaveAndCloseButton"))->click();
                },
                Qt::QueuedConnection);
            return dialog->exec();
        });
        QCOMPARE(execDialog(&window), int(QDialog::Accepted));
        // The default runner is restored for the tests that follow.
        setDialogRunner({});
    }

    void titleFollowsTheAccountOption()
    {
        {
            EditImageWindow window;
            QCOMPARE(window.windowTitle(), QStringLiteral("Edit finger image"));
        }
        setFunctions(QJsonObject { { "one_finger_not_finger", true } });
        EditImageWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Edit image"));
    }

    void zoomFollowsScreenHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("zoom");
        // Each row pairs a screen height with the zoom that both the paint area and the ellipse
        // editor must use.
        QTest::newRow("700") << 700 << 2.0;
        QTest::newRow("1000") << 1000 << 3.0;
        QTest::newRow("300") << 300 << 1.0;
    }
    void zoomFollowsScreenHeight()
    {
        QFETCH(int, height);
        setScreenHeightSource([height](QWidget *) { return height; });
        EditImageWindow window;
        window.setImage(picture(), *fitted());
        QTEST(window.imageArea()->zoom(), "zoom");
        QTEST(window.ellipseEditor()->scale(), "zoom");
        // The 700 pixel height set in initTestCase is restored for later tests.
        setScreenHeightSource([](QWidget *) { return 700; });
    }

    void brushSizeCarriesOver()
    {
        const QString path = m_dir.filePath(QStringLiteral("brush.ini"));
        // The config is pointed at a brush file of its own, where the brush size starts at 24.
        AppConfig::instance()->load(path);
        {
            EditImageWindow window;
            QCOMPARE(window.imageArea()->brushSize(), 24);
            QCOMPARE(window.findChild<QSpinBox *>(QStringLiteral("BrushSizeSpinBox"))->value(), 24);
            window.findChild<QSpinBox *>(QStringLiteral("BrushSizeSpinBox"))->setValue(31);
            QCOMPARE(window.imageArea()->brushSize(), 31);
        }
        EditImageWindow next;
        // A new window takes the size left by the closed one, read back through the config.
        QCOMPARE(next.imageArea()->brushSize(), 31);
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini"))); // writes it
        // crudini reads the [editimage] brushsize key straight from the file, so this check does
        // not go through AppConfig; crudini must be installed.
        QProcess crudini;
        crudini.start(QStringLiteral("crudini"),
                      { QStringLiteral("--get"), path, QStringLiteral("editimage"),
                        QStringLiteral("brushsize") });
        QVERIFY(crudini.waitForFinished(30000));
        QCOMPARE(crudini.readAllStandardOutput().trimmed(), QByteArray("31"));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestEditImageWindow)
#include "tst_editimagewindow.moc"
