/*
 * Each error carries two messages. The English text, with its argument and reason filled in, goes
 * to std::runtime_error, while the untranslated text, argument and reason are kept so that
 * message() can translate them later under the ChakraMusicError context.
 */
#include "reports/chakramusicerror.h"

#include <QCoreApplication>

namespace {

QString filledIn(const QString &text, const QString &argument)
{
    // The argument is filled in only where the text has a placeholder.
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

QString withReason(const QString &text, const QString &reason)
{
    // The reason, when given, goes on its own line.
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

} // namespace

ChakraMusicError::ChakraMusicError(const char *text, const QString &argument, const QString &reason)
    : ChakraMusicError(withReason(filledIn(QString::fromUtf8(text), argument), reason), text,
                       argument, reason)
{ }

ChakraMusicError::ChakraMusicError(const QString &english, const char *text,
                                   const QString &argument, const QString &reason)
    : std::runtime_error(english.toStdString())
    , m_text(text)
    , m_argument(argument)
    , m_reason(reason)
{ }

ChakraMusicError ChakraMusicError::translated(const QString &text)
{
    // A null text marks an already translated message, which message() returns unchanged.
    return ChakraMusicError(text, nullptr, text, QString());
}

QString ChakraMusicError::message() const
{
    if (!m_text)
        return m_argument;
    return withReason(filledIn(QCoreApplication::translate("ChakraMusicError", m_text), m_argument),
                      m_reason);
}
