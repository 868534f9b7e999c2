#include "widgets/svgcacheinternal.h"

#include <QCoreApplication>
#include <QSvgRenderer>
#include <QThread>

SVGCacheInternal::SVGCacheInternal(QObject *parent) : QObject(parent)
{
    m_cache.setMaxCost(maximumCost);
}

SVGCacheInternal::~SVGCacheInternal() = default;

QSharedPointer<QSvgRenderer> SVGCacheInternal::renderer(const QString &fileName)
{
    // The cache has no lock: a caller on another thread gets a renderer of its own.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        return QSharedPointer<QSvgRenderer>::create(fileName);
    if (QSharedPointer<QSvgRenderer> *cached = m_cache.object(fileName))
        return *cached;
    auto *entry = new QSharedPointer<QSvgRenderer>(new QSvgRenderer(fileName));
    const QSharedPointer<QSvgRenderer> result = *entry;
    // Evicts the least recently used entries until the new one fits.
    m_cache.insert(fileName, entry, 1);
    return result;
}
