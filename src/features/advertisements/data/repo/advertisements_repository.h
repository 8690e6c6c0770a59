/*
 * Declares the two repositories between the cubits and the REST services, one for the users'
 * pop-up and one for the administrators. Callers await the task, then look at isFailure() before
 * they use data().
 */
#pragma once

#include "core/network/network_result.h"
#include "features/advertisements/domain/advertisements_service.h"

#include <memory>

namespace tamsel {

// The requests are not virtual, so a substitute for the server goes in at the abstract service
// handed to the constructor.
class AdvertisementRepository {
public:
    explicit AdvertisementRepository(std::shared_ptr<AdvertisementService> service) : m_service(std::move(service)) {}
    virtual ~AdvertisementRepository() = default;

    QCoro::Task<NetworkResult<AdvertisementResponse>> getAdvertisement();
    QCoro::Task<NetworkResult<AdvertisementResponse>> readAdvertisement(const QString &id);

private:
    std::shared_ptr<AdvertisementService> m_service;
};

class AdminAdvertisementsRepo {
public:
    explicit AdminAdvertisementsRepo(std::shared_ptr<AdminAdvertisementsService> service)
        : m_service(std::move(service))
    {
    }
    virtual ~AdminAdvertisementsRepo() = default;

    QCoro::Task<NetworkResult<AdminAdvertisementsResponse>> getAdminAdvertisements();
    QCoro::Task<NetworkResult<GeneralResponseModel>> createAdvertisement(CreateAdvertisementModel model);
    // The id travels beside the model because CreateAdvertisementModel has no field for it.
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateAdvertisement(CreateAdvertisementModel model, int id);

private:
    std::shared_ptr<AdminAdvertisementsService> m_service;
};

} // namespace tamsel
