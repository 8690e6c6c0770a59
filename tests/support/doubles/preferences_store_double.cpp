/*
 * Keeps preferences in a hash guarded by one mutex, which reads, writes and removals all take for
 * their whole length.
 */
#include "support/doubles/preferences_store_double.h"

#include <QDataStream>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tamsel {

QVariant InMemoryPreferencesStore::value(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    // A key that was not stored reads as an invalid QVariant.
    return m_values.value(key);
}

void InMemoryPreferencesStore::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    // Thrown before the hash is touched, so a failed write leaves the earlier value readable.
    if (failWrites)
        throw PreferencesError("preferences write failed");
    m_values.insert(key, value);
}

void InMemoryPreferencesStore::remove(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (failWrites)
        throw PreferencesError("preferences write failed");
    m_values.remove(key);
}

} // namespace tamsel
