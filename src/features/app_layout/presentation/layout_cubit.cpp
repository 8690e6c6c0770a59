#include "features/app_layout/presentation/layout_cubit.h"

#include "core/controllers/home_widgets_service.h"
#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/helpers/local_auth_helper.h"
#include "core/utilities/app_session.h"
#include "l10n/app_localizations.h"
#include "root/service_wiring.h"

#include <QDebug>

namespace tamsel {

namespace {

// The home-screen widgets follow the theme in the background; a failed write is logged and
// leaves them on the old theme.
QCoro::Task<void> updateWidgetTheme(bool dark)
{
    try {
        co_await HomeWidgetsService::updateHomeWidgetTheme(dark);
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "home widget theme not updated:" << e.what();
    }
}

} // namespace

LayoutCubit::LayoutCubit() : Cubit(std::make_shared<LayoutInitial>()) {}

void LayoutCubit::changeLanguage(const QString &languageCode)
{
    if (languageCode == session().appLanguage)
        return;
    session().appLanguage = languageCode;
    wiring::writeSecureValue(QStringLiteral("locale"), languageCode);
    try {
        lookupAppLocalizations(languageCode);
    } catch (const std::exception &e) {
        qWarning().noquote() << "Change Locale Error: " + QString::fromUtf8(e.what());
    }
    emitNew<ChangeLanguage>();
}

void LayoutCubit::changeTheme(bool isDark)
{
    session().isDarkMode = isDark;
    wiring::writeSecureValue(QStringLiteral("dark"), isDark ? QStringLiteral("1") : QStringLiteral("0"));
    updateWidgetTheme(isDark);
    emitNew<ChangeTheme>();
}

void LayoutCubit::changePrimaryColor(int index)
{
    session().appPrimaryColor = index;
    wiring::writeSecureValue(QStringLiteral("primary_color"), QString::number(index));
    emitNew<ChangePrimaryColor>();
}

void LayoutCubit::increaseChallengesCups(int cups)
{
    session().userChallengeCups += cups;
    emitNew<IncreaseChallengesCups>();
}

QCoro::Task<void> LayoutCubit::checkIfDeviceSupportBiometric()
{
    session().deviceSupportsBiometrics = co_await LocalAuthHelper::checkDeviceSupportBiometric();
}

TAMSEL_DI_MODULE(di_order::Features, layout_state)
{
    getIt.registerLazySingleton<LayoutCubit>([] { return std::make_shared<LayoutCubit>(); });
}

} // namespace tamsel
