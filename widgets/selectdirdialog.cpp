/*
 * A modal folder chooser built on a QFileSystemModel tree showing only names, with a "New folder"
 * tool button floated over the tree's top-right corner rather than placed in the layout. The
 * remembered folder is read from AppConfig (falling back to the Documents folder), selected and
 * centred once the model first lays out, and written back in the destructor. OK passes through
 * on_buttonBox_clicked, which turns a selected file into its folder, applies the optional name
 * filter, and only then accepts and updates the remembered folder.
 */
#include "widgets/selectdirdialog.h"

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/iconcache.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const char rememberedKey[] = "selectdirdialog/currentpath";
}

SelectDirDialog::SelectDirDialog(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SelectDirDialog"));
    resize(500, 400);
    setWindowTitle(QString());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    m_model = new QFileSystemModel(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("DirTreeView"));
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->header()->hide();
    layout->addWidget(m_tree);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                     Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);
    // Only rejected is wired to QDialog; accepted is not, so OK can close the dialog only through
    // the validation in on_buttonBox_clicked.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &SelectDirDialog::on_buttonBox_clicked);

    m_remembered = AppConfig::instance()->stringValue(QLatin1String(rememberedKey));
    if (m_remembered.isEmpty())
        m_remembered = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    // Not added to the layout: placeNewFolderButton positions it by hand on every show and resize.
    m_newFolder = new QToolButton(this);
    m_newFolder->setFixedSize(28, 28);
    m_newFolder->setText(QString());
    m_newFolder->setIcon(IconCache::icon(QStringLiteral(":/images/icons/folder-plus.svg")));
    m_newFolder->setIconSize(QSize(24, 24));
    m_newFolder->setToolTip(tr("New folder"));
    m_newFolder->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_newFolder, &QToolButton::clicked, this, &SelectDirDialog::createDirClicked);

    m_tree->setModel(m_model);
    // Hides size, type and date, leaving just the name column.
    for (int column = 1; column <= 3; ++column)
        m_tree->hideColumn(column);
    centerOnScreen(this);
}

SelectDirDialog::~SelectDirDialog()
{
    // Saved even after a cancel; m_remembered then still holds the value loaded at construction or
    // the last accepted folder.
    AppConfig::instance()->setValue(QLatin1String(rememberedKey), m_remembered);
}

QString SelectDirDialog::selectDirectory(const QString &title, const QString &nameFilter,
                                         QWidget *parent)
{
    SelectDirDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setNameFilter(nameFilter);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedDirectory() : QString();
}

void SelectDirDialog::setNameFilter(const QString &filter)
{
    m_filter = filter;
    if (!filter.isEmpty()) {
        m_model->setNameFilters({ filter });
        // Non-matching files are hidden rather than shown greyed out.
        m_model->setNameFilterDisables(false);
    }
    // An empty root path makes the model cover the whole file system; it fills in asynchronously,
    // so the remembered folder may not be laid out yet.
    m_model->setRootPath(QString());
    m_model->setProperty("startup", true);
    m_tree->setCurrentIndex(m_model->index(m_remembered));
    // The "startup" flag lets only the first layoutChanged scroll to the remembered folder; later
    // layout changes from browsing leave the view alone.
    connect(m_model, &QFileSystemModel::layoutChanged, this, [this] {
        if (!m_model->property("startup").toBool())
            return;
        m_model->setProperty("startup", false);
        // Deferred to the event loop so the tree has taken in the new layout before it scrolls.
        QTimer::singleShot(0, this, [this] {
            m_tree->scrollTo(m_model->index(m_remembered), QAbstractItemView::PositionAtCenter);
            placeNewFolderButton();
        });
    });
}

void SelectDirDialog::placeNewFolderButton()
{
    const QScrollBar *bar = m_tree->verticalScrollBar();
    // Keeps the button clear of the vertical scroll bar: a 14 px bar puts its right edge 16 px
    // inside the tree's, otherwise 2 px.
    const int s = bar->isVisible() ? bar->width() + 2 : 2;
    const QRect tree = m_tree->geometry();
    m_newFolder->move(tree.right() - m_newFolder->width() - s, tree.top() + 2);
}

void SelectDirDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::createDirClicked()
{
    QModelIndex index = m_tree->currentIndex();
    if (!index.isValid())
        return;
    // A selected file stands for the folder that holds it.
    if (!m_model->isDir(index)) {
        index = index.parent();
        if (!m_model->isDir(index))
            return;
    }
    const QString name = DialogChooser::current()
                                 ->textInput(this, tr("Enter folder name"), tr("Name"))
                                 .trimmed();
    if (name.isEmpty())
        return;
    // A name, not a path: nothing that leads into another folder.
    if (sanitizeFileName(name) != name)
        return;
    // An invalid index means the folder was not created, and the selection stays as it was.
    const QModelIndex created = m_model->mkdir(index, name);
    if (created.isValid())
        m_tree->setCurrentIndex(created);
}

void SelectDirDialog::refuse()
{
    DialogChooser::current()->information(this, windowTitle(), tr("Please select valid directory"));
    m_tree->setFocus();
}

void SelectDirDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (m_buttons->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QModelIndex index = m_tree->currentIndex();
    if (!index.isValid()) {
        refuse();
        return;
    }
    QString chosen = m_model->filePath(index);
    const QFileInfo info(chosen);
    // A file was selected, so its containing folder is what gets returned.
    if (info.isFile())
        chosen = info.absolutePath();
    // With a filter, the folder must contain at least one file matching it, otherwise the choice
    // is refused and the dialog stays open.
    if (!m_filter.isEmpty() && listFiles(chosen, { m_filter }).isEmpty()) {
        refuse();
        return;
    }
    m_chosen = chosen;
    m_remembered = chosen;
    accept();
}
