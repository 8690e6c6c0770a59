#pragma once

namespace tamsel {

// What the questionnaire needs of the current-user holder: reload the profile after the
// answers were saved (not as after a sign-in), so that the answers come back with it.
// The profile holder provides it through the registry.
class ProfileReloader {
public:
    virtual ~ProfileReloader() = default;
    virtual void reloadProfile() = 0;
};

} // namespace tamsel
