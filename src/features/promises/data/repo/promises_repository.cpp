/*
 * Passes the promises' calls to the shared service and gives their answers back as NetworkResult
 * values. Each method names a service method and its arguments to guardCall and returns the
 * resulting task as it is, so no state is kept between calls. Callers therefore test isFailure()
 * before they read data().
 */
#include "features/promises/data/repo/promises_repository.h"

#include "features/promises/domain/promises_service.h"

namespace tamsel {

QCoro::Task<NetworkResult<PromisesResponse>> PromisesRepository::getPromises(int page, QString type, std::optional<QString> gender,
                                                                             std::optional<int> hashtagId)
{
    // The service takes the hashtag before the gender, the reverse of this method's own order, so
    // the two change places here.
    return guardCall(m_service, &PromisesService::getPromises, page, std::move(type), hashtagId, std::move(gender));
}

QCoro::Task<NetworkResult<PromisesInstructionsResponse>> PromisesRepository::getPromisesInstructions()
{
    return guardCall(m_service, &PromisesService::getPromisesInstructions);
}

QCoro::Task<NetworkResult<HashtagsResponse>> PromisesRepository::getPromisesHashtags()
{
    return guardCall(m_service, &PromisesService::getPromisesHashtags);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> PromisesRepository::createPromise(CreatePromiseRequestModel request)
{
    // The request arrives by value and is moved on, so the caller's later edits to its own fields
    // can't reach the call.
    return guardCall(m_service, &PromisesService::createPromise, std::move(request));
}

QCoro::Task<NetworkResult<LikePromiseResponse>> PromisesRepository::likePromise(int id)
{
    return guardCall(m_service, &PromisesService::likePromise, id);
}

QCoro::Task<NetworkResult<LikePromiseResponse>> PromisesRepository::bookMarkPromise(int id)
{
    return guardCall(m_service, &PromisesService::bookMarkPromise, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> PromisesRepository::pinPromise(PinPromiseRequest request)
{
    return guardCall(m_service, &PromisesService::pinPromise, std::move(request));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> PromisesRepository::unPinPromise(PinPromiseRequest request)
{
    return guardCall(m_service, &PromisesService::unPinPromise, std::move(request));
}

QCoro::Task<NetworkResult<PromisesTimerResponse>> PromisesRepository::getPromisesTimer()
{
    return guardCall(m_service, &PromisesService::getPromisesTimer);
}

} // namespace tamsel
