#pragma once

#include "lists/lfjsonmodel.h"

// The account's client cards, a page at a time: the alphabet of their names for the letter
// buttons, the display texts of sex and birthday, the find values of the card panel ("###"
// + letter + "***", "###" + id + "+++", or a name), the page of a card just added, and
// experiments dropped on a card row as the signal dropped.
class CardsJSONModel : public LFJSONModel
{
    Q_OBJECT
    Q_PROPERTY(QString alphabet READ alphabet NOTIFY alphabetChanged)

public:
    explicit CardsJSONModel(QObject *parent = nullptr);
    ~CardsJSONModel() override;

    QString alphabet() const { return m_alphabet; }
    // The letters in the order of the interface language's collation, each listed once.
    static QString collatedAlphabet(const QString &letters);
    Q_INVOKABLE void clearItems() override;
    int getIdByFindValue() override;

signals:
    void alphabetChanged();
    void dropped(int fromid, int toid);

public slots:
    void fullRefresh() override;

protected:
    ItemPtr newItem() const override;
    QVariant extraRoleData(const ItemPtr &item, int role) const override;
    QVariant decorationData(int row, int column) const override;
    bool dropIds(const QVector<int> &ids, const QModelIndex &parent) override;
    void buildRequest(QString &method, QJsonObject &params, const RequestPtr &request) override;
    bool readResult(const QJsonValue &result, const RequestPtr &request) override;

private:
    void clearAlphabet();
    bool readList(const QJsonObject &object);
    bool readChange(const QJsonValue &result, const RequestPtr &request);

    QString m_alphabet;
    bool m_addedCardPending = false;
    int m_sexNameRole = 0;
    int m_birthdayStringRole = 0;
};
