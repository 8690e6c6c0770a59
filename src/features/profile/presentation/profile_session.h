#pragma once

#include "features/profile/data/models/profile_model.h"

#include <QString>

namespace tamsel {

// The current user's user name, for code that has no ProfileCubit at hand (the invitation
// link). ProfileCubit sets it after every profile load and every update of the cached
// profile.
class ProfileSession {
public:
    static ProfileSession &instance();

    void setUser(const ProfileModel &profile) { m_userName = profile.userName.value_or(QString()); }
    const QString &userName() const { return m_userName; }

private:
    ProfileSession() = default;
    QString m_userName;
};

} // namespace tamsel
