#include "core/helpers/shared_pref_helper.h"

#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/platform/preferences/preferences_store.h"

namespace tamsel {

SharedPrefHelper::SharedPrefHelper(std::shared_ptr<PreferencesStore> store) : m_store(std::move(store))
{
}

void SharedPrefHelper::setValue(const QString &key, const PrefValue &value)
{
    const QVariant stored = std::visit([](const auto &v) { return QVariant::fromValue(v); }, value);
    m_store->setValue(key, stored);
}

QVariant SharedPrefHelper::rawValue(const QString &key) const
{
    try {
        return m_store->value(key);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "preference read failed:" << e.what();
        return {};
    }
}

void SharedPrefHelper::removeValue(const QString &key)
{
    m_store->remove(key);
}

void SharedPrefHelper::setupIosCache(SecureStorageHelper &secure)
{
    if (getValue<bool>(QLatin1String(SharedPrefKeys::didRunBefore)).value_or(false))
        return;
    // The flag is written first: preferences that cannot keep it would call every start a
    // first run and end the session each time.
    try {
        setValue(QLatin1String(SharedPrefKeys::didRunBefore), true);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "the first-run flag cannot be stored, the secure store is left as it is:" << e.what();
        return;
    }
    // Preferences started anew after damage are no new installation: the session stays.
    if (m_store->rebuiltFromDamage()) {
        qCInfo(lcStorage) << "preferences were rebuilt; the secure store is kept";
        return;
    }
    secure.deleteAllExcept();
}

TAMSEL_DI_MODULE(di_order::Core, shared_pref_helper)
{
    getIt.registerLazySingleton<SharedPrefHelper>(
        [&getIt] { return std::make_shared<SharedPrefHelper>(getIt.get<PreferencesStore>()); });
}

} // namespace tamsel
