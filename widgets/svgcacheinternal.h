#pragma once

#include <QCache>
#include <QObject>
#include <QSharedPointer>

class QSvgRenderer;

// A least-recently-used cache of parsed SVG renderers by file name, at most 100 of them.
// Renderers are handed out shared: one that falls out of the cache lives on while a caller still
// holds it. GUI thread only.
class SVGCacheInternal : public QObject
{
    Q_OBJECT

public:
    static constexpr int maximumCost = 100;

    explicit SVGCacheInternal(QObject *parent = nullptr);
    ~SVGCacheInternal() override;

    // The cached renderer of the file, created on a miss (a file that cannot be loaded gives a
    // renderer that draws nothing, cached like any other).
    QSharedPointer<QSvgRenderer> renderer(const QString &fileName);
    int count() const { return m_cache.count(); }
    void clear() { m_cache.clear(); }

private:
    QCache<QString, QSharedPointer<QSvgRenderer>> m_cache;
};
