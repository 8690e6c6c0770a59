/*
 * Turns a donation service's name into its configured address and hands that address to
 * OutsideLinks, whose answer goes back to the caller. The cubit stays in its initial state
 * throughout.
 */
#include "features/donation/presentation/donation_cubit.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/platform/url_launcher/outside_links.h"

namespace tamsel {

using namespace donation;

DonationCubit::DonationCubit(std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<const DonationInitial>())
    , m_links(std::move(links))
{
}

QString DonationCubit::donationUrl(const QString &service)
{
    const AppConfig &config = AppConfig::instance();
    // The match is exact and case-sensitive: "paypal" finds its address, "PayPal" falls through to
    // the empty string.
    if (service == QLatin1String("patreon"))
        return config.donationPatreonUrl;
    if (service == QLatin1String("paypal"))
        return config.donationPaypalUrl;
    if (service == QLatin1String("stripe"))
        return config.donationStripeUrl;
    return {};
}

bool DonationCubit::openDonationPage(const QString &service)
{
    return m_links->openOutsideLink(donationUrl(service));
}

} // namespace tamsel
