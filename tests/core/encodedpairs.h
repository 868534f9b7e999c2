#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A stored tab order as an independent encoder writes it: Base64 of a Qt data stream of
// (key, visible) pairs given as "key:0,key:1". Empty when python3 fails.
inline QString encodedPairs(const QString &pairs)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sys,struct,base64\n"
                                  "pairs=[p.split(':') for p in sys.argv[1].split(',') if p]\n"
                                  "b=struct.pack('>I',len(pairs))\n"
                                  "for k,v in pairs:\n"
                                  "  u=k.encode('utf-16-be')\n"
                                  "  b+=struct.pack('>I',len(u))+u+struct.pack('B',int(v))\n"
                                  "print(base64.b64encode(b).decode())"),
                   pairs });
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}
