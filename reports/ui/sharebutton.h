#pragma once

#include <QToolButton>

#include <functional>

// The tool button with which a window shares what it shows. Its menu offers the share targets;
// when one is chosen, the window's share-data function fills in the title, the content (Base64
// text) and its type, and the share runs under an overlay over the window. A function that
// leaves the content empty shares nothing.
class ShareButton : public QToolButton
{
    Q_OBJECT

public:
    using ShareData = std::function<void(QString &title, QString &content, QString &type)>;

    // An empty share-data function makes a button that shares nothing.
    ShareButton(QWidget *parent, ShareData shareData);

public slots:
    void share();

private:
    ShareData m_shareData;
};
