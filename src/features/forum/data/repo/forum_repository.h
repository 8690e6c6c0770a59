#pragma once

#include "core/network/network_result.h"
#include "features/forum/data/models/forum_user_profile_data.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class ForumService;

class ForumRepository {
public:
    explicit ForumRepository(std::shared_ptr<ForumService> service);
    virtual ~ForumRepository() = default;

    virtual QCoro::Task<NetworkResult<ForumUserProfileResponse>> getUserData(QString userId);

private:
    std::shared_ptr<ForumService> m_service;
};

} // namespace tamsel
