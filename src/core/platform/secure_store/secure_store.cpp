/*
 * Serves reads from an in-memory map and routes single-entry edits through one function that
 * updates the map, saves it, and restores the old state if saving throws. One mutex covers each
 * operation, including the save.
 */
#include "core/platform/secure_store/secure_store.h"

namespace tamsel {

std::optional<QString> MapSecureStore::read(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return std::nullopt;
    return *it;
}

void MapSecureStore::write(const QString &key, const QString &value)
{
    change(key, value);
}

void MapSecureStore::remove(const QString &key)
{
    change(key, std::nullopt);
}

QHash<QString, QString> MapSecureStore::readAll()
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

void MapSecureStore::deleteAll()
{
    // The mutex is recursive because persist() may run an event loop in which the same thread
    // enters the store again.
    QMutexLocker lock(&m_mutex);
    if (m_entries.isEmpty())
        return;
    // Leaves m_entries empty for the save and keeps the old map for the rollback.
    const QHash<QString, QString> previous = std::exchange(m_entries, {});
    try {
        persist(m_entries);
    } catch (...) {
        m_entries = previous;
        throw;
    }
}

void MapSecureStore::change(const QString &key, const std::optional<QString> &value)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_entries.constFind(key);
    const std::optional<QString> previous =
        it == m_entries.cend() ? std::nullopt : std::optional<QString>(*it);
    // Rewriting an equal value or removing a missing key (both sides empty) costs no save.
    if (previous == value)
        return;
    // The map changes first: a save that waits on an event loop may see further changes,
    // and each save writes the map as it is then.
    if (value)
        m_entries.insert(key, *value);
    else
        m_entries.remove(key);
    try {
        persistChange(m_entries, key, value);
    } catch (...) {
        if (previous)
            m_entries.insert(key, *previous);
        else
            m_entries.remove(key);
        throw;
    }
}

} // namespace tamsel
