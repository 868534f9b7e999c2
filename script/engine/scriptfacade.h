#pragma once

#include <QJSValue>

class QJSEngine;

// A wrapped QObject would show scripts every slot, property and signal of QObject as well
// (deleteLater, objectName, destroyed). Scripts get plain objects instead whose functions call
// the wrapped object, which they cannot reach. Made once per engine; must go before the engine.
class ScriptFacades
{
public:
    explicit ScriptFacades(QJSEngine *engine);

    QJSEngine *engine() const { return m_engine; }
    // "console" with log only.
    QJSValue console(QObject *console) const;
    // A picture with width, height, pixel, setColor, setHSVColor and show; the engine owns the
    // picture object.
    QJSValue picture(QObject *picture) const;

private:
    QJSEngine *m_engine;
    mutable QJSValue m_consoleMaker;
    mutable QJSValue m_pictureMaker;
};
