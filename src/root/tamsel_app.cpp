#include "root/tamsel_app.h"

#include "core/bloc/run_detached.h"
#include "core/di/service_locator.h"
#include "core/extension/build_context_extension.h"
#include "core/logging/app_log.h"
#include "core/router/go_router_config.h"
#include "core/theme/app_fonts.h"
#include "core/utilities/app_session.h"
#include "core/utilities/first_frame_report.h"
#include "core/widget/masked_text_accessibility.h"
#include "core/widget/screen_reader_support.h"
#include "core/widget/widget_kit.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "l10n/localization_helper.h"
#include "root/open_route_hook.h"
#include "root/service_wiring.h"

#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace tamsel {

using namespace app_layout;

TamselApp *TamselApp::instance()
{
    static TamselApp *app = new TamselApp();
    return app;
}

TamselApp *TamselApp::create(QQmlEngine *, QJSEngine *)
{
    installAppFonts();
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString TamselApp::languageCode() const
{
    return session().appLanguage;
}

bool TamselApp::rightToLeft() const
{
    return session().appLanguage != QLatin1String("en");
}

bool TamselApp::isDarkMode() const
{
    return session().isDarkMode;
}

int TamselApp::primaryColor() const
{
    return session().appPrimaryColor;
}

void TamselApp::start()
{
    GoRouterConfig::router()->attachView();
    // The window exists now: password fields give screen readers their mask only.
    installMaskedTextAccessibility();
    // Texts, controls and modal popups as a screen reader should meet them.
    installScreenReaderSupport();

    if (!m_started) {
        m_started = true;
        openRouteFromEnvironment(GoRouterConfig::router());
        m_layoutCubit = getIt().get<LayoutCubit>();
        runDetached(m_layoutCubit->checkIfDeviceSupportBiometric(), "checkIfDeviceSupportBiometric");
        connect(m_layoutCubit.get(), &Cubit::stateChanged, this, [this] {
            if (m_layoutCubit->isIn<ChangeTheme>() || m_layoutCubit->isIn<ChangePrimaryColor>()
                || m_layoutCubit->isIn<ChangeLanguage>())
                rebuild();
        });
    }

    // Every root window that loads decides its first page (the application loads one; a
    // process that loads the root again starts over from the splash).
    const InitialRouteHandler::CacheLoader load =
        m_cacheLoader ? m_cacheLoader : InitialRouteHandler::CacheLoader(&wiring::loadSessionCache);
    m_routeHandler = std::make_unique<InitialRouteHandler>(load);
    m_routeHandler->start();
}

void TamselApp::rebuild()
{
    ++m_rebuildCount;
    // The kit's own texts and directions follow the application's language.
    WidgetKit::instance()->setLanguage(session().appLanguage);
    LocalizationHelper::instance()->notifyLanguageChanged();
    BuildContextExtension::instance()->notifyLocalizationChanged();
    emit rebuilt();
}

bool TamselApp::load(QQmlApplicationEngine &engine)
{
    installAppFonts();
    LocalizationHelper::instance()->follow(&engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/root/main.qml")));
    if (engine.rootObjects().isEmpty())
        return false;
    reportFirstFrameWhenAsked(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return true;
}

} // namespace tamsel
