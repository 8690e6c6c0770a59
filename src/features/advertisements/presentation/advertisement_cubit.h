#pragma once

#include "core/bloc/cubit.h"
#include "core/controllers/advertisement_prompt.h"
#include "features/advertisements/data/models/advertisement_models.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

class AdvertisementRepository;
class OutsideLinks;

namespace advertisements {
TAMSEL_SIMPLE_STATE(AdvertisementInitial)
struct GetAdvertisementSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(GetAdvertisementSuccess)
    explicit GetAdvertisementSuccess(AdvertisementModel a) : advertisement(std::move(a)) {}
    AdvertisementModel advertisement;
};
TAMSEL_MESSAGE_STATE(GetAdvertisementError)
} // namespace advertisements

// The advertisement a user sees once as a pop-up: the home page asks for it (as the
// registry's AdvertisementPrompt) after each profile load; an advertisement the server does
// not yet count as seen, and that this run has not shown to the account signed in, is
// offered to the root window's pop-up (`advertisement`, `showRequested`) and marked seen on
// the server.
class AdvertisementCubit : public Cubit, public AdvertisementPrompt {
    Q_OBJECT
    QML_NAMED_ELEMENT(Advertisements)
    QML_SINGLETON
    // {id, title, content, btn, url} of the advertisement to show; empty when none.
    Q_PROPERTY(QVariantMap advertisement READ advertisement NOTIFY showRequested)

public:
    AdvertisementCubit(std::shared_ptr<AdvertisementRepository> repository, std::shared_ptr<OutsideLinks> links);
    ~AdvertisementCubit() override;

    // The registry's instance, for the root window; defined with the registrations
    // (advertisements_module.cpp), which make it.
    static AdvertisementCubit *create(QQmlEngine *, QJSEngine *);

    QCoro::Task<void> fetchAdvertisement();
    QCoro::Task<void> readAdvertisement(QString id);

    // AdvertisementPrompt
    void getAdvertisement() override;

    // The pop-up's button: the advertisement's link (http or https only).
    Q_INVOKABLE void openLink();

    QVariantMap advertisement() const;

signals:
    // An advertisement is to be shown now.
    void showRequested();

private:
    void offer(const AdvertisementModel &advertisement);

    std::shared_ptr<AdvertisementRepository> m_repository;
    std::shared_ptr<OutsideLinks> m_links;
    std::optional<AdvertisementModel> m_shown;
};

} // namespace tamsel
