/*
 * Treats the configured listing address as the store: it checks that the address is a usable web
 * address and opens it through a private link opener. That opener gets a null review, since it
 * needs only its plain link path here.
 */
#include "core/platform/store_review/store_review.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/platform/url_launcher/url_launcher.h"

#include <QUrl>

namespace tamsel {

DesktopStoreReview::DesktopStoreReview(QString listingUrl, std::shared_ptr<UrlLauncher> launcher)
    : m_listingUrl(std::move(listingUrl)), m_links(std::make_unique<OutsideLinks>(std::move(launcher), nullptr))
{
}

// Defined here, where OutsideLinks is a complete type, as the unique_ptr needs for deleting it.
DesktopStoreReview::~DesktopStoreReview() = default;

bool DesktopStoreReview::isAvailable()
{
    const QUrl url(m_listingUrl.trimmed());
    const QString scheme = url.scheme().toLower();
    // The host test turns down addresses such as a bare "http:".
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool DesktopStoreReview::openStoreListing()
{
    return m_links->openOutsideLink(m_listingUrl);
}

TAMSEL_DI_MODULE(di_order::Platform, store_review)
{
    getIt.registerLazySingleton<StoreReview>(
        [&getIt] {
            return std::make_shared<DesktopStoreReview>(AppConfig::instance().storeListingUrl, getIt.get<UrlLauncher>());
        });
}

} // namespace tamsel
