/*
 * Hands each request to the service method of the same name through guardCall, which delivers the
 * outcome as a NetworkResult instead of the bare answer.
 */
#include "features/advertisements/data/repo/advertisements_repository.h"

namespace tamsel {

QCoro::Task<NetworkResult<AdvertisementResponse>> AdvertisementRepository::getAdvertisement()
{
    return guardCall(m_service, &AdvertisementService::getAdvertisement);
}

QCoro::Task<NetworkResult<AdvertisementResponse>> AdvertisementRepository::readAdvertisement(const QString &id)
{
    return guardCall(m_service, &AdvertisementService::readAdvertisement, id);
}

QCoro::Task<NetworkResult<AdminAdvertisementsResponse>> AdminAdvertisementsRepo::getAdminAdvertisements()
{
    return guardCall(m_service, &AdminAdvertisementsService::getAdminAdvertisements);
}

QCoro::Task<NetworkResult<GeneralResponseModel>>
AdminAdvertisementsRepo::createAdvertisement(CreateAdvertisementModel model)
{
    // The model is this call's own copy, so moving it on leaves the caller's form body untouched.
    return guardCall(m_service, &AdminAdvertisementsService::createAdvertisement, std::move(model));
}

QCoro::Task<NetworkResult<GeneralResponseModel>>
AdminAdvertisementsRepo::updateAdvertisement(CreateAdvertisementModel model, int id)
{
    return guardCall(m_service, &AdminAdvertisementsService::updateAdvertisement, std::move(model), id);
}

} // namespace tamsel
