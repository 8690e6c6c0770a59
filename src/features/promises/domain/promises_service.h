#pragma once

#include "features/promises/data/models/promise_models.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tamsel {

class HttpClient;

// The promises' REST calls ("stories" on the wire).
class PromisesService {
public:
    virtual ~PromisesService() = default;
    // GET /stories?page&type[&hashtags[]][&gender]
    virtual QCoro::Task<PromisesResponse> getPromises(int page, QString type, std::optional<int> hashtagId,
                                                      std::optional<QString> gender) = 0;
    // GET /stories/instructions
    virtual QCoro::Task<PromisesInstructionsResponse> getPromisesInstructions() = 0;
    // GET /hashtags
    virtual QCoro::Task<HashtagsResponse> getPromisesHashtags() = 0;
    // POST /stories
    virtual QCoro::Task<GeneralResponseModel> createPromise(CreatePromiseRequestModel body) = 0;
    // POST /stories/{id}/like, /stories/{id}/bookmark
    virtual QCoro::Task<LikePromiseResponse> likePromise(int id) = 0;
    virtual QCoro::Task<LikePromiseResponse> bookMarkPromise(int id) = 0;
    // POST /stories/pin-posts, /stories/unpin-posts {posts_ids: [id]}
    virtual QCoro::Task<GeneralResponseModel> pinPromise(PinPromiseRequest body) = 0;
    virtual QCoro::Task<GeneralResponseModel> unPinPromise(PinPromiseRequest body) = 0;
    // GET /story-remaining-time
    virtual QCoro::Task<PromisesTimerResponse> getPromisesTimer() = 0;

    static std::shared_ptr<PromisesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
