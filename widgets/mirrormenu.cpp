#include "widgets/mirrormenu.h"

#include <QMenuBar>
#include <QPointer>

namespace {

const char kSourceProperty[] = "mirroredAction";

// The text as shown, without its mnemonic marks; a doubled ampersand stays one ampersand.
QString plainText(const QString &text, int *mnemonic)
{
    QString plain;
    *mnemonic = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text.at(i) != QLatin1Char('&') && *mnemonic < 0)
                *mnemonic = plain.size();
        }
        plain.append(text.at(i));
    }
    return plain;
}

} // namespace

MirrorMenu::MirrorMenu(const QString &title, QWidget *parent) : QMenu(title, parent)
{
    // Texts and visibility may change while the menu is closed (the account's names, the
    // page that is shown): the mnemonics are chosen again for what the menu shows now.
    connect(this, &QMenu::aboutToShow, this, &MirrorMenu::relabel);
}

QString MirrorMenu::withMnemonic(const QString &text, QString &used)
{
    int marked = -1;
    const QString plain = plainText(text, &marked);
    const auto isFree = [&](int i) {
        const QChar c = plain.at(i);
        return c.isLetterOrNumber() && !used.contains(c.toLower());
    };
    int chosen = marked >= 0 && isFree(marked) ? marked : -1;
    // Word starts first, then any letter or digit.
    for (int i = 0; chosen < 0 && i < plain.size(); ++i)
        if ((i == 0 || !plain.at(i - 1).isLetterOrNumber()) && isFree(i))
            chosen = i;
    for (int i = 0; chosen < 0 && i < plain.size(); ++i)
        if (isFree(i))
            chosen = i;
    QString result;
    for (int i = 0; i < plain.size(); ++i) {
        if (i == chosen)
            result.append(QLatin1Char('&'));
        else if (plain.at(i) == QLatin1Char('&'))
            result.append(QLatin1Char('&'));
        result.append(plain.at(i));
    }
    if (chosen >= 0)
        used.append(plain.at(chosen).toLower());
    return result;
}

void MirrorMenu::assignMnemonics(QMenuBar *bar)
{
    QString used;
    for (QAction *title : bar->actions()) {
        if (title->isSeparator() || !title->isVisible())
            continue;
        const QString text = withMnemonic(title->text(), used);
        if (text != title->text())
            title->setText(text);
    }
}

QAction *MirrorMenu::sourceOf(const QAction *entry)
{
    return entry ? entry->property(kSourceProperty).value<QAction *>() : nullptr;
}

QAction *MirrorMenu::addMirror(QAction *source)
{
    auto *entry = new QAction(this);
    entry->setObjectName(source->objectName() + QStringLiteral("Entry"));
    entry->setProperty(kSourceProperty, QVariant::fromValue(source));
    addAction(entry);
    const QPointer<QAction> guarded(source);
    connect(source, &QAction::changed, entry, [this, entry] { follow(entry); });
    connect(entry, &QAction::triggered, source, [this, entry, guarded] {
        if (!guarded)
            return;
        guarded->trigger();
        // An exclusive page action that was already on stays on: the entry shows it again.
        follow(entry);
    });
    follow(entry);
    return entry;
}

void MirrorMenu::follow(QAction *entry)
{
    const QAction *source = sourceOf(entry);
    if (!source)
        return;
    entry->setIcon(source->icon());
    entry->setCheckable(source->isCheckable());
    entry->setChecked(source->isChecked());
    entry->setEnabled(source->isEnabled());
    entry->setVisible(source->isVisible());
    entry->setToolTip(source->toolTip());
    relabel();
}

void MirrorMenu::relabel()
{
    QString used;
    for (QAction *entry : actions()) {
        const QAction *source = sourceOf(entry);
        if (!source || !entry->isVisible())
            continue;
        QString text = withMnemonic(source->text(), used);
        // The key stays with the action; the menu shows it after a tab.
        if (!source->shortcut().isEmpty())
            text += QLatin1Char('\t') + source->shortcut().toString(QKeySequence::NativeText);
        if (entry->text() != text)
            entry->setText(text);
    }
}
