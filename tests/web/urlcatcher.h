#pragma once

// Catches the addresses a window hands to the desktop's web browser (or any other handler) while
// it lives, in place of opening them. A test that includes this also includes "moc_urlcatcher.cpp".

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char *scheme : { "http", "https", "file", "javascript", "mailto" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : { "http", "https", "file", "javascript", "mailto" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};
