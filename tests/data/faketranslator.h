#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QTranslator>

// A translator made in the test: (context, source) pairs mapped to the texts to show. Installed
// for its lifetime.
class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(QHash<QPair<QString, QString>, QString> texts)
        : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return m_texts.value({ QString::fromUtf8(context), QString::fromUtf8(sourceText) });
    }

private:
    QHash<QPair<QString, QString>, QString> m_texts;
};
