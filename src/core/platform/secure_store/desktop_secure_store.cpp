#include "core/platform/secure_store/desktop_secure_store.h"

#include "core/di/injection.h"
#include "core/helpers/damaged_file.h"
#include "core/logging/app_log.h"
#include "core/platform/secure_store/file_secure_store.h"
#include "core/platform/secure_store/keychain_secure_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tamsel {

std::unique_ptr<SecureStore> openDesktopSecureStore(const QString &dataDir)
{
    if (KeychainSecureStore::isAvailable()) {
        try {
            QString service = QCoreApplication::applicationName();
            if (service.isEmpty())
                service = QStringLiteral("tamsel");
            return KeychainSecureStore::open(service, QStringLiteral("secure_store"));
        } catch (const SecureStoreError &e) {
            qCWarning(lcStorage) << "keyring unusable, keeping secrets in an owner-only file:" << e.what();
        }
    } else {
        qCWarning(lcStorage) << "no keyring (Secret Service) on the session bus; secrets are kept in an"
                             << "owner-only file in the application data folder";
    }
    const QString path = QDir(dataDir).filePath(QStringLiteral("secure_store.json"));
    try {
        return std::make_unique<FileSecureStore>(path);
    } catch (const SecureStoreError &e) {
        // Keep the unreadable file for inspection, under a name of its own so that a later
        // damage never replaces it, and start with an empty store rather than refusing to start.
        // The copy may still hold secrets: it stays the owner's alone.
        const QString aside = damaged_file::setAside(path);
        if (!aside.isEmpty())
            QFile::setPermissions(aside, QFile::ReadOwner | QFile::WriteOwner);
        qCWarning(lcStorage) << "secure store file unreadable, moved aside:" << e.what()
                             << (aside.isEmpty() ? "(could not be moved)" : "");
        return std::make_unique<FileSecureStore>(path);
    }
}

TAMSEL_DI_MODULE(di_order::Platform, secure_store)
{
    getIt.registerLazySingleton<SecureStore>([] {
        return std::shared_ptr<SecureStore>(
            openDesktopSecureStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    });
}

} // namespace tamsel
