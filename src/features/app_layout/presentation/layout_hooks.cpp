#include "features/app_layout/presentation/layout_hooks.h"

#include "core/controllers/remote_pictures_loader.h"
#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/share/share_sheet.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/utilities/utils.h"
#include "shared/account/current_user.h"
#include "shared/account/profile_reloader.h"

#include <QCoroTask>
#include <QGuiApplication>

namespace tamsel {

namespace {

LayoutHooks defaultHooks()
{
    LayoutHooks hooks;
    hooks.loadProfile = [](bool isJustSignedIn) {
        getIt().get<ProfileReloader>()->loadProfile(isJustSignedIn);
    };
    hooks.loadPictures = [] {
        if (getIt().isRegistered<RemotePicturesLoader>())
            getIt().get<RemotePicturesLoader>()->loadRemotePictures();
    };
    hooks.firstFrameDrawn = [] { NotificationTaps::handlePendingLaunchNotification(); };
    // The audio sessions' player comes with the content library.
    hooks.stopAudioPlayer = [] {};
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
        d.canModeratePromises = user->can(QStringLiteral("community.story"), QStringLiteral("approve"))
                                || user->can(QStringLiteral("community.story"), QStringLiteral("reject"));
        d.pendingPosts = user->pendingPosts();
        d.pendingReports = user->pendingReports();
        d.verificationRequests = user->pendingVerificationRequests();
        d.pendingPromises = user->pendingPromises();
        return d;
    };
    hooks.shareText = [](const QString &text) {
        try {
            getIt().get<ShareSheet>()->shareText(text);
        } catch (const std::exception &e) {
            qCWarning(lcPlatform) << "sharing failed:" << e.what();
        }
    };
    return hooks;
}

} // namespace

LayoutHooks &layoutHooks()
{
    static LayoutHooks hooks = defaultHooks();
    return hooks;
}

void resetLayoutHooks()
{
    layoutHooks() = defaultHooks();
}

} // namespace tamsel
