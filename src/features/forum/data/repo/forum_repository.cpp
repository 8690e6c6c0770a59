#include "features/forum/data/repo/forum_repository.h"

#include "features/forum/domain/forum_service.h"

namespace tamsel {

ForumRepository::ForumRepository(std::shared_ptr<ForumService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<ForumUserProfileResponse>> ForumRepository::getUserData(QString userId)
{
    return guardCall(m_service, &ForumService::getUserData, std::move(userId));
}

} // namespace tamsel
