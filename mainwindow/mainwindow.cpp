#include "mainwindow.h"

#include "core/productinfo.h"
#include "devicecontrol/ui/tunedevicedialog.h"
#include "web/feedreader.h"
#include "web/ui/feedwindow.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

QString MainWindow::messageSeparator()
{
    return QStringLiteral("##########");
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_logOut(new QAction(this))
    , m_exit(new QAction(this))
    , m_fileMenu(menuBar()->addMenu(QString()))
    , m_welcome(new QLabel(this))
    , m_news(new QAction(this))
    , m_tuneDevice(new QAction(this))
    , m_deviceMenu(menuBar()->addMenu(QString()))
    , m_toolBar(addToolBar(QString()))
    , m_feedReader(new FeedReader(this))
    , m_feedWindow(new FeedWindow(m_feedReader, this))
{
    m_logOut->setObjectName(QStringLiteral("actionLog_out"));
    m_exit->setObjectName(QStringLiteral("actionExit"));
    m_exit->setShortcut(QKeySequence::Quit);
    m_fileMenu->addAction(m_logOut);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);

    m_tuneDevice->setObjectName(QStringLiteral("actionTuneDevice"));
    m_deviceMenu->addAction(m_tuneDevice);
    m_news->setObjectName(QStringLiteral("actionNews"));
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_toolBar->setMovable(false);
    addToolBarSpacer(m_toolBar, nullptr, 0);
    m_toolBar->addAction(m_news);
    updateNewsIcon();

    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setProperty("class", QStringLiteral("largetitle"));
    setCentralWidget(m_welcome);
    resize(1024, 700);
    retranslate();

    connect(m_logOut, &QAction::triggered, this, &MainWindow::on_actionLog_out_triggered);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
    connect(m_news, &QAction::triggered, this, &MainWindow::on_actionNews_triggered);
    connect(m_tuneDevice, &QAction::triggered, this, &MainWindow::on_actionTuneDevice_triggered);
    connect(m_feedReader, &FeedReader::newItemsChanged, this, &MainWindow::updateNewsIcon);
}

void MainWindow::updateNewsIcon()
{
    m_news->setIcon(QIcon(m_feedReader->newItems()
                              ? QStringLiteral(":/images/icons/bell-badge.svg")
                              : QStringLiteral(":/images/icons/bell.svg")));
}

void MainWindow::on_actionNews_triggered()
{
    const QToolButton *button = toolButtonForAction(m_news);
    const QPoint below = button ? button->mapToGlobal(QPoint(0, button->height()))
                                : mapToGlobal(QPoint(0, 0));
    m_feedWindow->move(below);
    m_feedWindow->resize(m_feedWindow->size().boundedTo(maximumSizeOnScreen(m_feedWindow, 0)));
    m_feedWindow->move(positionInsideScreen(m_feedWindow));
    m_feedWindow->show();
}

void MainWindow::on_actionTuneDevice_triggered()
{
    auto *dialog = new TuneDeviceDialog;
    dialog->show();
}

void MainWindow::handleMessage(const QString &message)
{
    const QStringList parts = message.split(messageSeparator(), Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.first() != QLatin1String("-d"))
        emit experimentFileRequested(parts.first());
    emit needToShow();
}

void MainWindow::on_actionLog_out_triggered()
{
    QCoreApplication::exit(logOutExitCode);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    setWindowTitle(productName());
    m_fileMenu->setTitle(tr("&File"));
    m_logOut->setText(tr("Log out"));
    m_exit->setText(tr("Exit"));
    m_deviceMenu->setTitle(tr("&Device"));
    m_tuneDevice->setText(tr("Tune device"));
    m_news->setText(tr("News"));
    m_toolBar->setWindowTitle(tr("Main tool bar"));
    m_welcome->setText(productName());
}
