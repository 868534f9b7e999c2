#include "mainwindow.h"

#include "core/productinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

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
{
    m_logOut->setObjectName(QStringLiteral("actionLog_out"));
    m_exit->setObjectName(QStringLiteral("actionExit"));
    m_exit->setShortcut(QKeySequence::Quit);
    m_fileMenu->addAction(m_logOut);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);

    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setProperty("class", QStringLiteral("largetitle"));
    setCentralWidget(m_welcome);
    resize(1024, 700);
    retranslate();

    connect(m_logOut, &QAction::triggered, this, &MainWindow::on_actionLog_out_triggered);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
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
    m_welcome->setText(productName());
}
