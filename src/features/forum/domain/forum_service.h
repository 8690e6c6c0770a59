#pragma once

#include "core/network/http_client.h"
#include "features/forum/data/models/forum_user_profile_data.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// The forum's endpoints of the main API (only the member profile so far).
class ForumService {
public:
    virtual ~ForumService() = default;
    // GET /user/get-user-data-by-id/{userId}
    virtual QCoro::Task<ForumUserProfileResponse> getUserData(QString userId) = 0;

    static std::shared_ptr<ForumService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
