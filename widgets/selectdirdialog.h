#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QFileSystemModel;
class QToolButton;
class QTreeView;

// The program's folder chooser: the file system as a tree of names, the folder chosen last
// remembered across runs ("selectdirdialog/currentpath"), a "New folder" button in the tree's
// corner, and optionally the demand that the chosen folder holds files matching a name filter.
class SelectDirDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDirDialog(QWidget *parent = nullptr);
    ~SelectDirDialog() override;

    // Runs the dialog modally; the chosen folder, or an empty text when cancelled.
    static QString selectDirectory(const QString &title, const QString &nameFilter,
                                   QWidget *parent = nullptr);

    // Called once before the dialog runs; an empty filter accepts any folder.
    void setNameFilter(const QString &filter);
    QString selectedDirectory() const { return m_chosen; }
    QString rememberedDirectory() const { return m_remembered; }
    QTreeView *treeView() const { return m_tree; }
    QFileSystemModel *model() const { return m_model; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }
    QToolButton *newFolderButton() const { return m_newFolder; }

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void createDirClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeNewFolderButton();
    void refuse();

    QString m_chosen;
    QString m_remembered;
    QString m_filter;
    QFileSystemModel *m_model;
    QTreeView *m_tree;
    QDialogButtonBox *m_buttons;
    QToolButton *m_newFolder;
};
