#pragma once

#include "core/platform/secure_store/secure_store.h"

namespace tamsel {

// The secure store of a desktop without a keyring: one JSON file readable and writable by
// its owner only (0600). Every change rewrites the file atomically, so a crash never leaves
// a half-written store behind.
class FileSecureStore final : public MapSecureStore {
public:
    // Reads the file when it exists; throws SecureStoreError when it cannot be read.
    explicit FileSecureStore(QString filePath);

    QString filePath() const { return m_filePath; }

protected:
    void persist(const QHash<QString, QString> &entries) override;

private:
    QString m_filePath;
};

} // namespace tamsel
