/*
 * Declares the coroutine calls through which cubits reach the promises' service. The service is
 * shared and set once at construction, and the answers come back as NetworkResult tasks to be
 * awaited.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/promises/data/models/promise_models.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tamsel {

// A forward declaration is enough here: a shared_ptr member can be declared, moved and destroyed
// without the full type.
class PromisesService;

// The promises' calls as results: nothing is thrown out of here.
class PromisesRepository {
public:
    explicit PromisesRepository(std::shared_ptr<PromisesService> service) : m_service(std::move(service)) {}

    // Leaving out gender or hashtagId leaves that filter out of the query altogether.
    QCoro::Task<NetworkResult<PromisesResponse>> getPromises(int page, QString type, std::optional<QString> gender = {},
                                                             std::optional<int> hashtagId = {});
    QCoro::Task<NetworkResult<PromisesInstructionsResponse>> getPromisesInstructions();
    QCoro::Task<NetworkResult<HashtagsResponse>> getPromisesHashtags();
    QCoro::Task<NetworkResult<GeneralResponseModel>> createPromise(CreatePromiseRequestModel request);
    QCoro::Task<NetworkResult<LikePromiseResponse>> likePromise(int id);
    QCoro::Task<NetworkResult<LikePromiseResponse>> bookMarkPromise(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> pinPromise(PinPromiseRequest request);
    QCoro::Task<NetworkResult<GeneralResponseModel>> unPinPromise(PinPromiseRequest request);
    QCoro::Task<NetworkResult<PromisesTimerResponse>> getPromisesTimer();

private:
    std::shared_ptr<PromisesService> m_service;
};

} // namespace tamsel
