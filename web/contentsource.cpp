/*
 * Keeps a source's account and the enciphered login data built from it; registering JsonRpcMessage
 * as a meta-type lets it travel through queued signals such as ready().
 */
#include "web/contentsource.h"

#include "web/stringcipher.h"

ContentSource::ContentSource(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<JsonRpcMessage>();
}

void ContentSource::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    m_loginData = makeLoginData(login, password);
}

QString ContentSource::makeLoginData(const QString &login, const QString &password)
{
    const QString plain = login + QLatin1String("|||") + password + QLatin1String("|||lumivex");
    return StringCipher(StringCipher::programKey()).encipherText(plain);
}
