/*
 * Gives tests a CurrentUser whose answers are constants: signed in, id "1", gender "M", and
 * otherwise empty, false or zero. A test derives from it and overrides just the answers it needs,
 * so a new pure virtual in CurrentUser needs a default here too.
 */
#pragma once

#include "shared/account/current_user.h"

#include <optional>

namespace tamsel::test {

// A signed-in ordinary member with no rights, no counters and no profile behind it; a test's
// fake user overrides what its test varies.
class StubCurrentUser : public CurrentUser {
public:
    // Handed out by reference through profile(), so a test may fill or change it at any time. The
    // other answers are not derived from it: a name set in here does not change name().
    std::optional<ProfileModel> profileData;

    bool signedIn() const override { return true; }
    QString id() const override { return QStringLiteral("1"); }
    QString userName() const override { return {}; }
    QString name() const override { return {}; }
    QString firstName() const override { return {}; }
    QString email() const override { return {}; }
    QString gender() const override { return QStringLiteral("M"); }
    QString picture() const override { return {}; }
    bool isBadged() const override { return false; }
    QString badgeName() const override { return {}; }
    bool isAdmin() const override { return false; }
    bool isSuperAdmin() const override { return false; }
    bool canViewAnyTribe() const override { return false; }
    bool muted() const override { return false; }
    bool donationsOn() const override { return false; }
    const std::optional<ProfileModel> &profile() const override { return profileData; }
    bool can(const QString &, const QString &) const override { return false; }
    int unreadNotifications() const override { return 0; }
    int pendingPromises() const override { return 0; }
    int pendingPosts() const override { return 0; }
    int pendingReports() const override { return 0; }
    int pendingVerificationRequests() const override { return 0; }
    int challengeCups() const override { return 0; }
};

} // namespace tamsel::test
