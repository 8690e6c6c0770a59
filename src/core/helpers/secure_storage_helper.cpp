/*
 * Passes single reads, writes and removals straight to the platform's secure store, errors
 * included. deleteAllExcept differs: it empties the store around the device identifier and logs
 * failures instead of throwing them. SharedPrefHelper::setupIosCache calls it on a first run.
 */
#include "core/helpers/secure_storage_helper.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/platform/secure_store/secure_store.h"

namespace tamsel {

SecureStorageHelper::SecureStorageHelper(std::shared_ptr<SecureStore> store) : m_store(std::move(store))
{
}

void SecureStorageHelper::saveData(const QString &key, const QString &value)
{
    m_store->write(key, value);
}

std::optional<QString> SecureStorageHelper::getData(const QString &key) const
{
    return m_store->read(key);
}

void SecureStorageHelper::removeData(const QString &key)
{
    m_store->remove(key);
}

void SecureStorageHelper::deleteAllExcept()
{
    SecureStore &secure = *m_store;
    const QString kept = QLatin1String(SecureStorageKeys::deviceId);
    try {
        const auto entries = secure.readAll();
        // With no identifier to keep, one deleteAll call does the work.
        if (!entries.contains(kept)) {
            secure.deleteAll();
            return;
        }
        // Entry by entry, so that "device_id" is never missing from the store, not even
        // for a moment.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.key() == kept)
                continue;
            // Each removal has its own catch, so one entry that cannot be deleted does not stop
            // the rest; the outer catch covers readAll and deleteAll.
            try {
                secure.remove(it.key());
            } catch (const std::exception &e) {
                qCWarning(lcStorage) << "secure store clean-up: an entry stays:" << e.what();
            }
        }
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "secure store clean-up failed:" << e.what();
    }
}

TAMSEL_DI_MODULE(di_order::Core, secure_storage_helper)
{
    getIt.registerLazySingleton<SecureStorageHelper>(
        [&getIt] { return std::make_shared<SecureStorageHelper>(getIt.get<SecureStore>()); });
}

} // namespace tamsel
