// Registrations and routes of the shell: the main layout, the language page and the colour page.
#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/counter_shape_selection.h"
#include "core/controllers/home_widgets_service.h"
#include "core/controllers/layout_settings.h"
#include "core/controllers/main_layout_tabs.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/controllers/remote_pictures_loader.h"
#include "core/counter/counter_store.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/share/share_sheet.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/app_layout_holders.h"
#include "core/router/go_router_config.h"
#include "core/theme/app_theme.h"
#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/community_cubit.h"
#include "features/app_layout/presentation/drawer_state.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "features/app_layout/presentation/layout_hooks.h"
#include "shared/account/account_store.h"
#include "shared/account/current_user.h"
#include "shared/account/profile_reloader.h"
#include "shared/account/profile_tracker_feed.h"

namespace tamsel {

namespace {

// "/app-layout" takes one flag: a sign-in has just happened (false when absent).
bool justSignedIn(const QVariant &extra)
{
    if (!extra.isValid() || extra.isNull())
        return false;
    if (extra.typeId() != QMetaType::Bool)
        throw RouteArgumentError("/app-layout expects a flag");
    return extra.toBool();
}

// The layout's own holder, then the ones its tabs' pages read.
QList<PageHolder> layoutHolders()
{
    QList<PageHolder> holders{GoRouterConfig::sharedHolder<LayoutCubit>(QStringLiteral("layoutCubit"))};
    if (getIt().isRegistered<AppLayoutHolders>())
        holders += getIt().get<AppLayoutHolders>()->holders();
    return holders;
}

} // namespace

TAMSEL_ROUTES(app_layout)
{
    routes.add(QStringLiteral("/app-layout"), [](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/app_layout/presentation/app_layout.qml")),
                         {{QStringLiteral("isJustSignedIn"), justSignedIn(state.extra)}},
                         layoutHolders()};
    });
    routes.add(QStringLiteral("/languages"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/app_layout/presentation/languages_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LayoutCubit>(QStringLiteral("layoutCubit"))}};
    });
    routes.add(QStringLiteral("/app-colors"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/app_layout/presentation/app_colors_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LayoutCubit>(QStringLiteral("layoutCubit"))}};
    });
}

namespace {

// Won challenge cups join the user's cups in the profile values; the layout holder then tells
// its listeners.
class LayoutCupsCounter final : public ChallengeCupsCounter {
public:
    void addCups(int cups) override
    {
        getIt().get<AccountStore>()->changeCounters([cups](AccountStore::Counters &c) { c.cups += cups; });
        getIt().get<LayoutCubit>()->increaseChallengesCups();
    }
};

// The counter's shapes page picks and saves the shape through the layout holder.
class LayoutShapeSelection final : public CounterShapeSelection {
public:
    int selectedShape() const override { return m_layout->selectedShape(); }
    void selectShape(int shape) override { m_layout->selectShape(shape); }
    void saveSelectedShape() override { m_layout->changeCounterShape(); }
    QMetaObject::Connection onChanged(QObject *context, std::function<void()> changed) override
    {
        return QObject::connect(m_layout.get(), &Cubit::stateChanged, context, std::move(changed));
    }

private:
    std::shared_ptr<LayoutCubit> m_layout = getIt().get<LayoutCubit>();
};

// The settings and splash pages change the theme, the language and the biometric lock
// through the layout holder.
class LayoutHolderSettings final : public LayoutSettings {
public:
    void changeTheme(bool isDark) override { m_layout->changeTheme(isDark); }
    void changeLanguage(const QString &languageCode) override { m_layout->changeLanguage(languageCode); }
    void requestBiometricStatus(bool enable) override { m_layout->requestBiometricStatus(enable); }
    QMetaObject::Connection onChanged(QObject *context, std::function<void()> changed) override
    {
        return QObject::connect(m_layout.get(), &Cubit::stateChanged, context, std::move(changed));
    }

private:
    std::shared_ptr<LayoutCubit> m_layout = getIt().get<LayoutCubit>();
};

// The back button's "go home" form switches the layout's page; the holder is asked for at the
// tap, so that a back button made outside the layout makes none.
class LayoutHolderTabs final : public MainLayoutTabs {
public:
    void changeBottomNavBarIndex(int index) override { getIt().get<LayoutCubit>()->changeBottomNavBarIndex(index); }
};

} // namespace

// The main layout's links to the profile load, the pictures, the launch notification and the
// current user.
LayoutHooks wiredLayoutHooks()
{
    LayoutHooks hooks;
    hooks.loadProfile = [](bool isJustSignedIn) {
        getIt().get<ProfileReloader>()->loadProfile(isJustSignedIn);
    };
    hooks.loadPictures = [] {
        if (getIt().isRegistered<RemotePicturesLoader>())
            getIt().get<RemotePicturesLoader>()->loadRemotePictures();
    };
    hooks.firstFrameDrawn = [] {
        const std::shared_ptr<const OutsideLinks> links = getIt().get<OutsideLinks>();
        NotificationTaps(getIt().get<ChallengeCupsCounter>(), [links] { return links; }).handlePendingLaunchNotification();
    };
    // The audio sessions' player comes with the content library.
    hooks.stopAudioPlayer = [] {};
    hooks.isAdmin = [] { return getIt().get<CurrentUser>()->isAdmin(); };
    hooks.drawerProfile = []() -> std::optional<DrawerProfile> {
        const std::shared_ptr<CurrentUser> user = getIt().get<CurrentUser>();
        if (!user->signedIn())
            return std::nullopt;
        DrawerProfile d;
        d.donationsOn = user->donationsOn();
        d.canEditPosts = user->can(QStringLiteral("community.post"), QStringLiteral("edit"));
        d.canViewReports = user->can(QStringLiteral("report"), QStringLiteral("view"));
        d.canManageVerifications = user->can(QStringLiteral("verification_requests"), QStringLiteral("manage"));
        d.canViewAnnouncements = user->can(QStringLiteral("announcement"), QStringLiteral("view"));
        d.canViewAds = user->can(QStringLiteral("ads"), QStringLiteral("view"));
        d.pendingPosts = user->pendingPosts();
        d.pendingReports = user->pendingReports();
        d.verificationRequests = user->pendingVerificationRequests();
        return d;
    };
    return hooks;
}

TAMSEL_DI_MODULE(di_order::Features, layout_state)
{
    getIt.registerFactory<CommunityCubit>([] { return std::make_shared<CommunityCubit>(); });
    getIt.registerLazySingleton<LayoutCubit>([&getIt] {
        return std::make_shared<LayoutCubit>(getIt.get<CounterStore>(), getIt.get<LocalAuthHelper>(),
                                             getIt.get<SecureStorageHelper>(),
                                             getIt.get<HomeWidgetsService>());
    });
    getIt.registerFactory<ChallengeCupsCounter>([] { return std::make_shared<LayoutCupsCounter>(); });
    getIt.registerFactory<CounterShapeSelection>([] { return std::make_shared<LayoutShapeSelection>(); });
    getIt.registerFactory<LayoutSettings>([] { return std::make_shared<LayoutHolderSettings>(); });
    getIt.registerFactory<MainLayoutTabs>([] { return std::make_shared<LayoutHolderTabs>(); });
}

// The drawer, which the layout's view makes: the store page and the social pages open outside.
TAMSEL_DI_MODULE(di_order::Features, layout_views)
{
    ViewWiring::add<DrawerState>([&getIt](DrawerState &drawer) {
        drawer.setOutsideLinks(getIt.get<OutsideLinks>());
        drawer.setShareSheet(getIt.get<ShareSheet>());
        drawer.followProfile(getIt.get<ProfileTrackerFeed>());
    });
}

} // namespace tamsel
