#pragma once

#include <QDialog>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QToolButton;

// Shows a share link with its QR code, each with a button that copies it to the clipboard.
class ShareLinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShareLinkDialog(const QString &url, QWidget *parent = nullptr);
    ~ShareLinkDialog() override;

private slots:
    void on_CopyUrlButton_clicked();
    void on_CopyQrButton_clicked();

private:
    QString m_url;
    QGridLayout *m_gridLayout;
    QLabel *m_urlLabel;
    QToolButton *m_copyUrlButton;
    QLabel *m_qrLabel;
    QToolButton *m_copyQrButton;
    QDialogButtonBox *m_buttonBox;
};
