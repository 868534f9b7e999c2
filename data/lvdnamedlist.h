#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// Owned values by name, in the order the names were first stored. Storing under a name that is
// already taken deletes the old value and keeps its place, so a file written back keeps the order
// in which it was read.
template<typename T>
class LVDNamedList
{
public:
    T *value(const QString &name) const
    {
        const auto it = m_index.constFind(name);
        return it == m_index.constEnd() ? nullptr : m_entries[size_t(*it)].second.get();
    }

    void set(const QString &name, T *value)
    {
        std::unique_ptr<T> owned(value);
        const auto it = m_index.constFind(name);
        if (it == m_index.constEnd()) {
            m_index.insert(name, int(m_entries.size()));
            m_entries.emplace_back(name, std::move(owned));
            return;
        }
        std::unique_ptr<T> &slot = m_entries[size_t(*it)].second;
        if (slot.get() == value) {
            (void)owned.release(); // storing a value under its own name changes nothing
            return;
        }
        slot = std::move(owned);
    }

    int count() const { return int(m_entries.size()); }
    const QString &nameAt(int index) const { return m_entries[size_t(index)].first; }
    T *at(int index) const { return m_entries[size_t(index)].second.get(); }

private:
    std::vector<std::pair<QString, std::unique_ptr<T>>> m_entries;
    QHash<QString, int> m_index;
};
