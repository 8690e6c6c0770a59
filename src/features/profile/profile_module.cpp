// Registrations and routes of the user's own pages: settings, profile editing and profile
// completion, all on the one shared profile holder, and the session's end.
#include "core/background_service/background_services.h"
#include "core/bloc/page_state_wiring.h"
#include "core/bloc/run_detached.h"
#include "core/config/app_config.h"
#include "core/controllers/home_widgets_service.h"
#include "core/counter/counter_store.h"
#include "core/controllers/layout_settings.h"
#include "core/controllers/notifications/challenges_notifications.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/motivational_notifications_utils.h"
#include "core/controllers/notifications/notification_services.h"
#include "core/controllers/notifications/scheduled_notifications.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/logging/app_log.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/models/user_scheduled_notification.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/router/go_router.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/utils.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/profile/domain/profile_service.h"
#include "features/profile/domain/session_end_service.h"
#include "features/profile/domain/session_services.h"
#include "features/profile/presentation/complete_profile_page_state.h"
#include "features/profile/presentation/edit_profile_page_state.h"
#include "features/profile/presentation/female_verification_cubit.h"
#include "features/profile/presentation/female_verification_sheet_state.h"
#include "features/profile/presentation/notifications_settings_cubit.h"
#include "features/profile/presentation/notifications_settings_page_state.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/profile/presentation/profile_page_state.h"
#include "features/profile/presentation/user_name_field_state.h"
#include "core/models/tracker_model.h"
#include "shared/account/account_current_user.h"
#include "shared/account/current_user.h"
#include "shared/account/profile_reloader.h"
#include "shared/account/profile_tracker_feed.h"

#include <QJSEngine>

namespace tamsel {

using namespace profile;

namespace {

// Builds the route page for one view of this folder, with the shared ProfileCubit offered under
// the name `profileCubit`. `file` is a bare file name: "profile_page.qml" becomes
// features/profile/presentation/profile_page.qml, and the compiler can't catch a wrong one.
RoutePage profilePage(const char *file)
{
    return RoutePage{GoRouterConfig::view(QStringLiteral("features/profile/presentation/") + QLatin1String(file)),
                     {},
                     {GoRouterConfig::sharedHolder<ProfileCubit>(QStringLiteral("profileCubit"))}};
}

} // namespace

// The three pages go through profilePage and so get the same holder: what the edit page changes in
// it is there for the profile page too.
TAMSEL_ROUTES(profile)
{
    routes.add(QStringLiteral("/profile"), [](const GoRouterState &) { return profilePage("profile_page.qml"); });
    routes.add(QStringLiteral("/edit-profile"), [](const GoRouterState &) { return profilePage("edit_profile_page.qml"); });
    routes.add(QStringLiteral("/complete-profile"),
               [](const GoRouterState &) { return profilePage("complete_profile_page.qml"); });
}

// The states of the settings, profile and form pages, which their views make.
TAMSEL_DI_MODULE(di_order::Features, profile_views)
{
    // The callbacks in this module run when a view makes its state object, not when the module is
    // set up. They keep `getIt` by reference, so the registry must outlive the wirings.
    ViewWiring::add<ProfilePageState>([&getIt](ProfilePageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setNetworkInfo(getIt.get<NetworkInfo>());
        // LayoutSettings may be unregistered, and the setter is then skipped; the services above
        // are fetched without a check and have to be registered.
        if (getIt.isRegistered<LayoutSettings>())
            page.setLayoutSettings(getIt.get<LayoutSettings>());
    });
    ViewWiring::add<UserNameFieldState>([&getIt](UserNameFieldState &field) { field.setToastService(getIt.get<ToastService>()); });
    wirePageToasts<CompleteProfilePageState>(getIt);
    ViewWiring::add<EditProfilePageState>([&getIt](EditProfilePageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setClipboardCopy(getIt.get<ClipboardCopy>());
    });
    wirePageToasts<NotificationsSettingsPageState>(getIt);
    wirePageToasts<FemaleVerificationSheetState>(getIt);
}

TAMSEL_DI_MODULE(di_order::Features, settings_pages)
{
    getIt.registerFactory<NotificationsSettingsCubit>([&getIt] {
        return std::make_shared<NotificationsSettingsCubit>(getIt.get<ProfileRepository>(), getIt.get<AccountStore>(),
                                                            getIt.get<SecureStorageHelper>(), getIt.get<BackgroundServices>());
    });
    getIt.registerFactory<FemaleVerificationCubit>([&getIt] {
        // The recorder is passed as a function, so it is looked up when that function is called
        // and not when the cubit is made; the repository and the microphone permission are fetched
        // right away.
        return std::make_shared<FemaleVerificationCubit>(getIt.get<ProfileRepository>(), getIt.get<MicrophonePermission>(),
                                                         [&getIt] { return getIt.get<AudioRecorder>(); });
    });
}

TAMSEL_ROUTES(settings_pages)
{
    routes.add(QStringLiteral("/notifications-settings"), [](const GoRouterState &) {
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/profile/presentation/notifications_settings_screen.qml")),
            {},
            {GoRouterConfig::newHolder<NotificationsSettingsCubit>(QStringLiteral("notificationsSettingsCubit"))}};
    });
    routes.add(QStringLiteral("/female-verification"), [](const GoRouterState &) {
        // Two holders with different lives: the verification cubit is new for this route, while
        // the profile cubit is the one the profile pages use, so a change made to it here is seen
        // there.
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/profile/presentation/female_verification_screen.qml")),
            {},
            {GoRouterConfig::newHolder<FemaleVerificationCubit>(QStringLiteral("femaleVerificationCubit")),
             GoRouterConfig::sharedHolder<ProfileCubit>(QStringLiteral("profileCubit"))}};
    });
}

namespace {

// Starts a profile load for callers that know just the ProfileReloader interface. It keeps no
// state and looks the cubit up at each call, so the factory below can hand out a fresh instance
// per request.
class ProfileCubitReloader final : public ProfileReloader {
public:
    void loadProfile(bool justSignedIn) override
    {
        // The load is started and not awaited; its outcome shows in the cubit's states. The shared
        // pointer from `get` is a temporary, gone after this statement, so the load counts on the
        // registry to keep the cubit alive.
        runDetached(getIt().get<ProfileCubit>()->getProfile(justSignedIn), "profile load");
    }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, profile_reloader)
{
    getIt.registerFactory<ProfileReloader>([] { return std::make_shared<ProfileCubitReloader>(); });
}

namespace {

// The counter restores itself from the tracker of each loaded profile.
class ProfileCubitTrackerFeed final : public ProfileTrackerFeed {
public:
    // Calls `loaded` with the tracker of a profile that is already there, and again after each
    // successful load that brings one. The first call, if there is one, happens before this method
    // returns, so the handler can't count on the caller having the connection yet.
    QMetaObject::Connection watchTracker(QObject *context, Handler loaded) override
    {
        ProfileCubit *profile = getIt().get<ProfileCubit>().get();
        const QMetaObject::Connection connection =
            QObject::connect(profile, &Cubit::stateChanged, context, [profile, loaded] {
                // Lets the GetProfileSuccess state alone through, so other state changes that
                // leave the profile in place don't restore the counter again. A profile may come
                // without a tracker, hence the checks before the dereference.
                if (profile->isIn<GetProfileSuccess>() && profile->profile() && profile->profile()->tracker)
                    loaded(*profile->profile()->tracker);
            });
        // Covers a profile loaded before the connection was made, whose signal has already gone
        // by. The state isn't asked here, since the cubit may have moved on from GetProfileSuccess
        // while still holding the profile.
        if (profile->profile() && profile->profile()->tracker)
            loaded(*profile->profile()->tracker);
        return connection;
    }
    QMetaObject::Connection watchProfile(QObject *context, std::function<void()> changed) override
    {
        // Unlike watchTracker, this makes no first call: a watcher that needs the present profile
        // has to read it itself. The connection ends with `context`.
        return QObject::connect(holder(), &ProfileCubit::changed, context, [changed] { changed(); });
    }
    QMetaObject::Connection watchStates(QObject *context, std::function<void(const QString &state)> state) override
    {
        // The signal carries two texts; the first is dropped and the second, the current state, is
        // handed on. There is no first call here either.
        return QObject::connect(holder(), &Cubit::stateChanged, context,
                                [state](const QString &, const QString &current) { state(current); });
    }
    bool loadFailed() const override { return holder()->profileLoadFailed(); }
    QString loadError() const override { return holder()->profileLoadError(); }

private:
    // The raw pointer outlives the temporary shared pointer because the registry keeps the lazy
    // singleton; with a factory registration it would dangle at once.
    static ProfileCubit *holder() { return getIt().get<ProfileCubit>().get(); }
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features, profile_tracker_feed)
{
    getIt.registerFactory<ProfileTrackerFeed>([] { return std::make_shared<ProfileCubitTrackerFeed>(); });
}

TAMSEL_DI_MODULE(di_order::Features, profile_data)
{
    getIt.registerFactory<ProfileService>([&getIt] {
        return makeProfileService(getIt.get<DioFactory>()->getDio(), AppConfig::instance().olderApiBase());
    });
    getIt.registerFactory<ProfileRepository>([&getIt] {
        return std::make_shared<ProfileRepository>(getIt.get<ProfileService>(), getIt.get<NetworkInfo>(),
                                                   getIt.get<SecureStorageHelper>());
    });
}

TAMSEL_DI_MODULE(di_order::Features, session_services)
{
    getIt.registerLazySingleton<SessionServices>([&getIt] {
        return std::make_shared<SessionServices>(SessionServices::wired(getIt.get<GoogleSignIn>(), getIt.get<SharedPrefHelper>(),
                                                                        getIt.get<SecureStorageHelper>(),
                                                                        getIt.get<BackgroundServices>(),
                                                                        getIt.get<HomeWidgetsService>()));
    });
    getIt.registerFactory<SessionEndService>([&getIt] {
        return std::make_shared<SessionEndService>(getIt.get<ProfileRepository>(), getIt.get<SessionServices>(),
                                                   getIt.get<DatabaseHelper>(), getIt.get<SharedPrefHelper>(),
                                                   getIt.get<SecureStorageHelper>(), getIt.get<CacheManagerHelper>(),
                                                   getIt.get<CounterStore>());
    });
}

TAMSEL_DI_MODULE(di_order::Features, profile_state)
{
    // Must stay a singleton: the shared route holders, the reloader and the tracker feed expect
    // one cubit, and the last two use it beyond the life of the pointer they fetch. It is built on
    // first use, so its account store may be registered in the module below.
    getIt.registerLazySingleton<ProfileCubit>([&getIt] {
        return std::make_shared<ProfileCubit>(getIt.get<ProfileRepository>(), getIt.get<SessionServices>(),
                                              getIt.get<SessionEndService>(), getIt.get<AccountStore>(),
                                              getIt.get<CounterStore>(), getIt.get<SharedPrefHelper>(),
                                              getIt.get<SecureStorageHelper>(), getIt.get<ImagePicker>(),
                                              getIt.get<ImageCropper>());
    });
}

// The signed-in user: the account store, which the profile holder writes, and CurrentUser,
// its face for the views and the holders (core reads the store as AccountFacts).
TAMSEL_DI_MODULE(di_order::Features, current_user)
{
    // The profile cubit, the notification settings and CurrentUser have to meet in one store; with
    // a factory here each would get its own, and what the profile cubit writes would not reach the
    // views.
    getIt.registerLazySingleton<AccountStore>([] { return std::make_shared<AccountStore>(); });
    getIt.registerLazySingleton<CurrentUser>(
        [&getIt] { return std::make_shared<AccountCurrentUser>(getIt.get<AccountStore>()); });
}

// The views' CurrentUser is the registry's, never an instance of the engine's own.
CurrentUser *CurrentUser::create(QQmlEngine *, QJSEngine *)
{
    CurrentUser *user = getIt().get<CurrentUser>().get();
    // The registry's shared pointer owns this object. Without the call the QML engine could take
    // ownership and delete it, leaving the registry with a dangling pointer and a second delete.
    QJSEngine::setObjectOwnership(user, QJSEngine::CppOwnership);
    return user;
}

} // namespace tamsel
