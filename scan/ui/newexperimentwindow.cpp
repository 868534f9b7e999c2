/*
 * Builds the offline "New experiment" dialog by hand as a stack of two pages: a selection page
 * with the person's name, birthday and sex plus one tool button per ScanKinds entry, and an
 * experiment page that hosts a NewExpWidget. connectSlotsByName ties each button to its
 * on_<objectName>_clicked slot, which calls selectScanType. That method checks the person through
 * passPerson, hands the data and type to the capture page and switches to it. When the page
 * reports a calculated experiment through expEnded, the dialog returns to the selection page. The
 * user's permissions decide which buttons show and what captions they carry.
 */
#include "scan/ui/newexperimentwindow.h"

#include "core/iconcache.h"
#include "core/imageutils.h"
#include "data/experimenttypes.h"
#include "scan/ui/newexpwidget.h"
#include "web/userdata.h"
#include "widgets/datecombowidget.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/mirrormenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ScanKind
{
    // Object name: connectSlotsByName matches it to the on_<name>_clicked slot, and offerScanKinds
    // finds the button by it.
    const char *button;
    // Only marked for translation here; buildForm translates it with tr in this class's context.
    const char *text;
    const char *icon;
    int type;
    // Permission key under "scan"; the button is hidden when it is not granted.
    const char *option;
    // Key of the account's own caption under "scan"; null keeps the translated text.
    const char *caption;
};

// The scan kinds, left to right.
const ScanKind ScanKinds[] = {
    { "FullScanButton", QT_TRANSLATE_NOOP("NewExperimentWindow", "Full Scan"), "aura.svg",
      ExperimentTypes::FULL_SCAN, "full_scan", "full_scan_name" },
    { "QuickScanButton", QT_TRANSLATE_NOOP("NewExperimentWindow", "Stress Scan"), "fingers.svg",
      ExperimentTypes::STRESSTEST_SCAN, "stress_test", "stress_test_name" },
    { "OneFingerScanButton", QT_TRANSLATE_NOOP("NewExperimentWindow", "One Finger Scan"),
      "one_finger.svg", ExperimentTypes::ONEFINGER_SCAN, "one_finger", "one_finger_name" },
    { "VarnikButton", QT_TRANSLATE_NOOP("NewExperimentWindow", "Environment"), "environment.svg",
      ExperimentTypes::ENVIRONMENT_SCAN, "environment", "environment_name" },
    { "CalibrationButton", QT_TRANSLATE_NOOP("NewExperimentWindow", "Calibration"),
      "calibration.svg", ExperimentTypes::CALIBRATION_SCAN, "calibration", nullptr },
};

// Object names are what findChild, connectSlotsByName and the style sheet look widgets up by.
template<typename W>
W *named(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The style class goes into the "class" property, which style sheets can select on.
QLabel *label(QWidget *parent, const char *name, const QString &text,
              const char *styleClass = nullptr)
{
    auto *l = named<QLabel>(parent, name);
    l->setText(text);
    if (styleClass)
        l->setProperty("class", QLatin1String(styleClass));
    return l;
}

} // namespace

NewExperimentWindow::NewExperimentWindow(QWidget *parent)
    : QDialog(parent)
{
    applyLayoutDirection(this);
    // buildForm creates the stack, pages, buttons and action that every later step here uses, and
    // connects the slots by name.
    buildForm();
    // Closing the dialog also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Gives the dialog its own window frame without the context-help button.
    setWindowFlags((windowFlags() | Qt::Window) & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(styleSheet());
    centerOnScreen(this);

    // The birthday editor goes in front of the stretch buildForm left in the birthday row; stretch
    // 1 on both makes it take half the row.
    m_birthday = new DateComboWidget(0, this);
    m_birthday->setObjectName(QStringLiteral("BirthdayEdit"));
    // The layout is found by the object name buildForm gave it.
    auto *birthdayLayout = findChild<QHBoxLayout *>(QStringLiteral("BirthDayControlLayout"));
    birthdayLayout->insertWidget(0, m_birthday);
    birthdayLayout->setStretch(0, 1);
    birthdayLayout->setStretch(1, 1);

    m_page = new NewExpWidget(true, this);
    connect(m_page, &NewExpWidget::expEnded, this, &NewExperimentWindow::expEnded);
    m_experimentPage->layout()->addWidget(m_page);
    // Needs m_page, since the capture menu is filled from the page.
    buildMenuBar();
    // buildForm left the experiment page current; switching now emits currentChanged, which the
    // connection made in buildMenuBar uses to hide the menu bar.
    m_stack->setCurrentWidget(m_selectModePage);
    addAction(m_importAction);
    // Runs once, with the buttons from buildForm already in place.
    offerScanKinds();
}

NewExperimentWindow::~NewExperimentWindow() = default;

void NewExperimentWindow::buildForm()
{
    setObjectName(QStringLiteral("NewExperimentWindow"));
    setWindowTitle(tr("New experiment"));
    resize(700, 445);
    setMinimumSize(700, 445);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = named<QWidget>(this, "topLogoWidget");
    top->setFixedHeight(90);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_2"));
    left->setSpacing(4);
    // Only the left and bottom margins are set; the others keep the layout's defaults.
    left->setContentsMargins(32, left->contentsMargins().top(), left->contentsMargins().right(),
                             16);
    left->addWidget(named<QWidget>(top, "widget"));
    auto *logo = named<QLabel>(top, "TopLogoLabel");
    logo->setFixedSize(250, 75);
    logo->setScaledContents(true);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(cachedPixmap(QStringLiteral(":/images/logo.argb32")));
    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    right->setSpacing(4);
    right->setContentsMargins(right->contentsMargins().left(), right->contentsMargins().top(), 32,
                              16);
    QLabel *offline = label(top, "TopOfflineTextLabel", tr("Offline mode"), "title");
    offline->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    right->addWidget(offline);
    topLayout->addLayout(left);
    topLayout->addWidget(logo);
    topLayout->addLayout(right);
    layout->addWidget(top);

    m_stack = named<QStackedWidget>(this, "stackedWidget");
    m_stack->setFrameShape(QFrame::NoFrame);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_selectModePage = named<QWidget>(m_stack, "SelectModePage");
    m_selectModePage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *select = new QVBoxLayout(m_selectModePage);
    select->setObjectName(QStringLiteral("verticalLayout_7"));
    select->setSpacing(4);
    select->setContentsMargins(8, 8, 8, 8);
    select->addWidget(label(m_selectModePage, "EnterPersonNameLabel",
                            tr("1. Enter person or environment name:"), "largetitle"));
    QLabel *caption = label(
        m_selectModePage, "NameCaptionLabel",
        tr("Enter name, birthdate and gender of existing user exactly as the information appears "
           "in your account. If information is entered into \"Work Offline\" fields for a new "
           "user, a new profile will automatically be created upon next log-in."));
    caption->setWordWrap(true);
    select->addWidget(caption);

    auto *info = named<QWidget>(m_selectModePage, "AddInfoWidget");
    auto *grid = new QGridLayout(info);
    grid->setObjectName(QStringLiteral("AddInfoGridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(info, "label_18", tr("Name")), 0, 0);
    m_nameEdit = named<QLineEdit>(info, "InfoNameEdit");
    m_nameEdit->setPlaceholderText(tr("Start typing text..."));
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(label(info, "BirthDayLabel", tr("Birthday")), 1, 0);
    auto *birthday = named<QWidget>(info, "BirthDayControlWidget");
    auto *birthdayLayout = new QHBoxLayout(birthday);
    birthdayLayout->setObjectName(QStringLiteral("BirthDayControlLayout"));
    birthdayLayout->setSpacing(0);
    birthdayLayout->setContentsMargins(0, 0, 0, 0);
    // This stretch is index 0 until the constructor inserts the date editor in front of it.
    birthdayLayout->addStretch();
    grid->addWidget(birthday, 1, 1);
    grid->addWidget(label(info, "SexLabel", tr("Sex")), 2, 0);
    auto *sex = named<QWidget>(info, "SexWidget");
    auto *sexLayout = new QHBoxLayout(sex);
    sexLayout->setObjectName(QStringLiteral("horizontalLayout_15"));
    sexLayout->setSpacing(4);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    m_maleButton = named<QRadioButton>(sex, "InfoMaleButton");
    m_maleButton->setText(tr("Male"));
    m_femaleButton = named<QRadioButton>(sex, "InfoFemaleButton");
    m_femaleButton->setText(tr("Female"));
    // Female is the default; passPerson maps every unchecked male button to sex 1.
    m_femaleButton->setChecked(true);
    sexLayout->addWidget(m_maleButton);
    sexLayout->addWidget(m_femaleButton);
    sexLayout->addStretch();
    grid->addWidget(sex, 2, 1);
    select->addWidget(info);
    select->addWidget(
        label(m_selectModePage, "ShooseScanLabel", tr("2. Choose scan type:"), "largetitle"));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("ButtonLayout"));
    buttons->setSpacing(8);
    buttons->addStretch();
    // One button per kind in array order, between two stretches that centre the row.
    for (const ScanKind &kind : ScanKinds) {
        auto *button = named<QToolButton>(m_selectModePage, kind.button);
        // tr here uses the same NewExperimentWindow context as QT_TRANSLATE_NOOP, so the marked
        // texts are found.
        button->setText(tr(kind.text));
        button->setIcon(
            IconCache::icon(QStringLiteral(":/images/icons/") + QLatin1String(kind.icon)));
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Horizontally expanding, so the visible buttons share the row's width.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    select->addLayout(buttons);
    select->addStretch();
    m_stack->addWidget(m_selectModePage);

    m_experimentPage = named<QWidget>(m_stack, "ExperimentPage");
    auto *container = new QVBoxLayout(m_experimentPage);
    container->setObjectName(QStringLiteral("expContainerLayout"));
    container->setSpacing(4);
    container->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_experimentPage);
    layout->addWidget(m_stack);

    m_importAction = new QAction(tr("Import old"), this);
    // This name links the action to on_actionImportOldFiles_triggered.
    m_importAction->setObjectName(QStringLiteral("actionImportOldFiles"));
    m_importAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    // The constructor switches to the selection page later, once the menu bar is connected.
    m_stack->setCurrentWidget(m_experimentPage);
    // Must come after every named button and the action exist; the capture page and birthday
    // editor are created only later in the constructor.
    QMetaObject::connectSlotsByName(this);
}

void NewExperimentWindow::buildMenuBar()
{
    // The capture page keeps its buttons out of the Tab chain (Space scans); its menu, shown
    // with the page, is their way from the keyboard, as in the main window.
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    // Uses the main window's translation context, so "&Scan" gets the same translation there and
    // here.
    auto *menu = new MirrorMenu(QCoreApplication::translate("MainWindow", "&Scan"), bar);
    menu->setObjectName(QStringLiteral("menuCapture"));
    m_page->fillCaptureMenu(menu);
    bar->addMenu(menu);
    MirrorMenu::assignMnemonics(bar);
    // As the layout's menu bar it sits above the logo row.
    layout()->setMenuBar(bar);
    // The bar is visible only while the experiment page is current.
    connect(m_stack, &QStackedWidget::currentChanged, bar,
            [this, bar] { bar->setVisible(m_stack->currentWidget() == m_experimentPage); });
}

void NewExperimentWindow::offerScanKinds()
{
    UserData *user = UserData::instance();
    const QString scan = QStringLiteral("scan");
    for (const ScanKind &kind : ScanKinds) {
        // Found by object name, so each kind's button must carry the name it was created with.
        auto *button = findChild<QToolButton *>(QLatin1String(kind.button));
        const bool offered = user->checkPermission(scan, QLatin1String(kind.option));
        button->setVisible(offered);
        // Calibration has no caption key and always keeps its translated text.
        if (offered && kind.caption)
            button->setText(user->getTranslated(scan, QLatin1String(kind.caption)));
    }
}

bool NewExperimentWindow::passPerson()
{
    // Trimmed for the emptiness check and the user name; the name labels get the text as typed.
    const QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty()) {
        DialogChooser::current()->information(this, tr("Additional info"), tr("Please enter name"));
        m_nameEdit->setFocus();
        return false;
    }
    // A birthday is either left out (unknown) or a whole, valid date.
    int year = 0;
    int month = 0;
    int day = 0;
    m_birthday->dateParts(year, month, day);
    // Every part 0 means left out; a year with month and day still 0 counts as touched, so it
    // passes only when date() is valid.
    const bool untouched = year == 0 && month == 0 && day == 0;
    const QDate birthday = m_birthday->date();
    if (!untouched && !birthday.isValid()) {
        DialogChooser::current()->information(this, tr("Additional info"),
                                              tr("Please enter a complete birthday"));
        m_birthday->setFocus();
        return false;
    }
    m_page->setNameLabels(m_nameEdit->text());
    m_page->setUserName(name);
    // Male is 0, female 1.
    m_page->setUserSex(m_maleButton->isChecked() ? 0 : 1);
    // A null date stands for an unknown birthday.
    m_page->setUserBirthday(untouched ? QDate() : birthday);
    return true;
}

void NewExperimentWindow::selectScanType(int type)
{
    // Calibration skips the person check, and no person data is sent for it.
    if (type != ExperimentTypes::CALIBRATION_SCAN && !passPerson())
        return;
    // Recorded so that expEnded can tell a calibration from other scans.
    m_scanType = type;
    m_page->startExperimentPage(type);
    m_stack->setCurrentWidget(m_experimentPage);
    // Resizing by one pixel and back sends resize events through the page just shown.
    const QSize current = size();
    resize(current + QSize(1, 1));
    resize(current);
}

// Each slot is found through its button's object name and passes the type listed for that button
// in ScanKinds.
void NewExperimentWindow::on_FullScanButton_clicked()
{
    selectScanType(ExperimentTypes::FULL_SCAN);
}

void NewExperimentWindow::on_QuickScanButton_clicked()
{
    selectScanType(ExperimentTypes::STRESSTEST_SCAN);
}

void NewExperimentWindow::on_VarnikButton_clicked()
{
    selectScanType(ExperimentTypes::ENVIRONMENT_SCAN);
}

void NewExperimentWindow::on_OneFingerScanButton_clicked()
{
    selectScanType(ExperimentTypes::ONEFINGER_SCAN);
}

void NewExperimentWindow::on_CalibrationButton_clicked()
{
    selectScanType(ExperimentTypes::CALIBRATION_SCAN);
}

// Only a calculated result returns to the selection; the cancel flag is not read.
void NewExperimentWindow::expEnded(bool iscalc, bool)
{
    if (!iscalc)
        return;
    // Calibration returns without the saved-scan message.
    if (m_scanType != ExperimentTypes::CALIBRATION_SCAN)
        DialogChooser::current()->information(
            this, windowTitle(),
            tr("Scan has been saved. To see the results, log into the software and click "
               "<b>Upload</b>."));
    // The person fields are left as they were for the next scan.
    m_stack->setCurrentWidget(m_selectModePage);
}

void NewExperimentWindow::on_actionImportOldFiles_triggered()
{
    if (m_stack->currentWidget() == m_experimentPage)
        m_page->processImportEvent();
}

void NewExperimentWindow::closeEvent(QCloseEvent *event)
{
    // While an experiment runs the close is refused, so the dialog is neither closed nor deleted.
    if (m_page->isExperimentInProgress()) {
        DialogChooser::current()->information(this, windowTitle(),
                                              tr("Please stop the experiment."));
        event->ignore();
        return;
    }
    // Accepting lets the close go on, and WA_DeleteOnClose then deletes the dialog.
    event->accept();
}
