#pragma once

#include <QString>

namespace tamsel {

// Checks of form input; the messages shown for a failed check belong to the forms.
class AppFormValidator {
public:
    // The trimmed text is an e-mail address.
    static bool isEmailValid(const QString &text);
    // Eleven digits starting with 01, or ten starting with 1 (the text is not trimmed).
    static bool isValidMobileNumber(const QString &text);
    // The trimmed text is a web link, with or without http(s)://.
    static bool isLinkValid(const QString &text);
};

} // namespace tamsel
