#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tamsel {

// What the drawer shows of the current user: the profile's flags and rights, and the
// pending counts kept by the profile holder.
struct DrawerProfile {
    bool donationsOn = false;
    bool canEditPosts = false;            // community.post edit
    bool canViewReports = false;          // report view
    bool canManageVerifications = false;  // manage
    bool canViewAnnouncements = false;    // announcement view
    bool canViewAds = false;              // ads view
    int pendingPosts = 0;
    int pendingReports = 0;
    int verificationRequests = 0;         // female_verification_requests_count
};

// The main layout's links to services of other features. The module wires the defaults to
// the real services (`wiredLayoutHooks`); tests replace them.
struct LayoutHooks {
    // The profile load (ProfileReloader::loadProfile), started when the layout opens.
    std::function<void(bool isJustSignedIn)> loadProfile;
    // PicturesCubit::getRemotePictures, started when the layout opens.
    std::function<void()> loadPictures;
    // Runs once the layout has drawn its first frame (routes a pending launch notification).
    std::function<void()> firstFrameDrawn;
    // RecordPlayerCubit::stopRecord, when the layout closes.
    std::function<void()> stopAudioPlayer;
    // Whether the drawer shows the administrators' section (CurrentUser::isAdmin).
    std::function<bool()> isAdmin;
    // The drawer's view of the current user; nothing while no profile is loaded.
    std::function<std::optional<DrawerProfile>()> drawerProfile;
};

// The hooks reaching the registry's services; defined with the registrations
// (app_layout_module.cpp).
LayoutHooks wiredLayoutHooks();
// The hooks of this process.
LayoutHooks &layoutHooks();
// Puts every hook back to its default form.
void resetLayoutHooks();

} // namespace tamsel
