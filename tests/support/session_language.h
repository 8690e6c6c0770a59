#pragma once

#include "core/utilities/app_session.h"

#include <QString>

namespace tamsel::test {

// The session's language for one scope of a test ("ar" or "en"); the previous one comes back
// at the scope's end. The texts from the catalogue follow it, as in the application.
class SessionLanguage {
public:
    explicit SessionLanguage(const char *code) : m_previous(session().appLanguage)
    {
        session().appLanguage = QString::fromLatin1(code);
    }
    ~SessionLanguage() { session().appLanguage = m_previous; }
    SessionLanguage(const SessionLanguage &) = delete;
    SessionLanguage &operator=(const SessionLanguage &) = delete;

private:
    QString m_previous;
};

} // namespace tamsel::test
