/*
 * Builds the plain script objects that scripts get for the console and for pictures. Two maker
 * functions are evaluated once per engine. Each call wraps a QObject with newQObject and passes it
 * to a maker, which returns an object forwarding only the methods it lists.
 */
#include "script/engine/scriptfacade.h"

#include <QJSEngine>

namespace {

// String converts any value, undefined included, so log always receives text.
const char consoleMaker[] = R"((function (c) {
    return { log: function (msg) { c.log(String(msg)); } };
}))";

// width and height are copied once into read-only properties, fixed at the moment of wrapping.
const char pictureMaker[] = R"((function (p) {
    var image = {
        pixel: function (x, y) { return p.pixel(x, y); },
        setColor: function (index, r, g, b) { p.setColor(index, r, g, b); },
        setHSVColor: function (index, h, s, v) { p.setHSVColor(index, h, s, v); },
        show: function () { p.show(); }
    };
    Object.defineProperty(image, "width", { value: p.width, enumerable: true });
    Object.defineProperty(image, "height", { value: p.height, enumerable: true });
    return image;
}))";

} // namespace

ScriptFacades::ScriptFacades(QJSEngine *engine)
    : m_engine(engine)
    , m_consoleMaker(engine->evaluate(QString::fromLatin1(consoleMaker)))
    , m_pictureMaker(engine->evaluate(QString::fromLatin1(pictureMaker)))
{ }

QJSValue ScriptFacades::console(QObject *console) const
{
    return m_consoleMaker.call({ m_engine->newQObject(console) });
}

QJSValue ScriptFacades::picture(QObject *picture) const
{
    return m_pictureMaker.call({ m_engine->newQObject(picture) });
}
