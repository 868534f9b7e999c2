#pragma once

#include <QDialog>
#include <QMarginsF>
#include <QPixmap>
#include <QSizeF>

#include <memory>

class QAbstractButton;
class QRadioButton;

namespace Ui {
class PageOptionsDialog;
}

// The "Page setup" dialog of the document editor: paper format, page margins, page numbers and
// the Header and Footer pictures. It holds no settings itself: the editor fills it from its
// report printer and copies the values back after OK.
class PageOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Pictures larger than this (pixels) on a side are scaled down when loaded.
    static constexpr int maxPictureSide = 2000;

    explicit PageOptionsDialog(QWidget *parent = nullptr);
    ~PageOptionsDialog() override;

    // Shows the paper and bounds the margins (a quarter of the paper's width for left and right,
    // of its height for top and bottom) and the picture sizes.
    void setPageInfo(const QString &name, const QSizeF &sizeMm);

    // Millimetre values are shown in whole millimetres.
    QMarginsF margins() const;
    void setMargins(const QMarginsF &marginsMm);
    bool showPageNumbers() const;
    void setShowPageNumbers(bool show);
    int pageNumbersAlignment() const;
    void setPageNumbersAlignment(int alignment);
    int pageNumbersFontSize() const;
    void setPageNumbersFontSize(int points);

    int headerAlignment() const;
    void setHeaderAlignment(int alignment);
    QSizeF headerSize() const;
    void setHeaderSize(const QSizeF &sizeMm);
    QPixmap headerPicture() const;
    void setHeaderPicture(const QPixmap &pixmap);
    bool headerPictureChanged() const { return m_headerPictureChanged; }

    int footerAlignment() const;
    void setFooterAlignment(int alignment);
    QSizeF footerSize() const;
    void setFooterSize(const QSizeF &sizeMm);
    QPixmap footerPicture() const;
    void setFooterPicture(const QPixmap &pixmap);
    bool footerPictureChanged() const { return m_footerPictureChanged; }

private slots:
    void on_HeaderLoadPictureButton_clicked();
    void on_HeaderClearPictureButton_clicked();
    void on_FooterLoadPictureButton_clicked();
    void on_FooterClearPictureButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);
    void valueChanged(int value);

private:
    struct Block;
    Block block(const QString &kind) const;
    int blockAlignment(const QString &kind) const;
    void setBlockAlignment(const QString &kind, int alignment);
    QSizeF blockSize(const QString &kind) const;
    void setBlockSize(const QString &kind, const QSizeF &sizeMm);
    QPixmap blockPicture(const QString &kind) const;
    void showBlockPicture(const QString &kind, const QPixmap &pixmap);
    bool loadPicture(const QString &kind);
    void clearPicture(const QString &kind);

    std::unique_ptr<Ui::PageOptionsDialog> ui;
    bool m_headerPictureChanged = false;
    bool m_footerPictureChanged = false;
    bool m_updatingSizes = false;
};
