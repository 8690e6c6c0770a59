#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/advertisements/data/models/advertisement_models.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the users' advertisement pop-up (main API base).
class AdvertisementService {
public:
    virtual ~AdvertisementService() = default;
    // GET /ads
    virtual QCoro::Task<AdvertisementResponse> getAdvertisement() = 0;
    // GET /ads/<id>: marks it seen by the user.
    virtual QCoro::Task<AdvertisementResponse> readAdvertisement(QString id) = 0;

    static std::shared_ptr<AdvertisementService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

// REST client of the administrators' advertisements (main API base).
class AdminAdvertisementsService {
public:
    virtual ~AdminAdvertisementsService() = default;
    // GET /ads?for_admin=1
    virtual QCoro::Task<AdminAdvertisementsResponse> getAdminAdvertisements() = 0;
    // POST /ads
    virtual QCoro::Task<GeneralResponseModel> createAdvertisement(CreateAdvertisementModel model) = 0;
    // POST /ads/<id>
    virtual QCoro::Task<GeneralResponseModel> updateAdvertisement(CreateAdvertisementModel model, int id) = 0;

    static std::shared_ptr<AdminAdvertisementsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
