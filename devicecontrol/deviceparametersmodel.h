#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QVector>

class DeviceParameter;

// The program's one view of the connected camera's parameters: a flat list of the model's own
// copies. Values set through the model are limited to the parameter's bounds and count as a
// change only when they really differ.
class DeviceParametersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        TypeRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        ValueRole,
        MinRole,
        MaxRole,
        ReadOnlyRole,
    };

    explicit DeviceParametersModel(QObject *parent = nullptr);
    ~DeviceParametersModel() override;

    int count() const { return m_parameters.size(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // name -> value; of two parameters with one name the later row wins.
    Q_INVOKABLE QVariantMap getValues() const;
    // The same for the parameters the user may change: what is sent to the device.
    Q_INVOKABLE QVariantMap getWritableValues() const;
    Q_INVOKABLE void setValues(const QVariantMap &parameters);
    // The first parameter of that name; invalid when there is none.
    Q_INVOKABLE QVariant parameter(const QString &name) const;
    // Sets the value of every parameter of that name, limited as setData does.
    Q_INVOKABLE void setParameter(const QString &name, const QVariant &value);
    Q_INVOKABLE bool parameterExists(const QString &name) const;

    // Takes the device's parameters over, copying them during the call. The same set of names
    // updates the rows in place (value, and bounds, type, read-only flag and description as the
    // device now reports them); any other set rebuilds the model.
    void setParameters(const QVector<DeviceParameter *> &parameters);
    void clear();
    // The parameter of that row, or null; valid until the next rebuild or clearing.
    DeviceParameter *parameterAt(int row) const;

signals:
    void countChanged();

private:
    QVector<DeviceParameter *> m_parameters;
};
