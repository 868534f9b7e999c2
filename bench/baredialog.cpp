// The yardstick of the start-up measurement: the least a Qt Widgets program does to show a dialog
// of the login window's size. It shows the dialog modally, as the program shows its login window.
// With --raster it opts out of OpenGL-capable windows as the program does, which shows how much of
// the difference is Qt's default OpenGL set-up. With --text the dialog holds one line of text,
// which shows what a window's first text costs (the fonts found and loaded). With --main-window it
// shows an empty main window of the program's main window's size instead (the yardstick of resident
// memory, bench/memory.sh). With --form it shows the login window's kind of window and nothing
// else: the same kinds of widgets in the same layout, with the same texts and picture sizes, under
// the program's light style sheet (read from the build, its control pictures from the sources) and
// opting out of OpenGL-capable windows as the program does: what any Qt program pays for such a
// window, without the program's own start (settings, log, single instance, translations).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

template<typename T>
T *styled(QWidget *parent, const char *styleClass = nullptr)
{
    auto *widget = new T(parent);
    if (styleClass)
        widget->setProperty("class", QLatin1String(styleClass));
    return widget;
}

QWidget *textAndButton(QWidget *parent, QWidget *text, QWidget *button, int margin)
{
    auto *widget = new QWidget(parent);
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(margin, margin, margin, margin);
    row->addWidget(text);
    row->addStretch();
    row->addWidget(button);
    return widget;
}

QPixmap filled(int width, int height)
{
    QPixmap pixmap(width * 2, height * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

int showForm()
{
    QFile sheet(QStringLiteral(LUMIVEX_FORM_STYLE_SHEET));
    if (!sheet.open(QIODevice::ReadOnly))
        return 2;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll())
                            .replace(QLatin1String(":/theme/light/controls/"),
                                     QLatin1String(LUMIVEX_FORM_CONTROLS "/")));
    QDialog dialog(nullptr,
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("Form dialog"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.resize(282, 454);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setSpacing(4);
    layout->setContentsMargins(16, 16, 16, 16);

    auto *logo = styled<QLabel>(&dialog);
    logo->setFixedSize(250, 75);
    logo->setScaledContents(true);
    logo->setPixmap(filled(250, 75));
    layout->addWidget(logo, 0, Qt::AlignHCenter);

    // The languages' names as the program lists them; the box as wide as the widest Latin one.
    auto *languages = styled<QComboBox>(&dialog);
    languages->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QStringList names { QStringLiteral("English") };
    QFile list(QStringLiteral(LUMIVEX_FORM_LANGUAGE_NAMES));
    if (list.open(QIODevice::ReadOnly)) {
        for (const QString &line :
             QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            names.append(line.section(QLatin1Char('\t'), 1));
    }
    const QFontMetrics metrics = languages->fontMetrics();
    int widest = 0;
    for (const QString &name : names) {
        languages->addItem(name);
        if (std::all_of(name.cbegin(), name.cend(), [](QChar c) {
                return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common;
            }))
            widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    const int unit = std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
    languages->setMinimumContentsLength((widest + unit - 1) / unit);
    languages->setItemIcon(0, QIcon(filled(24, 16)));
    auto *languageRow = new QHBoxLayout;
    languageRow->addStretch();
    languageRow->addWidget(languages);
    layout->addLayout(languageRow);

    auto *loginLabel = styled<QLabel>(&dialog, "subtitle");
    loginLabel->setText(QStringLiteral("Login"));
    auto *login = styled<QComboBox>(&dialog);
    login->setEditable(true);
    login->setMaxVisibleItems(15);
    auto *passwordLabel = styled<QLabel>(&dialog, "subtitle");
    passwordLabel->setText(QStringLiteral("Password"));
    auto *password = styled<QLineEdit>(&dialog);
    password->setEchoMode(QLineEdit::Password);
    password->addAction(QIcon(filled(16, 16)), QLineEdit::TrailingPosition);
    layout->addWidget(loginLabel);
    layout->addWidget(login);
    layout->addWidget(passwordLabel);
    layout->addWidget(password);

    auto *remember = styled<QCheckBox>(&dialog);
    remember->setText(QStringLiteral("Remember me"));
    auto *link = styled<QLabel>(&dialog);
    link->setTextFormat(Qt::RichText);
    link->setText(QStringLiteral("<a href=\"https://example.org/forgotpassword.html\">Forgot "
                                 "password?</a>"));
    auto *rememberRow = new QHBoxLayout;
    rememberRow->addWidget(remember);
    rememberRow->addStretch();
    rememberRow->addWidget(link);
    layout->addLayout(rememberRow);

    auto *button = styled<QPushButton>(&dialog, "btn-info btn_big");
    button->setText(QStringLiteral("Login"));
    button->setIcon(QIcon(filled(24, 24)));
    button->setIconSize(QSize(24, 24));
    button->setEnabled(false);
    layout->addWidget(button);
    layout->addSpacing(8);
    const struct
    {
        const char *text;
        const char *textClass;
        const char *button;
        const char *buttonClass;
        int margin;
    } panels[] = { { "Don't need to connect?", "text-primary", "Work offline", "btn-primary", 0 },
                   { "Don't have an account?", "text-success", "Sign up", "btn-success", 0 },
                   { "Delete my account", nullptr, "Delete", "defbutton", 8 } };
    for (const auto &panel : panels) {
        auto *text = styled<QLabel>(&dialog, panel.textClass);
        text->setText(QLatin1String(panel.text));
        auto *tool = styled<QToolButton>(&dialog, panel.buttonClass);
        tool->setText(QLatin1String(panel.button));
        layout->addWidget(textAndButton(&dialog, text, tool, panel.margin));
    }
    login->setFocus();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return dialog.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    bool mainWindow = false;
    bool text = false;
    bool form = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--raster") == 0)
            QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        else if (std::strcmp(argv[i], "--form") == 0)
            form = true;
        else if (std::strcmp(argv[i], "--main-window") == 0)
            mainWindow = true;
        else if (std::strcmp(argv[i], "--text") == 0)
            text = true;
    }
    if (form) {
        // The program's own application settings.
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    }
    QApplication application(argc, argv);
    if (form)
        return showForm();
    if (mainWindow) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Bare main window"));
        window.resize(1000, 600);
        window.show();
        return QApplication::exec();
    }
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.resize(282, 454);
    if (text)
        (new QVBoxLayout(&dialog))->addWidget(new QLabel(QStringLiteral("Login")));
    return dialog.exec();
}
