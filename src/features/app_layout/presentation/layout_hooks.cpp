#include "features/app_layout/presentation/layout_hooks.h"

#include "core/bloc/run_detached.h"
#include "core/controllers/remote_pictures_loader.h"
#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/share/share_sheet.h"
#include "core/utilities/utils.h"
#include "features/profile/presentation/profile_cubit.h"

#include <QCoroTask>
#include <QGuiApplication>

namespace tamsel {

namespace {

LayoutHooks defaultHooks()
{
    LayoutHooks hooks;
    hooks.loadProfile = [](bool isJustSignedIn) {
        runDetached(getIt().get<ProfileCubit>()->getProfile(isJustSignedIn), "profile load");
    };
    hooks.loadPictures = [] {
        if (getIt().isRegistered<RemotePicturesLoader>())
            getIt().get<RemotePicturesLoader>()->loadRemotePictures();
    };
    hooks.firstFrameDrawn = [] { Utils::handlePendingLaunchNotification(); };
    // The audio sessions' player comes with the content library.
    hooks.stopAudioPlayer = [] {};
    hooks.drawerProfile = []() -> std::optional<DrawerProfile> {
        auto cubit = getIt().get<ProfileCubit>();
        const std::optional<ProfileModel> &profile = cubit->profile();
        if (!profile)
            return std::nullopt;
        DrawerProfile d;
        d.donationsOn = profile->donationsOn;
        d.canEditPosts = cubit->can(QStringLiteral("community.post"), QStringLiteral("edit"));
        d.canViewReports = cubit->can(QStringLiteral("report"), QStringLiteral("view"));
        d.canManageVerifications = cubit->can(QStringLiteral("verification_requests"), QStringLiteral("manage"));
        d.canViewAnnouncements = cubit->can(QStringLiteral("announcement"), QStringLiteral("view"));
        d.canViewAds = cubit->can(QStringLiteral("ads"), QStringLiteral("view"));
        d.pendingPosts = cubit->pendingPosts();
        d.pendingReports = cubit->pendingReports();
        d.verificationRequests = profile->femaleVerificationRequestsCount.value_or(0);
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
