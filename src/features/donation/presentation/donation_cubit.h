#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

namespace donation {
TAMSEL_SIMPLE_STATE(DonationInitial)
} // namespace donation

// The donation page's holder: it keeps no data; it opens the donation services' pages.
class OutsideLinks;

class DonationCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")

public:
    explicit DonationCubit(std::shared_ptr<OutsideLinks> links);

    // The configured donation page of "patreon", "paypal" or "stripe"; empty for another name.
    static QString donationUrl(const QString &service);
    // Opens it in the browser (web addresses only); false, with an error toast, when refused.
    Q_INVOKABLE bool openDonationPage(const QString &service);

private:
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
