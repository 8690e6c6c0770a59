#pragma once

#include "core/platform/secure_store/secure_store.h"

#include <memory>

namespace tamsel {

// The secure store in the desktop keyring (a Secret Service on the D-Bus session bus),
// through QtKeychain. The whole map is kept as one JSON secret so that its entries can be
// listed; each change writes the secret again and waits for the keyring's answer.
class KeychainSecureStore final : public MapSecureStore {
public:
    // Reads the secret; throws SecureStoreError when the keyring does not answer.
    static std::unique_ptr<KeychainSecureStore> open(const QString &service, const QString &key);

    // True when this build has QtKeychain and a Secret Service is running or can be started
    // on the session bus.
    static bool isAvailable();

protected:
    void persist(const QHash<QString, QString> &entries) override;

private:
    KeychainSecureStore(QString service, QString key, QHash<QString, QString> entries);

    QString m_service;
    QString m_key;
};

} // namespace tamsel
