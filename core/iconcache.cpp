#include "core/iconcache.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <private/qguiapplication_p.h>

namespace {

// The icon of a file as the application's style shows it in the normal state as well: Qt's icon
// engines hand only the other states to the style, which recolours icons for the theme (a grey
// icon lighter on the dark theme, a dark colour lightened there). Each rendering is kept in the
// pixmap cache beside the file's own, and goes with it when the theme changes.
class StyledIconEngine : public QIconEngine
{
public:
    explicit StyledIconEngine(const QIcon &file)
        : m_file(file)
    { }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = m_file.pixmap(size, mode, state);
        if (mode != QIcon::Normal || drawn.isNull())
            return drawn;
        // Keyed by what is drawn (the file's icon, the size, the state) and the colour it is made
        // legible on, not by the drawn pixmap: on a screen scaled by a factor the file's icon
        // hands out a new copy of its rendering each time, and a key of that copy would leave a
        // new entry in the pixmap cache at every repaint.
        const QString key = QStringLiteral("styledicon_%1_%2x%3_%4_%5")
                                .arg(m_file.cacheKey(), 0, 16)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(state))
                                .arg(QGuiApplication::palette().color(QPalette::Window).rgba(), 0,
                                     16);
        QPixmap styled;
        if (QPixmapCache::find(key, &styled))
            return styled;
        if (auto *gui = QGuiApplicationPrivate::instance())
            styled = gui->applyQIconStyleHelper(mode, drawn);
        if (styled.isNull())
            styled = drawn;
        QPixmapCache::insert(key, styled);
        return styled;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_file.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return m_file.availableSizes(mode, state);
    }

    QIconEngine *clone() const override { return new StyledIconEngine(m_file); }
    QString key() const override { return QStringLiteral("StyledIconEngine"); }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = m_file.isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QIcon m_file;
};

QHash<QString, QIcon> &icons()
{
    static QHash<QString, QIcon> table;
    return table;
}

// Icons hold objects of Qt's icon plugins: they go with the application object, not after it.
void clearIcons()
{
    icons().clear();
}

} // namespace

QIcon IconCache::icon(const QString &fileName)
{
    QHash<QString, QIcon> &table = icons();
    auto found = table.constFind(fileName);
    if (found != table.constEnd())
        return *found;
    if (table.isEmpty())
        qAddPostRoutine(clearIcons);
    return *table.insert(fileName, QIcon(new StyledIconEngine(QIcon(fileName))));
}

int IconCache::count()
{
    return icons().size();
}
