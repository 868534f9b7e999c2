#include "lists/ui/viewexpwidget.h"

#include "data/datafile.h"
#include "lists/carditem.h"
#include "lists/ui/summaryexpwindow.h"

#include <QLabel>

ViewExpWidget::ViewExpWidget(QWidget *parent)
    : QStackedWidget(parent)
    , m_status(new QLabel(this))
    , m_window(new SummaryExpWindow(this))
    , m_file(std::make_unique<DataFile>())
{
    m_status->setAlignment(Qt::AlignCenter);
    // A download failure names the address and the server's answer: it wraps to the view's width
    // instead of widening the view.
    m_status->setWordWrap(true);
    addWidget(m_status);
    addWidget(m_window);
    connect(m_window, &ExpWindow::expDataChanged, this, &ViewExpWidget::expDataChanged);
}

ViewExpWidget::~ViewExpWidget() = default;

bool ViewExpWidget::loadExperiment(const QString &fileName, QSharedPointer<CardItem> card,
                                   int expId, const QString &comments)
{
    if (!m_loadedFileName.isEmpty() && fileName == m_loadedFileName)
        return true;
    m_loadedFileName.clear();
    if (card) {
        m_file->setCardId(card->id());
        m_file->setUserName(card->name());
        m_file->setUserSex(card->sex());
        m_file->setUserBirthday(card->birthday());
    }
    if (!m_file->load(fileName))
        return false;
    m_file->setComments(comments);
    m_file->setExpId(expId);
    if (!m_window->setDataFile(m_file.get()))
        return false;
    m_loadedFileName = fileName;
    setCurrentWidget(m_window);
    return true;
}

void ViewExpWidget::showStatusText(const QString &text, const QString &caption)
{
    m_status->setText(caption + QLatin1Char(' ') + text);
    setCurrentWidget(m_status);
    m_loadedFileName.clear();
}

void ViewExpWidget::save()
{
    if (currentWidget() == m_window)
        m_window->save();
}

QString ViewExpWidget::statusText() const
{
    return m_status->text();
}

bool ViewExpWidget::isShowingResult() const
{
    return currentWidget() == m_window;
}
