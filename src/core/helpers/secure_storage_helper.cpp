#include "core/helpers/secure_storage_helper.h"

#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/secure_store/secure_store.h"

#include <stdexcept>

namespace tamsel {

namespace {

std::shared_ptr<SecureStore> &storeSlot()
{
    static std::shared_ptr<SecureStore> instance;
    return instance;
}

} // namespace

void SecureStorageHelper::init()
{
    storeSlot() = getIt().get<SecureStore>();
}

SecureStore &SecureStorageHelper::store()
{
    if (!storeSlot())
        throw std::logic_error("SecureStorageHelper used before init");
    return *storeSlot();
}

void SecureStorageHelper::saveData(const QString &key, const QString &value)
{
    store().write(key, value);
}

std::optional<QString> SecureStorageHelper::getData(const QString &key)
{
    return store().read(key);
}

void SecureStorageHelper::removeData(const QString &key)
{
    store().remove(key);
}

void SecureStorageHelper::deleteAllExcept()
{
    SecureStore &secure = store();
    const QString kept = QLatin1String(SecureStorageKeys::deviceId);
    try {
        const auto entries = secure.readAll();
        if (!entries.contains(kept)) {
            secure.deleteAll();
            return;
        }
        // Entry by entry, so that "device_id" is never missing from the store, not even
        // for a moment.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.key() == kept)
                continue;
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

} // namespace tamsel
