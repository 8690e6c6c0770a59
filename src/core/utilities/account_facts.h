#pragma once

#include <QString>

#include <optional>

namespace tamsel {

// The few facts of the signed-in user that core itself needs: the error log names the user,
// the chat connection says who connects, the mute notice and the forum's dates read the
// user's unmute time and time zone. The account store (shared/account/account_store.h) owns
// them and is, while it exists, the one instance; without it (a process with no account)
// there is none and every reader takes the facts as empty.
class AccountFacts {
public:
    virtual ~AccountFacts()
    {
        if (s_current == this)
            s_current = nullptr;
    }

    virtual QString userId() const = 0;
    virtual QString email() const = 0;
    virtual std::optional<QString> unmuteAt() const = 0;
    // Whole hours from UTC, as the profile gives them.
    virtual int timezoneOffset() const = 0;

    // The instance, or null when there is none.
    static const AccountFacts *current() { return s_current; }

protected:
    // The newest instance is the one; it stays so until it goes.
    AccountFacts() { s_current = this; }
    AccountFacts(const AccountFacts &) = delete;
    AccountFacts &operator=(const AccountFacts &) = delete;

private:
    // Defined in the library, so that a program linking it shares the one pointer.
    static AccountFacts *s_current;
};

} // namespace tamsel
