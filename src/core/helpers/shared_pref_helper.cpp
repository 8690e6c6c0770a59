#include "core/helpers/shared_pref_helper.h"

#include "core/di/service_locator.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/platform/preferences/preferences_store.h"

#include <memory>
#include <stdexcept>

namespace tamsel {

namespace {

std::shared_ptr<PreferencesStore> &prefsSlot()
{
    static std::shared_ptr<PreferencesStore> instance;
    return instance;
}

PreferencesStore &prefs()
{
    if (!prefsSlot())
        throw std::logic_error("SharedPrefHelper used before init");
    return *prefsSlot();
}

} // namespace

void SharedPrefHelper::init()
{
    prefsSlot() = getIt().get<PreferencesStore>();
}

void SharedPrefHelper::setValue(const QString &key, const PrefValue &value)
{
    const QVariant stored = std::visit([](const auto &v) { return QVariant::fromValue(v); }, value);
    prefs().setValue(key, stored);
}

QVariant SharedPrefHelper::rawValue(const QString &key)
{
    PreferencesStore &store = prefs();
    try {
        return store.value(key);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "preference read failed:" << e.what();
        return {};
    }
}

void SharedPrefHelper::removeValue(const QString &key)
{
    prefs().remove(key);
}

void SharedPrefHelper::setupIosCache()
{
    if (getValue<bool>(QLatin1String(SharedPrefKeys::didRunBefore)).value_or(false))
        return;
    SecureStorageHelper::deleteAllExcept();
    setValue(QLatin1String(SharedPrefKeys::didRunBefore), true);
}

} // namespace tamsel
