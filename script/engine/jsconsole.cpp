/*
 * Forwards the script's console output to its host, and drops it when there is none.
 */
#include "script/engine/jsconsole.h"

#include "script/engine/scripthost.h"

JSConsole::JSConsole(ScriptHost *owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{ }

void JSConsole::log(const QString &msg)
{
    if (m_owner)
        m_owner->log(msg);
}
