#pragma once

#include "data/auraparam.h"
#include "data/paramsbase.h"

#include <QSize>

// The energy field of a full scan, or of one half of a before/after experiment: three views of
// the glow around a body silhouette, from the left, the front and the right.
class AuraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(AuraParam *left READ left CONSTANT)
    Q_PROPERTY(AuraParam *front READ front CONSTANT)
    Q_PROPERTY(AuraParam *right READ right CONSTANT)
    Q_PROPERTY(QSize boundSize READ boundSize CONSTANT)
    Q_PROPERTY(bool paletteSupported READ paletteSupported CONSTANT)

public:
    explicit AuraParams(DataFile *parent);
    ~AuraParams() override;

    // Reads the views "efieldl", "efieldf" and "efieldr" below the node at path, in parallel on
    // Qt's global thread pool.
    void load(const QString &path, ExperimentTypes::Type type) override;

    AuraParam *left() const { return m_left; }
    AuraParam *front() const { return m_front; }
    AuraParam *right() const { return m_right; }
    // The size that holds each view's colour picture centred on that view's ellipse centre;
    // (-1, -1) until a load succeeds.
    QSize boundSize() const { return m_boundSize; }
    // Whether the black-and-white pictures, and so the palette pictures, exist.
    bool paletteSupported() const { return m_paletteSupported; }

    // The larger width and the larger height of boundSize and size.
    Q_INVOKABLE QSize expandedTo(const QSize &size) const;

private:
    AuraParam *m_left;
    AuraParam *m_front;
    AuraParam *m_right;
    QSize m_boundSize { -1, -1 };
    bool m_paletteSupported = false;
};
