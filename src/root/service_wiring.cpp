#include "root/service_wiring.h"

#include "core/logging/app_log.h"

namespace tamsel::wiring {

namespace {
void notWired(const char *step)
{
    qCInfo(lcStartup) << step << "is not wired yet";
}
} // namespace

QCoro::Task<void> loadSessionCache()
{
    notWired("Utils::getCachedData");
    co_return;
}

QCoro::Task<void> initSecureStorage()
{
    notWired("SecureStorageHelper::init");
    co_return;
}

void saveDeviceIdInBackground()
{
    notWired("SecureStorageUtils::saveDeviceId");
}

QCoro::Task<void> initSharedPreferences()
{
    notWired("SharedPrefHelper::init");
    co_return;
}

QCoro::Task<void> setupIosCache()
{
    notWired("SharedPrefHelper::setupIosCache");
    co_return;
}

void writeSecureValue(const QString &key, const QString &)
{
    qCInfo(lcStartup) << "secure store write of" << key << "is not wired yet";
}

void updateHomeWidgetTheme(bool)
{
    notWired("HomeWidgetsService::updateHomeWidgetTheme");
}

} // namespace tamsel::wiring
