// What the comparison window hands out: pictures of the page shown, tables of the compared
// experiments, the parameter print-out, the comparison report and the statistics window.

#include "compare/ui/comparefieldswidget.h"
#include "compare/ui/comparewindow.h"
#include "compare/ui/monstatwindow.h"
#include "compare/ui/monwindow.h"
#include "compare/ui/ofwindow.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/barchartwidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/diagramwidgetprivate.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/environmentcloudwidget.h"
#include "diagrams/lifestylecomparewidget.h"
#include "diagrams/lifestylepictures.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "plot/multiplotwidget.h"
#include "plot/qplotwidget.h"
#include "reports/baseoutfile.h"
#include "reports/energycomparereport.h"
#include "reports/paramsreport.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/fullreportoptionsdialog.h"
#include "reports/ui/paramsexportdialog.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QToolButton>

#include <memory>

namespace {

// Returns the account's text for a function and option pair; the titles below use it for the names
// the account gives its scan types and headers.
QString accountText(const char *function, const char *option)
{
    return UserData::instance()->getTranslated(QLatin1String(function), QLatin1String(option));
}

// Whether the account has the given option switched on; the one-finger export uses it to choose
// between two sector lists.
bool accountOption(const char *function, const char *option)
{
    return UserData::instance()->checkPermission(QLatin1String(function), QLatin1String(option));
}

} // namespace

// Stores the clock as given; a null function makes stampText fall back to the current local time.
void CompareWindow::setClock(const std::function<QDateTime()> &clock)
{
    m_clock = clock;
}

// Shared time stamp for the proposed file names and the document titles. Its precision is the
// minute, and the hour and minute are joined by an underscore, so the stamp holds no colon, which
// Windows does not allow in file names.
QString CompareWindow::stampText() const
{
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    return now.toString(QStringLiteral("yyyy-MM-dd hh_mm"));
}

// For example, the title "Compare diagram", the extension "png" and the suffix " S" give "Compare
// diagram <stamp> S.png": the suffix goes after the stamp and before the dot.
QString CompareWindow::exportFileName(const QString &title, const QString &extension,
                                      const QString &suffix) const
{
    // One multi-argument fill: a "%" in an account text is not taken for a place of its own.
    return QStringLiteral("%1 %2%3.%4")
        .arg(sanitizeFileName(title), stampText(), suffix, extension);
}

// Chooses a saver from the compared type and the page shown, proposes a file name in the last
// directory used, and writes the picture. A page with no matching branch saves nothing, and no
// dialog opens.
void CompareWindow::on_SaveAsPictureButton_clicked()
{
    // The picture and its name depend on the type and the page shown; null when nothing is
    // saved from there.
    std::function<bool(const QString &, QString *)> save;
    QString title;
    QString suffix;
    // The environment name is read and lowercased once; each of the three environment titles uses
    // it.
    const QString environment = accountText("scan", "environment_name").toLower();
    if (m_comparedType == 1) {
        // On environment comparisons, the checked one of the plots, charts and cloud buttons
        // decides what is saved.
        if (m_enPlotsButton->isChecked()) {
            title = tr("Compare %1 - plots").arg(environment);
            save = [this](const QString &name, QString *error) {
                return m_envPlotView->plotWidget()->saveAsPicture(name, true, error);
            };
        } else if (m_enChartsButton->isChecked()) {
            title = tr("Compare %1 - charts").arg(environment);
            save = [this](const QString &name, QString *error) {
                // The grab is taken at the screen's pixel ratio, so the legend is rendered at the
                // widget's own ratio to match it. A null legend pixmap is left out rather than
                // joined as an empty part.
                const QPixmap legend = renderLegendPixmap(
                    m_envChartsLegend, m_envChartsLegend->devicePixelRatioF(), false);
                QList<QPixmap> parts { m_envChartsWidget->grab() };
                if (!legend.isNull())
                    parts.append(legend);
                return writePictureFile(
                    joinPixmaps(parts, false, 10, Qt::white, Qt::AlignTop | Qt::AlignLeft), name,
                    "PNG", -1, error);
            };
        } else if (m_enCloudButton->isChecked()) {
            title = tr("Compare %1 - cloud").arg(environment);
            save = [this](const QString &name, QString *error) {
                return m_cloudWidget->saveImage(name, error);
            };
        }
    } else if (m_comparedType == 8) {
        title = tr("Compare %1 Statistics").arg(accountText("scan", "one_finger_name"));
        save = [this](const QString &name, QString *error) {
            // The plot and its legend are both rendered at ratio 1, so the two parts have the same
            // scale when they are joined.
            QList<QPixmap> parts { m_ofStatPlot->toPixmap(-1, -1, 1) };
            const QPixmap legend = renderLegendPixmap(m_ofLegend, 1, false);
            if (!legend.isNull())
                parts.append(legend);
            return writePictureFile(
                joinPixmaps(parts, true, 0, Qt::white, Qt::AlignTop | Qt::AlignLeft), name, "PNG",
                -1, error);
        };
    } else if (m_comparedType == 4) {
        title = tr("Compare %1").arg(accountText("scan", "stress_test_name"));
        save = [this](const QString &name, QString *error) {
            return m_stressBars->saveImage(name, -1, -1, true, error);
        };
    } else if (m_comparedType == 2) {
        // On full scans, the first tab action in this order that is checked decides the picture
        // and its title.
        if (m_actionEnergyField->isChecked()) {
            title = tr("Compare energy field");
            save = [this](const QString &name, QString *error) {
                return m_auraWidget->saveImage(name, -1, -1, true, true,
                                               m_auraWidget->paletteMode(), error);
            };
        } else if (m_actionChakras->isChecked()) {
            title = tr("Compare %1").arg(m_actionChakras->text().toLower());
            save = [this](const QString &name, QString *error) {
                return m_chakraWidget->saveImage(name, -1, -1, true, true, error);
            };
        } else if (m_actionAnalysis->isChecked()) {
            title = tr("Compare %1").arg(accountText("view", "analysis_header").toLower());
            save = [this](const QString &name, QString *error) {
                return m_analysisBars->saveImage(name, -1, -1, true, error);
            };
        } else if (m_actionDiagramS->isChecked()) {
            title = tr("Compare diagram");
            // The S and J diagrams share a title, so the suffix keeps their file names apart.
            suffix = QStringLiteral(" S");
            save = [this](const QString &name, QString *error) {
                return m_areaDiagram->saveImage(name, -1, -1, true, error);
            };
        } else if (m_actionDiagramJ->isChecked()) {
            title = tr("Compare diagram");
            suffix = QStringLiteral(" J");
            save = [this](const QString &name, QString *error) {
                return m_energyDiagram->saveImage(name, -1, -1, true, error);
            };
        } else if (m_actionBalance->isChecked()) {
            title = tr("Balance %1").arg(m_balanceWidget->currentSystemName().toLower());
            save = [this](const QString &name, QString *error) {
                return m_balanceWidget->saveImage(name, false, error);
            };
        } else if (m_actionGraphs->isChecked()) {
            title = tr("Graphs");
            save = [this](const QString &name, QString *error) {
                QList<QPixmap> parts;
                // Each of the four energy charts is rendered at 500 by 500, and the legend, if
                // any, is added after them.
                for (BarChartWidget *chart : { m_leftEnergyChart, m_frontEnergyChart,
                                               m_rightEnergyChart, m_chakraAlignmentChart })
                    parts.append(chart->toPixmap(500, 500));
                const QPixmap legend = renderLegendPixmap(m_graphsLegend, 1, false);
                if (!legend.isNull())
                    parts.append(legend);
                return writePictureFile(
                    joinPixmaps(parts, false, 0, Qt::white, Qt::AlignTop | Qt::AlignLeft), name,
                    "PNG", -1, error);
            };
        } else if (m_actionCompare->isChecked() && !m_fieldProjections->isEmpty()) {
            title = tr("Compare fields");
            save = [this](const QString &name, QString *error) {
                return m_fieldProjections->saveImage(name, error);
            };
        } else if (m_actionDoshas->isChecked()) {
            title = tr("Compare %1").arg(m_actionDoshas->text().toLower());
            save = [this](const QString &name, QString *error) {
                return m_doshasWidget->saveImage(name, -1, -1, true, error);
            };
        } else if (m_actionLifestyle->isChecked()) {
            title = tr("Compare %1").arg(m_actionLifestyle->text().toLower());
            save = [this](const QString &name, QString *error) {
                return m_lifestyleWidget->saveImage(name, -1, -1, true, error);
            };
        } else if (m_actionEnneagram->isChecked()) {
            title = tr("Compare %1").arg(m_actionEnneagram->text().toLower());
            save = [this](const QString &name, QString *error) {
                return m_enneagramWidget->saveImage(name, -1, -1, true, true, error);
            };
        }
    }
    // No saver means nothing can be saved from the page shown.
    if (!save)
        return;
    const QString name = getSaveFileNameInLastDir(
        this, tr("Save as picture"), exportFileName(title, QStringLiteral("png"), suffix),
        tr("PNG files (*.png)"));
    QString reason;
    // An empty name means the dialog was cancelled. When the save fails, the saver fills in the
    // reason, and the warning shows it with the file name.
    if (!name.isEmpty() && !save(name, &reason))
        warnFileNotWritten(this, tr("Save as picture"), name, reason);
}

// Builds a file list from the loaded experiments and exports it in the form of the compared type.
// Types without a case here export nothing.
void CompareWindow::on_actionParametersExport_to_CSV_triggered()
{
    const DataFileList files(m_experiments.begin(), m_experiments.end());
    switch (m_comparedType) {
    case 2:
        // Asks which groups to write, then for the file; the chakra group is named as the tab.
        exportFullScanParameters(this, m_actionChakras->text(), m_chakraWidget->onlyCenters(),
                                 exportFileName(tr("Compare parameters"), QStringLiteral("csv")),
                                 files);
        break;
    // The environment plot widget writes its own curves and only takes the proposed file name.
    case 1:
        m_envPlotView->plotWidget()->exportCsv(
            this,
            exportFileName(tr("Compare %1").arg(accountText("scan", "environment_name").toLower()),
                           QStringLiteral("csv")));
        break;
    // The stress tests are written through the callback into whatever table file the helper opens.
    // The callback holds the local list by reference, which is valid only during this call.
    case 4:
        exportTableFile(
            this,
            exportFileName(tr("Compare %1").arg(accountText("scan", "stress_test_name").toLower()),
                           QStringLiteral("csv")),
            [&files](BaseOutFile *out) { DataFile::exportStressTest(out, files); });
        break;
    case 8: {
        // Like the one-finger window: the sectors of the first experiment's first image, its
        // statistics sectors when the object scanned is not a finger.
        QStringList sectors;
        const FingerParam *first = m_experiments.isEmpty()
            ? nullptr
            : m_experiments.first()->fingerParams()->fingers().value(0);
        // With no experiments, or no first image, the sector list stays empty.
        if (first)
            sectors = accountOption("scan", "one_finger_not_finger") ? first->statSectorNames()
                                                                     : first->sectorNames();
        exportOneFingerParameters(this,
                                  exportFileName(tr("Compare parameters"), QStringLiteral("csv")),
                                  m_experiments, sectors);
        break;
    }
    default:
        break;
    }
}

// Only a full-scan comparison with loaded experiments has a print-out. The document window is
// parented to this window and shown without blocking, and its title carries the time stamp.
void CompareWindow::on_actionPrintParameters_triggered()
{
    if (m_experiments.isEmpty() || m_comparedType != 2)
        return;
    ParamsReport report(m_chakraWidget->onlyCenters(), this);
    report.setDataFileList(DataFileList(m_experiments.begin(), m_experiments.end()));
    // The chakra group is headed with the tab's own text, so the print-out uses the same word as
    // the bar: nervous centres or chakras.
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), m_actionChakras->text());
    auto *document = new EditDocumentWindow(QStringLiteral("paramsreport"), this);
    document->addImageResources(report.imageResources());
    document->setHtml(report.content(),
                      QStringLiteral("%1 %2").arg(tr("Compare parameters"), stampText()));
    document->show();
}

void CompareWindow::on_ReportButton_clicked()
{
    // A report needs experiments to describe; the button may still show after an empty load.
    if (m_experiments.isEmpty() || m_comparedType != 2)
        return;
    // The report is told whether the lifestyle and doshas views hold any data, along with the
    // chakra view's centres-only mode.
    EnergyCompareReport report(m_chakraWidget->onlyCenters(), !m_lifestyleWidget->isEmpty(),
                               !m_doshasWidget->isEmpty(), this);
    report.setDataFileList(DataFileList(m_experiments.begin(), m_experiments.end()));
    QStringList modules;
    {
        // The dialog lives in its own scope, so it is closed and destroyed before any picture is
        // rendered. Cancelling it returns before anything is made.
        FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        modules = dialog.selectedModules();
    }
    // The modules are set before the pictures, because addReportPictures renders only the modules
    // the report has.
    report.setModules(modules);
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), m_actionChakras->text());
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), m_actionAnalysis->text());
    // The logo comes from the application's resources, in its double-size form.
    report.addPixmap(QStringLiteral("logo.png"), QPixmap(QStringLiteral(":/images/logo@2x.png")));
    addReportPictures(&report);

    auto *document = new EditDocumentWindow(QStringLiteral("energycomparereport"), this);
    document->addImageResources(report.imageResources());
    document->setHtml(report.content(),
                      QStringLiteral("%1 %2").arg(tr("Compare parameters"), stampText()));
    document->show();
}

// For each selected module, this saves the view's state, sets it for print, renders the picture,
// and puts the state back. The order matters: the restoring steps must follow the renders they
// undo.
void CompareWindow::addReportPictures(EnergyCompareReport *report)
{
    // The template sizes every picture itself: each one goes in at ratio 1.
    const auto add = [report](const QString &name, QPixmap picture) {
        picture.setDevicePixelRatio(1);
        report->addPixmap(name, picture);
    };
    // The template shows the 1080-pixel renderings 486 pixels wide.
    const auto shownHeight = [](int height) { return qRound(height * 0.45); };

    // The field is drawn with its image forced on and every entry hidden. Then one entry at a time
    // is made visible, and the one before it is hidden, so each picture shows a single experiment.
    // Afterwards the image flag, the visible entries and the legend row are restored.
    if (report->hasModule(QStringLiteral("efield"))) {
        LegendWidget *legend = m_auraWidget->legendWidget();
        const int row = legend->currentRow();
        const bool showImage = m_auraWidget->showImage();
        m_auraWidget->setShowImage(true);
        m_auraWidget->hideAllEntries();
        // One picture per entry of the field, named after the experiment it shows: an
        // experiment the field did not take has no entry.
        QVector<int> experimentOfEntry;
        // Maps each field entry to its experiment. For example, accepted {true, false, true} gives
        // {0, 2}, so entry 1 is saved as "aura2.png". value(j, j) falls back to j when an entry
        // has no mapping.
        for (int i = 0; i < m_auraAccepted.size(); ++i)
            if (m_auraAccepted.at(i))
                experimentOfEntry.append(i);
        for (int j = 0; j < m_auraWidget->count(); ++j) {
            if (j > 0)
                m_auraWidget->setEntryVisible(j - 1, false);
            m_auraWidget->setEntryVisible(j, true);
            legend->setCurrentRow(j);
            add(QStringLiteral("aura%1.png").arg(experimentOfEntry.value(j, j)),
                m_auraWidget->toPixmap(540, 220, false, 3, false, false, ImagePaletteNew));
        }
        m_auraWidget->setShowImage(showImage);
        m_auraWidget->showAllEntries();
        legend->setCurrentRow(row);
    }
    // The chakra view renders with legend row 0 chosen, and then goes back to the selection it
    // had. The chakra header is set again here from the tab's text.
    if (report->hasModule(QStringLiteral("chakras"))) {
        report->setReportValue(QStringLiteral("CHAKRASHEADER"), m_actionChakras->text());
        const int selected = m_chakraWidget->selectedIndex();
        m_chakraWidget->currentLegendRowChanged(0);
        add(QStringLiteral("chakras.png"), m_chakraWidget->toPixmap(540, 360, 3, false, false));
        m_chakraWidget->currentLegendRowChanged(selected);
    }
    // A diagram for print: no highlighted entry, no parameter texts (area) or title (energy).
    // Its flags come back as they were, not forced on: the energy diagram shows no title.
    const auto addDiagram = [&add](DiagramWidget *diagram, const QString &name, bool energy) {
        // All three flags are saved, even though only two of them are changed, so that each one
        // goes back to exactly what it was.
        const bool highlight = diagram->drawing()->highlightSelected();
        const bool params = diagram->showParams();
        const bool title = diagram->showTitle();
        diagram->setHighlightSelected(false);
        if (energy)
            diagram->setShowTitle(false);
        else
            diagram->setShowParams(false);
        add(name, diagram->toPixmap(540, 360, 3, false, false));
        diagram->setHighlightSelected(highlight);
        diagram->setShowParams(params);
        diagram->setShowTitle(title);
    };
    if (report->hasModule(QStringLiteral("areadiagram")))
        addDiagram(m_areaDiagram, QStringLiteral("diagram.png"), false);
    if (report->hasModule(QStringLiteral("energydiagram")))
        addDiagram(m_energyDiagram, QStringLiteral("diagrami.png"), true);
    // The bars are rendered 1080 pixels wide at their preferred height. The height the template
    // shows is scaled by 0.45: a preferred height of 800 gives 360 pixels shown, 486 wide.
    if (report->hasModule(QStringLiteral("analysis"))) {
        const int height = m_analysisBars->preferredHeight();
        add(QStringLiteral("params.png"), m_analysisBars->toPixmap(1080, height, 2, false));
        report->setReportValue(QStringLiteral("PARAMSHEIGHT"), shownHeight(height));
        report->setReportValue(QStringLiteral("PARAMSWIDTH"), 486);
        report->setReportValue(QStringLiteral("ANALYSISHEADER"), m_actionAnalysis->text());
    }
    if (report->hasModule(QStringLiteral("doshas"))) {
        const int height = m_doshasWidget->preferredHeight();
        add(QStringLiteral("doshas.png"), m_doshasWidget->toPixmap(1080, height, 2, false));
        report->setReportValue(QStringLiteral("DOSHASHEIGHT"), shownHeight(height));
        report->setReportValue(QStringLiteral("DOSHASWIDTH"), 486);
    }
    // The selection is cleared with -1 so that no point is highlighted in print, and then
    // restored.
    if (report->hasModule(QStringLiteral("enneagram"))) {
        const int selected = m_enneagramWidget->selectedIndex();
        m_enneagramWidget->setSelectedIndex(-1);
        add(QStringLiteral("enneagram.png"),
            m_enneagramWidget->toPixmap(500, 500, 3, false, false));
        m_enneagramWidget->setSelectedIndex(selected);
    }
    if (report->hasModule(QStringLiteral("lifestyle"))) {
        const int height = m_lifestyleWidget->preferredHeight();
        add(QStringLiteral("lifestyle.png"), m_lifestyleWidget->toPixmap(1080, height, 2, false));
        report->setReportValue(QStringLiteral("LIFESTYLEHEIGHT"), shownHeight(height));
        report->setReportValue(QStringLiteral("LIFESTYLEWIDTH"), 486);
        // Six sphere icons go in at 160 by 160, named "lifestyle_1.png" to "lifestyle_6.png".
        for (int sphere = 1; sphere <= 6; ++sphere)
            add(QStringLiteral("lifestyle_%1.png").arg(sphere),
                lifestyleSphereIcon(sphere, QSize(160, 160), 1, false, false));
    }
    if (report->hasModule(QStringLiteral("energybalance"))) {
        // One picture per loaded experiment: the report lists one per experiment.
        const int row = m_balanceLegend->currentRow();
        // Choosing legend row j makes the widget draw experiment j. Unlike the field pictures,
        // these are numbered by experiment index with no gaps, and the user's row is restored
        // afterwards.
        for (int j = 0; j < m_experiments.size(); ++j) {
            m_balanceLegend->setCurrentRow(j);
            add(QStringLiteral("balance%1.png").arg(j),
                m_balanceWidget->toPixmap(540, 260, 3, true, false));
        }
        // The report's balance legend lists every system by the widget's text, not only the one
        // shown.
        report->setReportValue(QStringLiteral("BALANCELEGEND"), m_balanceWidget->allSystemsText());
        m_balanceLegend->setCurrentRow(row);
    }
}

// Only environment comparisons have statistics. The window runs modally and is destroyed when exec
// returns, because the unique_ptr owns it.
void CompareWindow::on_StatisticsButton_clicked()
{
    if (m_comparedType != 1)
        return;
    auto statistics = std::make_unique<MonStatwindow>(this);
    // The title keeps the statistics window's own text and adds the comparison name. The "[*]" is
    // Qt's placeholder for the window-modified marker.
    statistics->setWindowTitle(
        QStringLiteral("%1 - %2 [*]")
            .arg(statistics->windowTitle(),
                 tr("Compare %1").arg(accountText("scan", "environment_name").toLower())));
    statistics->setPlots(m_envPlotView->plotWidget());
    // The compared experiments' own labels would mark areas nobody chose here.
    statistics->clearLabels();
    statistics->exec();
}
