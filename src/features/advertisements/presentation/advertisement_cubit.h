#pragma once

#include "core/bloc/cubit.h"
#include "core/controllers/advertisement_prompt.h"
#include "features/advertisements/data/models/advertisement_models.h"

#include <QCoroTask>
#include <QVariantMap>

#include <memory>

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

// The current advertisement of one main layout (each layout has a new one): the home page
// asks for it after each profile load; an advertisement the server does not yet count as
// seen is offered to the layout's pop-up (`advertisement`, `showRequested`) while a session
// is open, and marked seen on the server.
class AdvertisementCubit : public Cubit {
    Q_OBJECT
    // {id, title, content, btn, url} of the advertisement to show; empty when none.
    Q_PROPERTY(QVariantMap advertisement READ advertisement NOTIFY showRequested)

public:
    AdvertisementCubit(std::shared_ptr<AdvertisementRepository> repository, std::shared_ptr<OutsideLinks> links);
    ~AdvertisementCubit() override;

    QCoro::Task<void> fetchAdvertisement();
    QCoro::Task<void> readAdvertisement(QString id);

    // Asks for the current advertisement; never fails towards its caller.
    Q_INVOKABLE void getAdvertisement();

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

// The home page's prompt: it reaches the advertisement holder of the main layout that is
// open (the layout's route attaches its new holder); with no layout open, nothing is asked.
class LayoutAdvertisements final : public AdvertisementPrompt {
public:
    void attach(const std::shared_ptr<AdvertisementCubit> &cubit) { m_current = cubit; }
    void getAdvertisement() override
    {
        if (const std::shared_ptr<AdvertisementCubit> cubit = m_current.lock(); cubit && !cubit->isClosed())
            cubit->getAdvertisement();
    }

private:
    std::weak_ptr<AdvertisementCubit> m_current;
};

} // namespace tamsel
