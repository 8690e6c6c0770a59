#pragma once

#include <QString>

namespace tamsel {

// The back end's addresses, from the configuration.
struct ApiConstants {
    static QString mainApiBase();   // "/api/v2" of the back end
    static QString olderApiBase();  // "/api": profile, onboarding, notifications, change password
    static QString chatServerBase(); // the chat server's REST API
    static QString errorLogUrl();
    // "/books/" + id + "/download", relative to the main base.
    static QString downloadBook(const QString &bookId);
    // The main base + "/certificates/" + id + "/download".
    static QString downloadCertificate(const QString &certificateId);
};

} // namespace tamsel
