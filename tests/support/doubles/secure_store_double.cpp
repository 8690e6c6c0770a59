/*
 * Leaves storage to the base class's map and adds failures that a test switches on.
 */
#include "support/doubles/secure_store_double.h"

namespace tamsel {

std::optional<QString> InMemorySecureStore::read(const QString &key)
{
    if (failReads || failingReads.contains(key))
        throw SecureStoreError("secure store read failed");
    return MapSecureStore::read(key);
}

void InMemorySecureStore::persist(const QHash<QString, QString> &)
{
    // The entries are saved nowhere; this override only decides whether a write fails.
    if (failWrites)
        throw SecureStoreError("secure store write failed");
}

} // namespace tamsel
