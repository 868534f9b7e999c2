// A helper that takes a context and a text, as QCoreApplication::translate does.
#include <QCoreApplication>

static QString trIn(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

QString parametersTitle()
{
    return trIn("DataFile", "Parameters");
}
