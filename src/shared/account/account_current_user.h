/*
 * Adapts the account store to the CurrentUser interface that views and holders read. Facts the
 * store already offers are forwarded inline, while those that need a look into the optional
 * profile are worked out in the source file. Nothing is cached, so a getter and the signal that
 * announces its change cannot disagree.
 */
#pragma once

#include "shared/account/account_store.h"
#include "shared/account/current_user.h"

#include <memory>

namespace tamsel {

// Whether `profile` grants `right` in `area` (see CurrentUser::can).
bool profileAllows(const ProfileModel &profile, const QString &area, const QString &right);

// CurrentUser as the account store holds it. Passes on the store's groups: a change of the
// profile as profileChanged, a move of a counter as countersChanged.
class AccountCurrentUser final : public CurrentUser {
    Q_OBJECT

public:
    // The store must not be null, since the getters dereference it without a check.
    explicit AccountCurrentUser(std::shared_ptr<AccountStore> store);

    bool signedIn() const override { return m_store->signedIn(); }
    QString id() const override { return m_store->userId(); }
    QString userName() const override { return m_store->userName(); }
    QString name() const override;
    QString firstName() const override;
    QString email() const override { return m_store->email(); }
    QString gender() const override { return m_store->gender(); }
    QString picture() const override;
    bool isBadged() const override;
    QString badgeName() const override;
    bool isAdmin() const override { return m_store->isAdmin(); }
    bool isSuperAdmin() const override { return m_store->isSuperAdmin(); }
    bool canViewAnyTribe() const override { return m_store->canViewAnyTribe(); }
    bool muted() const override { return m_store->muted(); }
    bool donationsOn() const override;
    // This is a reference into the store, so its content changes with the store's next write; copy
    // it to keep an earlier state.
    const std::optional<ProfileModel> &profile() const override { return m_store->profile(); }
    bool can(const QString &area, const QString &right) const override;

    int unreadNotifications() const override { return m_store->counters().unread; }
    int pendingPromises() const override { return m_store->counters().promises; }
    int pendingPosts() const override { return m_store->counters().posts; }
    int pendingReports() const override { return m_store->counters().reports; }
    // Read from the profile, unlike the other counters here: changeCounters() cannot move this
    // number, while a load, an edit or change() can.
    int pendingVerificationRequests() const override { return m_store->pendingVerificationRequests(); }
    int challengeCups() const override { return m_store->counters().cups; }

private:
    // Shared ownership keeps the store, and with it the reference profile() hands out, alive as
    // long as this object.
    std::shared_ptr<AccountStore> m_store;
};

} // namespace tamsel
