#pragma once

namespace tamsel {

// What other features need of the current-user holder, which the profile feature provides
// through the registry: the layout loads the profile when it opens (as after a sign-in when
// `justSignedIn`), and the questionnaire reloads it after the answers were saved, so that
// they come back with it. Both start the load and return; its outcome reaches the account
// store and the profile holder's listeners.
class ProfileReloader {
public:
    virtual ~ProfileReloader() = default;
    virtual void loadProfile(bool justSignedIn) = 0;
    void reloadProfile() { loadProfile(false); }
};

} // namespace tamsel
