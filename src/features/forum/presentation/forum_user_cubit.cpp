#include "features/forum/presentation/forum_user_cubit.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/utilities/app_session.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/domain/forum_service.h"

namespace tamsel {

using namespace forum;

ForumUserCubit::ForumUserCubit(std::shared_ptr<ForumRepository> repository, QObject *parent)
    : Cubit(std::make_shared<const ForumUserInitial>(), parent), m_repository(std::move(repository))
{
}

void ForumUserCubit::getUserData(const QString &userId, bool isAnonymous)
{
    runDetached(getUserDataTask(userId, isAnonymous), "getUserDataTask");
}

QCoro::Task<void> ForumUserCubit::getUserDataTask(QString userId, bool isAnonymous)
{
    const auto op = beginLoad(m_status, &ForumUserCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    m_userData.reset();
    m_userId = userId;
    m_isAnonymous = isAnonymous;
    m_isCurrentUser = userId == session().currentUserId;
    emitNew<GetUserDataLoading>();

    const auto result = co_await m_repository->getUserData(std::move(userId));
    if (isClosed())
        co_return;
    if (result.isFailure()) {
        setStatus(m_status, LoadStatus::Failed, &ForumUserCubit::statusChanged);
        emitNew<GetUserDataError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const ForumUserProfileResponse &answer = result.data();
    if (answer.success && answer.data) {
        m_userData = answer.data;
        setStatus(m_status, LoadStatus::Loaded, &ForumUserCubit::statusChanged);
        emitNew<GetUserDataSuccess>();
    } else {
        setStatus(m_status, LoadStatus::Failed, &ForumUserCubit::statusChanged);
        emitNew<GetUserDataError>(answer.message);
    }
}

} // namespace tamsel
