// Feeds arbitrary text to the log's credential masking: it must not crash, and masking what it
// already masked must change nothing. The same bytes also make a secret, which is written in one
// of the forms that reach the log (JSON, Qt's debug text of maps and lists, URLs, "name: value")
// under a secret name: no piece of it may stay visible once masked.
#include "core/credentialmask.h"

#include <QByteArray>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const char *const Names[] = { "logindata", "passphrase", "password",     "passwd",
                              "pass",      "pwd",        "user_password" };

// The secret in depth layers of lists and maps, alternately.
QVariant nested(const QString &secret, int depth)
{
    QVariant value = secret;
    for (int layer = 0; layer < depth; ++layer) {
        if (layer % 2 == 0)
            value = QVariantList { QStringLiteral("x]\"}"), value, 5 };
        else
            value = QVariantMap { { QStringLiteral("value"), value } };
    }
    return value;
}

// The secret without the characters that would end the form it stands in.
QString without(QString secret, const QString &characters)
{
    for (const QChar c : characters)
        secret.remove(c);
    return secret;
}

// The secret written in one of the forms, chosen by the first bytes.
QString planted(const QString &secret, uint8_t form, const QString &name, int depth)
{
    const QVariant value = nested(secret, depth);
    const QJsonObject object { { QStringLiteral("id"), 5 },
                               { name, QJsonValue::fromVariant(value) } };
    const QVariantMap map { { QStringLiteral("login"), QStringLiteral("anna") }, { name, value } };
    QString text;
    switch (form % 10) {
    case 0:
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    case 1:
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    case 2: {
        const QString body = QString::fromUtf8(QJsonDocument(object).toJson());
        const QJsonObject carried { { QStringLiteral("body"), body } };
        return QString::fromUtf8(QJsonDocument(carried).toJson(QJsonDocument::Compact));
    }
    case 3:
        QDebug(&text) << map;
        return text;
    case 4:
        QDebug(&text) << "request" << QVariant(map) << "sent";
        return text;
    case 5: {
        QUrl url(QStringLiteral("http://service.test/rqx/dl.php"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("login"), QStringLiteral("anna"));
        query.addQueryItem(name, secret);
        query.addQueryItem(QStringLiteral("id"), QStringLiteral("4"));
        url.setQuery(query);
        return QStringLiteral("GET ") + url.toString() + QStringLiteral(" failed");
    }
    case 6: {
        QUrl url(QStringLiteral("http://service.test/rqx/rpc.php"));
        url.setUserName(QStringLiteral("anna"));
        url.setPassword(secret);
        return QStringLiteral("GET ") + url.toString() + QStringLiteral(" failed");
    }
    case 7:
        // Typed raw: anything but an '@' or what ends a quoted URL.
        return QStringLiteral("GET http://bob:") + without(secret, QStringLiteral("@\"\\<>"))
            + QStringLiteral("@service.test/x failed");
    case 8: {
        // The same in a JSON text, where control characters are escapes.
        const QJsonObject message { { QStringLiteral("server"),
                                      QStringLiteral("http://bob:")
                                          + without(secret, QStringLiteral("@\"\\<>"))
                                          + QStringLiteral("@service.test/x") } };
        return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    }
    default:
        // A bare value ends at its line's end, and at a double quote that closes what it
        // stands in.
        return name + QStringLiteral(": ") + without(secret, QStringLiteral("\n\r\""))
            + QStringLiteral("\nnext line");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString masked = maskCredentials(text);
    if (maskCredentials(masked) != masked)
        std::abort();

    if (size < 3)
        return 0;
    // Marks at both ends of the secret show a value cut short on either side.
    const QString secret = QStringLiteral("Zq7")
        + QString::fromUtf8(reinterpret_cast<const char *>(data + 3), int(size - 3))
        + QStringLiteral("7qZ");
    const QString name = QLatin1String(Names[data[1] % (sizeof Names / sizeof *Names)]);
    const QString form = planted(secret, data[0], name, data[2] % 4);
    const QString shown = maskCredentials(form);
    if (shown.contains(QLatin1String("Zq7")) || shown.contains(QLatin1String("7qZ"))) {
        std::fprintf(stderr, "A secret stays visible:\n%s\nmasked:\n%s\n", qPrintable(form),
                     qPrintable(shown));
        std::abort();
    }
    return 0;
}
