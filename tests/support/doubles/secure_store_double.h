#pragma once

// Test doubles of "core/platform/secure_store/secure_store.h".
#include "core/platform/secure_store/secure_store.h"

namespace tamsel {

// Test double: entries in memory only. Reads and writes can be made to fail.
class InMemorySecureStore final : public MapSecureStore {
public:
    InMemorySecureStore() = default;
    explicit InMemorySecureStore(QHash<QString, QString> entries) : MapSecureStore(std::move(entries)) {}

    std::optional<QString> read(const QString &key) override;

    bool failReads = false;      // every read fails
    QSet<QString> failingReads;  // reads of these keys fail
    bool failWrites = false;

protected:
    void persist(const QHash<QString, QString> &entries) override;
};

} // namespace tamsel
