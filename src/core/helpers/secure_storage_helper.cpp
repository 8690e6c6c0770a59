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
    try {
        const auto entries = secure.readAll();
        const auto kept = entries.constFind(QLatin1String(SecureStorageKeys::deviceId));
        const std::optional<QString> deviceId =
            kept == entries.cend() ? std::nullopt : std::optional<QString>(*kept);
        secure.deleteAll();
        if (deviceId)
            secure.write(QLatin1String(SecureStorageKeys::deviceId), *deviceId);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "secure store clean-up failed:" << e.what();
    }
}

} // namespace tamsel
