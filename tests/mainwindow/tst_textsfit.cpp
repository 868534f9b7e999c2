// In every complete language the texts of the main window's pages and of a full-scan result
// window fit the room their widgets get when the windows fit a 1280×720 screen (the result also
// at 960×540 where texts run longest): a label, button, tool button, tab or group box title whose
// text is wider than the room the widget draws it in (or that the widget elides) fails the test
// with the language, the widget and the text. The notes the lists and the result view show while
// they load or after a failure are shown on purpose and measured as well.
//
// The room is measured as the widget draws: a label's contents rectangle less its margin and
// indent, a button's size less the padding and frame its style adds around the contents, a tab's
// rectangle against the size its text needs, a group box title's rectangle against the box; a part
// of the widget that its parents clip off is no room either.

#include "mainwindowenv.h"
#include "../core/completelanguages.h"
#include "../widgets/fakedialogchooser.h"
#include "core/languageswitch.h"
#include "data/datafile.h"
#include "energy/energywindow.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/explistmodel.h"
#include "lists/expmodel.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/viewexpwidget.h"
#include "lists/jsonmodel.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "mainwindow/mainwindow.h"
#include "mainwindowtools.h"
#include "walkpart.h"
#include "widgets/cardwidget.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The client area a window gets on a 1280×720 screen once the window manager's title bar and
// borders are drawn around it.
const QSize kFittingSize(1280 - 2 * 4, 720 - 30 - 4);
// The size the main window opens at first, and the smallest it can be given.
const QSize kSmallestMainWindow(1000, 600);
// A 1920x1080 screen at scale 2, where a result window fills the screen.
const QSize kHalfFullHd(960, 540);
// The languages whose texts run longest: there a result window is also measured at the size above.
const QStringList kLongTexts = { QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("hu"),
                                 QStringLiteral("el") };

// The widget as a reader of the failure finds it: its name, or its class, and those of the
// named widgets around it.
QString describe(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *each = widget; each && names.size() < 4; each = each->parentWidget()) {
        if (each == widget || !each->objectName().isEmpty())
            names.prepend(each->objectName().isEmpty()
                              ? QLatin1String(each->metaObject()->className())
                              : QStringLiteral("%1 (%2)").arg(
                                  each->objectName(),
                                  QLatin1String(each->metaObject()->className())));
        if (each->isWindow())
            break;
    }
    return QStringLiteral("%1: %2").arg(QLatin1String(widget->window()->metaObject()->className()),
                                         names.join(QStringLiteral(" / ")));
}

// How much of the widget's width its parents clip off; a scroll area's contents are not clipped
// where they can scroll sideways.
int clippedWidth(const QWidget *widget)
{
    QRect shown = widget->rect();
    QPoint offset;
    const QWidget *child = widget;
    for (const QWidget *parent = widget->parentWidget(); parent && !child->isWindow();
         parent = parent->parentWidget()) {
        offset += child->pos();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (area && parent == area->viewport()
            && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            break;
        shown &= parent->rect().translated(-offset);
        child = parent;
    }
    return shown.isEmpty() ? widget->width() : widget->width() - shown.width();
}

// The width a button's style adds around its contents (padding, frame, border), measured at a
// width where no minimum width of the style or a style sheet pads the contents any further.
int buttonPadding(const QWidget *button, QStyle::ContentsType type, const QStyleOption &option,
                  int height)
{
    const int wide = 2000;
    return button->style()->sizeFromContents(type, &option, QSize(wide, height), button).width()
        - wide;
}

// Delivers the layout requests that the last changes posted, and those that their handling posts
// in turn (a label that wraps anew asks its parents again), so that the geometry measured is the
// geometry drawn.
void settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

class CutTexts
{
public:
    explicit CutTexts(const QString &code) : m_code(code) { }

    // Every label, button, tab and group box title shown in the window (or that part of it) now.
    void check(QWidget *root)
    {
        settle();
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->window() != root->window())
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *tool = qobject_cast<QToolButton *>(widget))
                checkToolButton(tool);
            else if (auto *push = qobject_cast<QPushButton *>(widget))
                checkButton(push, QStyle::CT_PushButton, "button");
            else if (auto *box = qobject_cast<QCheckBox *>(widget))
                checkButton(box, QStyle::CT_CheckBox, "check box");
            else if (auto *radio = qobject_cast<QRadioButton *>(widget))
                checkButton(radio, QStyle::CT_RadioButton, "radio button");
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroupBox(group);
            else if (auto *tabs = qobject_cast<QTabBar *>(widget))
                checkTabBar(tabs);
        }
    }

    // The summary's cards lie side by side within the page's width, so that each title is seen
    // whole without scrolling sideways.
    void checkSummary(EnergyWindow *result)
    {
        settle();
        const auto *page = result->findChild<QWidget *>(QStringLiteral("SummaryBody"));
        const auto *area = page ? qobject_cast<QAbstractScrollArea *>(
                                      page->parentWidget()->parentWidget())
                                : nullptr;
        if (!area) {
            m_cuts.append(QStringLiteral("%1: the summary is not in a scroll area").arg(m_code));
            return;
        }
        const QWidget *view = area->viewport();
        for (const CardWidget *card : page->findChildren<CardWidget *>()) {
            if (!card->isVisible())
                continue;
            const QRect shown(card->mapTo(view, QPoint(0, 0)), card->size());
            if (shown.left() < 0 || shown.right() >= view->width())
                report(card, "summary card", card->findChild<QLabel *>()->text(), shown.right() + 1,
                       view->width());
        }
    }

    // The Chakras tab's view buttons lie within the width of the page's view, seen whole without
    // scrolling sideways.
    void checkChakraButtons(EnergyWindow *result)
    {
        settle();
        for (const char *name : { "BalancedChakrasButton", "ChakraSimpleViewButton",
                                  "ChakraOnlyCentersButton", "ChakrasDynamicButton" }) {
            const auto *button = result->findChild<QToolButton *>(QLatin1String(name));
            if (!button || !button->isVisible())
                continue;
            const QAbstractScrollArea *area = nullptr;
            for (const QWidget *each = button; each && !area; each = each->parentWidget())
                area = qobject_cast<const QAbstractScrollArea *>(each);
            const QWidget *view = area ? area->viewport() : result;
            const QRect shown(button->mapTo(view, QPoint(0, 0)), button->size());
            if (shown.left() < 0 || shown.right() >= view->width())
                report(button, "tool button (beyond the page's width)", button->text(),
                       shown.right() + 1, view->width());
        }
    }

    QStringList cuts() const { return m_cuts; }

private:
    void report(const QWidget *widget, const char *what, const QString &text, int needed,
                int room)
    {
        const QString cut = QStringLiteral("%1: %2 %3 \"%4\" needs %5 px, has %6 px")
                                .arg(m_code, QLatin1String(what), describe(widget),
                                     QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                                .arg(needed)
                                .arg(room);
        if (!m_cuts.contains(cut))
            m_cuts.append(cut);
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        // The room QLabel draws its text in: the contents rectangle less the margin on both
        // sides and the indent on the aligned side (a framed label without an indent of its own
        // indents by half an "x" each side).
        const QFontMetrics metrics = label->fontMetrics();
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) - label->margin() * 2;
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const int hIndent = indent > 0 && (align & (Qt::AlignLeft | Qt::AlignRight)) ? indent : 0;
        const int vIndent = indent > 0 && (align & (Qt::AlignTop | Qt::AlignBottom)) ? indent : 0;
        const QRect contents = label->contentsRect();
        const int room = contents.width() - 2 * label->margin() - hIndent - clippedWidth(label);
        const int roomHeight = contents.height() - 2 * label->margin() - vIndent;

        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        // As QLabel wraps: between words only, never inside a word.
        QTextOption wrapping = document.defaultTextOption();
        wrapping.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(wrapping);
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        if (label->wordWrap()) {
            // Lines break between words at the label's own width: a word wider than that, or
            // lines that a parent clips off, are cut, and so are lines below the label's bottom.
            document.setTextWidth(qMax(room + clippedWidth(label), 1));
            const int widest = qCeil(document.idealWidth());
            if (widest > room)
                report(label, "label", label->text(), widest, room);
            else if (label->heightForWidth(label->width()) > label->height())
                report(label, "label (lines below its bottom)", text,
                       label->heightForWidth(label->width()), label->height());
            return;
        }
        int needed;
        if (rich) {
            needed = qCeil(document.idealWidth());
        } else {
            // Measured from the left edge: a centred box would round the text's half widths.
            const int flags = Qt::AlignLeft | Qt::AlignTop
                | (label->buddy() ? int(Qt::TextShowMnemonic) : 0);
            needed = metrics.boundingRect(0, 0, 2000, 2000, flags, text).width();
        }
        if (needed > room)
            report(label, "label", text, needed, room);
        else if (rich && roomHeight > 0 && qCeil(document.size().height()) > roomHeight
                 && label->height() < label->minimumSizeHint().height())
            report(label, "label (lines below its bottom)", text,
                   qCeil(document.size().height()), roomHeight);
    }

    void checkToolButton(QToolButton *button)
    {
        const QString text = button->text();
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.toolButtonStyle = button->toolButtonStyle();
        if (option.toolButtonStyle == Qt::ToolButtonFollowStyle)
            option.toolButtonStyle = Qt::ToolButtonStyle(
                button->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, button));
        const bool iconShown = !button->icon().isNull() && button->arrowType() == Qt::NoArrow
            && option.toolButtonStyle != Qt::ToolButtonTextOnly;
        if (text.isEmpty() || (option.toolButtonStyle == Qt::ToolButtonIconOnly
                               && (!button->icon().isNull() || button->arrowType() != Qt::NoArrow)))
            return;
        // What the style lays out inside the button: the icon, a gap of 4 and the text beside or
        // under it (the sizeHint's extra spaces around the text are not drawn).
        const QSize textSize = button->fontMetrics().size(Qt::TextShowMnemonic, text);
        int contents = textSize.width();
        const QSize icon = button->iconSize();
        if (iconShown && option.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
            contents += icon.width() + 4;
        else if (iconShown && option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            contents = qMax(contents, icon.width());
        option.iconSize = icon;
        option.text = text;
        option.icon = button->icon();
        option.features = QStyleOptionToolButton::None;
        if (button->popupMode() == QToolButton::MenuButtonPopup) {
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
            contents += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option,
                                                     button);
        }
        const int needed = contents
            + buttonPadding(button, QStyle::CT_ToolButton, option, textSize.height());
        const int room = button->width() - clippedWidth(button);
        if (needed > room)
            report(button, "tool button", text, needed, room);
    }

    // A push button, check box or radio button: its text, icon and menu arrow, with the padding,
    // frame and indicator that its style adds.
    void checkButton(QAbstractButton *button, QStyle::ContentsType type, const char *what)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = QStyleOptionButton::None;
        auto *push = qobject_cast<QPushButton *>(button);
        if (push && push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push && push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push && push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QSize textSize = button->fontMetrics().size(Qt::TextShowMnemonic, text);
        int contents = textSize.width();
        if (!button->icon().isNull())
            contents += button->iconSize().width() + 4;
        if (push && push->menu())
            contents += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option,
                                                     button);
        const int needed = contents + buttonPadding(button, type, option, textSize.height());
        const int room = button->width() - clippedWidth(button);
        if (needed > room)
            report(button, what, text, needed, room);
    }

    void checkGroupBox(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, group);
        if (group->isCheckable())
            title |= group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                    QStyle::SC_GroupBoxCheckBox, group);
        const int room = group->width() - clippedWidth(group);
        if (title.left() < 0 || title.right() >= room)
            report(group, "group box title", group->title(), title.width(), room);
    }

    // The size a tab's text and icon need, as the bar asks its tabs.
    struct TabSizes : QTabBar
    {
        using QTabBar::tabSizeHint;
    };

    void checkTabBar(QTabBar *bar)
    {
        // A bar that scrolls hides some of its tabs behind its arrows.
        bool scrolls = false;
        for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
            scrolls = scrolls || arrow->isVisible();
        const int room = bar->width() - clippedWidth(bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            const QRect tab = bar->tabRect(i);
            const QSize needed = (bar->*&TabSizes::tabSizeHint)(i);
            const bool horizontal = bar->shape() == QTabBar::RoundedNorth
                || bar->shape() == QTabBar::RoundedSouth || bar->shape() == QTabBar::TriangularNorth
                || bar->shape() == QTabBar::TriangularSouth;
            const int length = horizontal ? tab.width() : tab.height();
            const int neededLength = horizontal ? needed.width() : needed.height();
            if (length < neededLength)
                report(bar, "tab", bar->tabText(i), neededLength, length);
            else if (scrolls || (horizontal && (tab.left() < 0 || tab.right() >= room)))
                report(bar, "tab (behind the scroll arrows)", bar->tabText(i), tab.width(), room);
        }
    }

    QString m_code;
    QStringList m_cuts;
};

// Lays the window out at the fitting size and lets its layouts settle. A window whose minimum
// size is larger keeps its minimum: whether every window can be made that small is the concern of
// the window size tests, this one measures the texts at the size the window takes.
void fit(QWidget *window)
{
    window->resize(kFittingSize);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The test platform's screen (800x600) is smaller than the size measured, and a window is fitted
    // to its screen when shown: the window takes the fitting size again, or its layout's minimum.
    window->setMinimumSize(0, 0);
    window->resize(kFittingSize.expandedTo(window->minimumSizeHint()));
    settle();
}

// The notes a list and the result view show while they wait or after a failure, each shown on
// purpose (as the model and the download report them) and measured; every list is given its rows
// back after. An empty list shows no note.
void checkPanelStates(MainWindow &window, CutTexts &cuts)
{
    const QString listError = QCoreApplication::translate(
        "JSONModel", "Error connect to server. Please check internet connection.");
    for (JSONTableView *table : window.findChildren<JSONTableView *>()) {
        auto *model = qobject_cast<JSONModel *>(table->model());
        if (!table->isVisible() || !model)
            continue;
        emit model->beginLoading(JSONRequest::List);
        cuts.check(table);
        emit model->endLoading(true, listError, JSONRequest::List);
        cuts.check(table);
        emit model->endLoading(false, QString(), JSONRequest::List);
    }
    ViewExpWidget *view = window.expListView()->viewWidget();
    DownloadSource *downloads = ContentSourceManager::instance()->getDownloadSource();
    const int id = window.expListWidget()->table()->currentId();
    if (!view->isVisible() || !downloads || id < 0)
        return;
    emit downloads->started(id);
    emit downloads->downloading(id, 100);
    cuts.check(view);
    // The reason is the network's own words, which Qt's catalogue translates.
    emit downloads->finished(id, true, QCoreApplication::translate("QHttp", "Connection refused"));
    cuts.check(view);
}

} // namespace

class TestTextsFit : public QObject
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

    void textsFitTheirWidgets_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList codes = completeLanguages();
        QVERIFY(!codes.isEmpty());
        const WalkPart::Part part = WalkPart::current();
        for (int i = 0; i < codes.size(); ++i)
            if (part.holds(i))
                QTest::newRow(qPrintable(codes.at(i))) << codes.at(i);
    }

    void textsFitTheirWidgets()
    {
        QFETCH(QString, code);
        MainWindowEnv env;
        QVERIFY(env.start(QString(), code, m_service.get()));
        QCOMPARE(LanguageSwitch::instance()->currentLanguageLocale(), code);
        QVERIFY(MainWindowEnv::logIn());
        FakeDialogChooser chooser;
        CutTexts cuts(code);

        {
            MainWindow window;
            fit(&window);
            // The Database page with a full scan's result and its summary.
            QVERIFY2(showFullScan(&window), "no full scan to show");
            auto *energy = qobject_cast<EnergyWindow *>(
                window.expListView()->viewWidget()->currentWindow());
            QVERIFY(energy);
            QCoreApplication::processEvents();
            cuts.check(&window);
            cuts.checkSummary(energy);
            // The result at the main window's first and smallest size.
            window.resize(kSmallestMainWindow);
            cuts.check(&window);
            cuts.checkSummary(energy);
            // Every tab of the result on the page of a window that fills the small screen.
            if (kLongTexts.contains(code)) {
                window.resize(kHalfFullHd);
                forEachTab(energy->toolBar(), [&] {
                    cuts.check(&window);
                    cuts.checkChakraButtons(energy);
                });
            }
            window.resize(kFittingSize);
            checkPanelStates(window, cuts);
            // The other list pages.
            for (const char *page : { "actionRecent", "actionReceived", "actionUpload",
                                      "actionVideo", "actionTracker" }) {
                QAction *show = action(&window, page);
                if (!show->isVisible())
                    continue;
                show->trigger();
                QCoreApplication::processEvents();
                cuts.check(&window);
                checkPanelStates(window, cuts);
            }
        }

        QTemporaryDir dir;
        MainWindow window;
        auto *opened = openFullScanFile(window, dir);
        QVERIFY(opened);
        const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
        fit(opened);
        auto *energy = qobject_cast<EnergyWindow *>(opened->host()->currentWindow());
        QVERIFY(energy);
        // Every tab of the result window in turn.
        forEachTab(energy->toolBar(), [&] { cuts.check(opened); });
        if (kLongTexts.contains(code)) {
            opened->resize(kHalfFullHd);
            forEachTab(energy->toolBar(), [&] {
                cuts.check(opened);
                cuts.checkChakraButtons(energy);
            });
        }

        // A failure message is cut short: each text is named in a line of its own.
        for (const QString &cut : cuts.cuts())
            QWARN(qPrintable(cut));
        QVERIFY2(cuts.cuts().isEmpty(),
                 qPrintable(QStringLiteral("%1 texts cut (above)").arg(cuts.cuts().size())));
        env.stop();
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
