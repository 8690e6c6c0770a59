#pragma once

#include "core/di/service_locator.h"
#include "shared/account/account_store.h"

#include <functional>

namespace tamsel::test {

// The registry's account store, which the tests write as the profile feature would.
inline AccountStore &account()
{
    return *getIt().get<AccountStore>();
}

// Makes the store hold a profile and changes it by `edit`: an ordinary member's profile
// (as the server gives it without the optional keys) first when it holds none.
inline void changeProfile(const std::function<void(ProfileModel &)> &edit)
{
    AccountStore &store = account();
    if (!store.signedIn())
        store.takeEdited(ProfileModel{}, false);
    if (edit)
        store.change(edit);
}

// The challenge cups the badges show, beside whatever profile is held.
inline void setCups(int cups)
{
    changeProfile({});
    account().changeCounters([cups](AccountStore::Counters &c) { c.cups = cups; });
}

// The signed-in user as a profile load leaves it: `id`, and whatever `edit` adds.
inline void signInAs(int id, const std::function<void(ProfileModel &)> &edit = {})
{
    ProfileModel profile;
    profile.id = id;
    if (edit)
        edit(profile);
    account().takeLoaded(profile);
}

} // namespace tamsel::test
