/*
 * Forwards the addresses to the application's configuration at the moment of the call and keeps no
 * copy of its own; the book path is asked of the configuration class, the others of its instance.
 */
#include "core/network/api_constants.h"

#include "core/config/app_config.h"

namespace tamsel {

QString ApiConstants::mainApiBase() { return AppConfig::instance().mainApiBase(); }
QString ApiConstants::olderApiBase() { return AppConfig::instance().olderApiBase(); }
QString ApiConstants::chatServerBase() { return AppConfig::instance().chatBase(); }
QString ApiConstants::errorLogUrl() { return AppConfig::instance().errorLogUrl(); }
QString ApiConstants::downloadBook(const QString &bookId) { return AppConfig::downloadBookPath(bookId); }
QString ApiConstants::downloadCertificate(const QString &certificateId)
{
    return AppConfig::instance().downloadCertificateUrl(certificateId);
}

} // namespace tamsel
