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
    // The flag is written first: preferences that cannot keep it would call every start a
    // first run and end the session each time.
    try {
        setValue(QLatin1String(SharedPrefKeys::didRunBefore), true);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "the first-run flag cannot be stored, the secure store is left as it is:" << e.what();
        return;
    }
    // Preferences started anew after damage are no new installation: the session stays.
    if (prefs().rebuiltFromDamage()) {
        qCInfo(lcStorage) << "preferences were rebuilt; the secure store is kept";
        return;
    }
    SecureStorageHelper::deleteAllExcept();
}

} // namespace tamsel
