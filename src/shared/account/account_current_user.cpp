/*
 * Answers questions about the signed-in user from the profile the account store holds at that
 * moment, keeping no copy here. Without a profile, texts read as empty and flags and rights as
 * false. The constructor passes the store's signals on, so a reader that asks again after one gets
 * the new values.
 */
#include "shared/account/account_current_user.h"

namespace tamsel {

bool profileAllows(const ProfileModel &profile, const QString &area, const QString &right)
{
    // This area is a single flag rather than a block of rights, so a right other than "manage" is
    // denied even when the flag is set.
    if (area == QLatin1String("verification_requests"))
        return right == QLatin1String("manage") && profile.verificationRequests.manage;
    // The result is a pointer to an optional: a null pointer and an empty optional both have to be
    // ruled out before allows() is reached, and either one denies the right.
    const std::optional<PermissionModel> *block = profile.permissionsOf(area);
    return block && *block && (*block)->allows(right);
}

AccountCurrentUser::AccountCurrentUser(std::shared_ptr<AccountStore> store) : m_store(std::move(store))
{
    connect(m_store.get(), &AccountStore::profileChanged, this, &CurrentUser::profileChanged);
    connect(m_store.get(), &AccountStore::countersChanged, this, &CurrentUser::countersChanged);
}

QString AccountCurrentUser::name() const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p ? p->name.value_or(QString()) : QString();
}

QString AccountCurrentUser::firstName() const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p ? p->firstName.value_or(QString()) : QString();
}

QString AccountCurrentUser::picture() const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p ? p->picture.value_or(QString()) : QString();
}

bool AccountCurrentUser::isBadged() const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p && p->isBadged;
}

QString AccountCurrentUser::badgeName() const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p ? p->badgeName.value_or(QString()) : QString();
}

bool AccountCurrentUser::donationsOn() const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p && p->donationsOn;
}

bool AccountCurrentUser::can(const QString &area, const QString &right) const
{
    const std::optional<ProfileModel> &p = m_store->profile();
    return p && profileAllows(*p, area, right);
}

} // namespace tamsel
