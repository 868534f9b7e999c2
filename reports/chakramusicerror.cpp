#include "reports/chakramusicerror.h"

#include <QCoreApplication>

namespace {

QString filledIn(const QString &text, const QString &argument)
{
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

} // namespace

ChakraMusicError::ChakraMusicError(const char *text, const QString &argument)
    : ChakraMusicError(filledIn(QString::fromUtf8(text), argument), text, argument)
{ }

ChakraMusicError::ChakraMusicError(const QString &english, const char *text,
                                   const QString &argument)
    : std::runtime_error(english.toStdString())
    , m_text(text)
    , m_argument(argument)
{ }

ChakraMusicError ChakraMusicError::translated(const QString &text)
{
    return ChakraMusicError(text, nullptr, text);
}

QString ChakraMusicError::message() const
{
    if (!m_text)
        return m_argument;
    return filledIn(QCoreApplication::translate("ChakraMusicError", m_text), m_argument);
}
