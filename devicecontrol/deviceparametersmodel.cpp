/*
 * Holds the device's parameters as a flat list model that views edit row by row and the controller
 * reads and writes as name-to-value maps. The model owns its own copies of the parameters it is
 * handed. setParameters either updates the held rows in place, when the offered names match them
 * in any order, or rebuilds the list with a model reset. Every value change, whether from a view
 * or by name, goes through setData. setData clamps the value to the row's bounds and reports
 * dataChanged only when the value really changes.
 */
#include "devicecontrol/deviceparametersmodel.h"

#include "core/changerule.h"
#include "device/deviceparameter.h"

#include <cmath>

namespace {

// Sorting lets setParameters compare two name lists regardless of order, so [Gain, Exposure] and
// [Exposure, Gain] count as the same set.
QStringList sortedNames(const QStringList &names)
{
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

} // namespace

DeviceParametersModel::DeviceParametersModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

DeviceParametersModel::~DeviceParametersModel() = default;

int DeviceParametersModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: its rows have no children.
    return parent.isValid() ? 0 : m_parameters.size();
}

QVariant DeviceParametersModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which parameterAt returns null, so both checks end in an
    // empty variant.
    const DeviceParameter *p = parameterAt(index.row());
    if (!p || !index.isValid())
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(p->type());
    case NameRole:
        return p->name();
    case DescriptionRole:
        // A parameter without a description shows its name instead.
        return p->description().isEmpty() ? p->name() : p->description();
    case ValueRole:
        return p->value();
    case MinRole:
        return p->min();
    case MaxRole:
        return p->max();
    case ReadOnlyRole:
        return p->readOnly();
    default:
        return QVariant();
    }
}

bool DeviceParametersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the value role is editable; type, bounds and access come from the device through
    // setParameters.
    if (!index.isValid() || role != ValueRole || index.row() >= m_parameters.size())
        return false;
    DeviceParameter *p = m_parameters.at(index.row());
    QVariant v = value;
    // Equal min and max mean the parameter has no range, so no clamping is done. Example: an
    // Integer with min 0 and max 255 offered 300 is stored as 255. A Float offered NaN takes its
    // min.
    if (p->min() != p->max()) {
        if (p->type() == DeviceParameter::Integer) {
            v = qMax(p->min().toInt(), qMin(v.toInt(), p->max().toInt()));
        } else if (p->type() == DeviceParameter::Float) {
            const double offered = v.toDouble();
            v = std::isnan(offered)
                ? p->min().toDouble()
                : qMax(p->min().toDouble(), qMin(offered, p->max().toDouble()));
        }
    }
    // Comparing by type makes an Integer offered 10.4 against a stored 10 count as unchanged.
    // Floats use valueChanges rather than plain equality.
    bool changed = false;
    if (p->type() == DeviceParameter::Integer)
        changed = v.toInt() != p->value().toInt();
    else if (p->type() == DeviceParameter::Float)
        changed = valueChanges(p->value().toDouble(), v.toDouble());
    else
        changed = v != p->value();
    // Returning false on no change keeps views and dataChanged listeners from seeing spurious
    // edits.
    if (!changed)
        return false;
    if (p->value() != v)
        p->setValue(v);
    emit dataChanged(index, index, { Qt::EditRole, Qt::DisplayRole, ValueRole });
    return true;
}

Qt::ItemFlags DeviceParametersModel::flags(const QModelIndex &index) const
{
    // The root is no item: views and Qt's model checks expect no flags for it.
    if (!index.isValid())
        return Qt::NoItemFlags;
    const DeviceParameter *p = parameterAt(index.row());
    if (p && !p->readOnly())
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
    return QAbstractListModel::flags(index);
}

QHash<int, QByteArray> DeviceParametersModel::roleNames() const
{
    // These role names are the property names delegates bind to, for example model.value and
    // model.readonly.
    static const QHash<int, QByteArray> names {
        { TypeRole, "type" },   { NameRole, "name" }, { DescriptionRole, "description" },
        { ValueRole, "value" }, { MinRole, "min" },   { MaxRole, "max" },
        { ReadOnlyRole, "readonly" },
    };
    return names;
}

QVariantMap DeviceParametersModel::getValues() const
{
    QVariantMap values;
    for (const DeviceParameter *p : m_parameters)
        values.insert(p->name(), p->value());
    return values;
}

// Read-only rows are left out, so only values the device accepts are sent back.
QVariantMap DeviceParametersModel::getWritableValues() const
{
    QVariantMap values;
    for (const DeviceParameter *p : m_parameters) {
        if (!p->readOnly())
            values.insert(p->name(), p->value());
    }
    return values;
}

// Each entry goes through setParameter, so it is clamped, and a name the model does not hold is
// ignored.
void DeviceParametersModel::setValues(const QVariantMap &parameters)
{
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        setParameter(it.key(), it.value());
}

QVariant DeviceParametersModel::parameter(const QString &name) const
{
    for (const DeviceParameter *p : m_parameters) {
        if (p->name() == name)
            return p->value();
    }
    return QVariant();
}

void DeviceParametersModel::setParameter(const QString &name, const QVariant &value)
{
    // The scan does not stop at the first match, so every row with the name is set.
    for (int row = 0; row < m_parameters.size(); ++row) {
        if (m_parameters.at(row)->name() == name)
            setData(index(row), value, ValueRole);
    }
}

bool DeviceParametersModel::parameterExists(const QString &name) const
{
    for (const DeviceParameter *p : m_parameters) {
        if (p->name() == name)
            return true;
    }
    return false;
}

void DeviceParametersModel::setParameters(const QVector<DeviceParameter *> &parameters)
{
    QStringList offered;
    for (const DeviceParameter *p : parameters)
        offered << p->name();
    QStringList held;
    for (const DeviceParameter *p : m_parameters)
        held << p->name();

    // Same names mean same rows, so views keep their delegates and only changed rows are
    // signalled. Adding, removing or renaming any parameter falls through to a full reset instead.
    if (sortedNames(offered) == sortedNames(held)) {
        for (const DeviceParameter *source : parameters) {
            // The device is the authority on bounds, kind and write access: a row keeps its
            // place but takes them over before its value is limited to them.
            for (int row = 0; row < m_parameters.size(); ++row) {
                DeviceParameter *target = m_parameters.at(row);
                if (target->name() != source->name())
                    continue;
                const bool attributesChanged = target->type() != source->type()
                    || target->min() != source->min() || target->max() != source->max()
                    || target->readOnly() != source->readOnly()
                    || target->description() != source->description();
                target->setType(source->type());
                target->setMin(source->min());
                target->setMax(source->max());
                target->setReadOnly(source->readOnly());
                target->setDescription(source->description());
                if (attributesChanged)
                    emit dataChanged(index(row), index(row),
                                     { TypeRole, DescriptionRole, MinRole, MaxRole,
                                       ReadOnlyRole });
            }
            // Going through setData means dataChanged for the value is emitted only when the
            // device's value differs from the held one.
            setParameter(source->name(), source->value());
        }
        return;
    }

    beginResetModel();
    // std::exchange empties the list before the old copies are deleted. This happens inside the
    // reset, so no view reads a deleted row.
    qDeleteAll(std::exchange(m_parameters, {}));
    for (const DeviceParameter *source : parameters) {
        auto *copy = new DeviceParameter(this);
        // The model keeps its own copy with itself as parent and deletes it on the next reset or
        // clear. The caller's objects are never stored.
        copy->assign(source->snapshot());
        m_parameters.append(copy);
    }
    endResetModel();
    // Only a reset can change the count; the in-place path keeps it.
    emit countChanged();
}

void DeviceParametersModel::clear()
{
    beginResetModel();
    qDeleteAll(std::exchange(m_parameters, {}));
    endResetModel();
    emit countChanged();
}

DeviceParameter *DeviceParametersModel::parameterAt(int row) const
{
    // Rows outside 0..size-1 give null rather than an out-of-range access.
    return row >= 0 && row < m_parameters.size() ? m_parameters.at(row) : nullptr;
}
