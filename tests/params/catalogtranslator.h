#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

// A translator that knows a few texts by (context, source), as a language file would.
class CatalogTranslator : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &translation)
    {
        m_texts.insert(qMakePair(QByteArray(context), QByteArray(source)), translation);
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(source)));
    }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};
