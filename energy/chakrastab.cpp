/*
 * Runs the chakras tab of the results window over widgets it does not own. Button clicks switch
 * the chart's views, and the hover over a chakra fills the description box. The titles of the
 * tab's action, header and summary card follow whether the chart shows only the nervous centres.
 * createMusic checks the shown experiment, asks for a file, shows the chart's progress panel and
 * has a ChakraMusicMaker write the seven tracks on this thread; MusicBuild undoes the busy state
 * on every way out. Without a data file, hovering shows the hint and no music is built.
 */
#include "chakrastab.h"

#include "core/checksums.h"
#include "core/debuglogger.h"
#include "data/datafile.h"
#include "diagrams/chakrawidget.h"
#include "energy/chakramusicmaker.h"
#include "params/chakraparams.h"
#include "views/chakrasdynamicwindow.h"
#include "widgets/cardwidget.h"
#include "widgets/custommessageform.h"
#include "widgets/guihelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTextEdit>

#include <memory>

namespace {

// The tab's texts belong to the results window's translations.
QString windowText(const char *text)
{
    // The helpers and literals here use the "EnergyWindow" context, so they are looked up under
    // the same context the window's own tr() texts use.
    return QCoreApplication::translate("EnergyWindow", text);
}

const QString settingsGroup = QStringLiteral("chakrawidget");
// The music takes exactly this many tracks: createMusic gives up when the experiment holds fewer
// chakras, and reads only the first seven when it holds more.
const int chakraCount = 7;

// Ends the music build however it ends: the panel hides, the cursor returns, input is taken again.
class MusicBuild
{
public:
    // The busy flag goes up at once, so it stays up through every early return of createMusic
    // until this guard is destroyed.
    MusicBuild(bool *busy, CustomMessageForm *panel)
        : m_busy(busy)
        , m_panel(panel)
    {
        *m_busy = true;
    }
    ~MusicBuild()
    {
        // The cursor is restored only when this guard set it, which keeps Qt's override-cursor
        // stack balanced; a build abandoned at the file dialog never pushed one.
        if (m_cursorSet)
            QApplication::restoreOverrideCursor();
        if (m_panel)
            m_panel->hide();
        *m_busy = false;
    }
    void setWaitCursor()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }

private:
    bool *m_busy;
    CustomMessageForm *m_panel;
    bool m_cursorSet = false;
};

} // namespace

ChakrasTab::ChakrasTab(const Widgets &widgets, bool describe, QObject *parent)
    : QObject(parent)
    , m_widgets(widgets)
{
    ChakraWidget *chart = m_widgets.chakraWidget;
    // A checked button means the detailed view, so the chart gets the inverse. With the chart as
    // context, the connection ends when the chart is destroyed.
    connect(m_widgets.simpleViewButton, &QAbstractButton::clicked, chart,
            [chart](bool checked) { chart->setSimpleView(!checked); });
    // The tab's, header's and card's titles depend on the centres view, so they are redone right
    // after the chart is switched.
    connect(m_widgets.onlyCentersButton, &QAbstractButton::clicked, this, [this](bool checked) {
        m_widgets.chakraWidget->setOnlyCenters(checked);
        updateChakraTitles();
    });
    connect(m_widgets.balancedButton, &QAbstractButton::clicked, chart, [this] {
        m_widgets.chakraWidget->setShowBalanced(m_widgets.balancedButton->isChecked());
    });
    connect(m_widgets.dynamicButton, &QAbstractButton::clicked, this, &ChakrasTab::openDynamics);
    connect(m_widgets.createMusicButton, &QAbstractButton::clicked, this, &ChakrasTab::createMusic);
    // Without the right to see descriptions, the hover is never connected and the description box
    // keeps what it shows.
    if (describe)
        connect(chart, &ChakraWidget::mouseOverChakra, this, &ChakrasTab::chakraHovered);
    applyChakraSettings();
}

ChakrasTab::~ChakrasTab() = default;

void ChakrasTab::setDataFile(const DataFile *dataFile)
{
    m_dataFile = dataFile;
}

void ChakrasTab::setHeaderSuffix(const QString &suffix)
{
    m_headerSuffix = suffix;
    // The header is the action's current text, a space and the suffix; updateChakraTitles builds
    // it the same way after renaming the action.
    m_widgets.headerLabel->setText(m_widgets.actionChakras->text() + QLatin1Char(' ')
                                   + m_headerSuffix);
}

QString ChakrasTab::descriptionHint()
{
    // The colour is the palette's placeholder colour at the moment of the call, so a later palette
    // change shows only when the hint is built again.
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; "
                          "color: %1;\">%2</span></p>")
        .arg(QApplication::palette().color(QPalette::PlaceholderText).name(),
             windowText(QT_TRANSLATE_NOOP("EnergyWindow", "Hover over to see description")));
}

void ChakrasTab::updateChakraTitles()
{
    const bool centers = m_widgets.chakraWidget->onlyCenters();
    QAction *action = m_widgets.actionChakras;
    action->setText(centers ? windowText(QT_TRANSLATE_NOOP("EnergyWindow", "Nervous centers"))
                            : windowText(QT_TRANSLATE_NOOP("EnergyWindow", "Chakras")));
    action->setToolTip(action->text());
    m_widgets.headerLabel->setText(action->text() + QLatin1Char(' ') + m_headerSuffix);
    // Writing the hint here also clears a description left over from a hover in the other view.
    m_widgets.descriptionLabel->setHtml(descriptionHint());
    m_widgets.chakrasCard->setTitle(action->text());
}

void ChakrasTab::applyChakraSettings()
{
    ChakraWidget *chart = m_widgets.chakraWidget;
    // The chart reads its flags from the same "chakrawidget" group that the window's destructor
    // writes them to.
    chart->loadSettings(settingsGroup);
    // Set without a click: the chart already holds these flags.
    m_widgets.simpleViewButton->setChecked(!chart->simpleView());
    m_widgets.onlyCentersButton->setChecked(chart->onlyCenters());
    updateChakraTitles();
}

void ChakrasTab::chakraHovered(ChakraWidget *sender, int index)
{
    QString text;
    // The chart and the experiment's chakra parameters must both exist. Any gap, or an empty
    // description, falls back to the hint.
    if (sender && m_dataFile && m_dataFile->chakraParams(false))
        text = m_dataFile->chakraParams(false)->smallDescription(index, sender->onlyCenters());
    m_widgets.descriptionLabel->setHtml(text.isEmpty() ? descriptionHint() : text);
}

void ChakrasTab::openDynamics()
{
    // -1 is passed as the card id when no experiment is shown.
    const int cardId = m_dataFile ? m_dataFile->cardId() : -1;
    auto *window = new ChakrasDynamicWindow(cardId, m_widgets.chakraWidget->onlyCenters());
    window->show();
}

void ChakrasTab::createMusic()
{
    // The build runs on this thread; a second one never starts inside it.
    if (m_buildingMusic || !m_dataFile)
        return;
    const ChakraParams *chakras = m_dataFile->chakraParams(false);
    // This check returns before the guard exists, so an experiment without loaded or complete
    // chakras leaves the panel, the cursor and the flag untouched.
    if (!chakras || !chakras->loaded() || chakras->chakras().size() < chakraCount)
        return;
    MusicBuild build(&m_buildingMusic, m_widgets.chakraMessage);

    // Cancelling the dialog returns with an empty name. The guard then hides a panel that was
    // never shown and lowers the busy flag.
    const QString fileName = getSaveFileNameInLastDir(
        m_widgets.window, windowText(QT_TRANSLATE_NOOP("EnergyWindow", "Save music")),
        m_dataFile->defaultSaveFileName(QStringLiteral("mp3"),
                                        windowText(QT_TRANSLATE_NOOP("EnergyWindow", "(music)"))),
        windowText(QT_TRANSLATE_NOOP("EnergyWindow", "MP3 files (*.mp3)")));
    if (fileName.isEmpty())
        return;

    CustomMessageForm *panel = m_widgets.chakraMessage;
    panel->setTopText(m_widgets.chakraWidget->onlyCenters()
                          ? windowText(QT_TRANSLATE_NOOP(
                              "EnergyWindow", "Creating music based on of this center alignment"))
                          : windowText(QT_TRANSLATE_NOOP(
                              "EnergyWindow", "Creating music based on of this chakra alignment")));
    panel->setBottomText(QString());
    panel->show();
    // Lets the panel paint before the build blocks this thread. Input handled during this
    // half-second cannot start a second build, because the flag is already up.
    waitProcessingEvents(500);
    build.setWaitCursor();

    // Track i starts 10 s after track i-1, so track 0 starts at 0 s and track 6 at 60 s. Its
    // sample is resource chakra_sample(i+1).wav.
    ChakraMusicTracks tracks;
    for (int i = 0; i < chakraCount; ++i) {
        const ChakraParam *chakra = chakras->chakras().at(i);
        ChakraMusicTrack &track = tracks[size_t(i)];
        track.level = chakra->value();
        track.shift = chakra->asymmetry();
        track.delay = float(10 * i);
        track.samplePath = QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1);
        // One missing sample aborts the whole build after its path is logged, so no partial music
        // is written.
        if (!QFile::exists(track.samplePath)) {
            writeDebugLog(
                QStringLiteral("Music file does not exist: \"%1\"").arg(track.samplePath));
            return;
        }
    }

    // Declared after the guard, so the maker is destroyed first and the panel is hidden only after
    // the maker is gone.
    std::unique_ptr<ChakraMusicMaker> maker(ChakraMusicMaker::create(nullptr));
    // Only the panel is repainted: no input is taken while the music is built.
    connect(maker.get(), &ChakraMusicMaker::progress, panel, [panel](int percent) {
        panel->setBottomText(QStringLiteral("%1%").arg(percent));
        panel->repaint();
    });
    // Uses pitch scale 5, level scale 0.1 and sections of 240 s and 360 s, written as MP3. The
    // boolean result is not used: the maker's interface says a failure has already been reported
    // to the user.
    maker->writeToFile(tracks, 5.0, 0.1, 240.0f, 360.0f, fileName, true);
}
