/*
 * Adapts the tribes' repository to the TribeMemberGateway interface, so callers pass plain values
 * and never build a request body. Lone ids go straight on to the repository, while title changes,
 * reports, leaving and notifications are first packed into a body under snake_case keys. Each
 * method hands back the repository's own task without awaiting it or looking at the result, so
 * failures reach the caller unchanged. The class is local to this file and is reached only through
 * the factory at the end.
 */
#include "features/tribes/data/tribe_member_gateway_impl.h"

#include "core/utilities/json_fields.h"
#include "shared/tribe_chat/tribe_member_gateway.h"
#include "shared/tribes/tribes_repository.h"

#include <QJsonObject>

namespace tamsel {

namespace {

class TribeMemberGatewayImpl final : public TribeMemberGateway {
public:
    explicit TribeMemberGatewayImpl(std::shared_ptr<TribesRepository> repository) : m_repository(std::move(repository)) {}

    QCoro::Task<NetworkResult<SingleTribeResponse>> getTribe(QString tribeId) override
    {
        return m_repository->getSingleTribe(std::move(tribeId));
    }
    QCoro::Task<NetworkResult<TribeUserTitlesResponse>> getTribeUserTitles(QString tribeId, QString userId) override
    {
        return m_repository->getTribeUserTitles(std::move(tribeId), std::move(userId));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateTribeMemberTitle(QString userId, std::optional<QString> tribeId,
                                                                          QString titleId) override
    {
        // All three keys are sent every time; without a tribe, tribe_id stays in the body and
        // json::orNull supplies its value.
        return m_repository->updateTribeMemberTitle({{QStringLiteral("user_id"), userId},
                                                     {QStringLiteral("tribe_id"), json::orNull(tribeId)},
                                                     {QStringLiteral("tribe_title_id"), titleId}});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeUserFromTribe(QString userId) override
    {
        return m_repository->removeUserFromTribe(std::move(userId));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString messageId, QString reason) override
    {
        return m_repository->reportTribeMessage({{QStringLiteral("message_id"), messageId}, {QStringLiteral("reason"), reason}});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> leaveTribe(std::optional<QString> newLeader) override
    {
        // The user_id here is the new leader's, not that of the member who leaves; with no
        // successor the key is still sent, filled by json::orNull.
        return m_repository->leaveTribe({{QStringLiteral("user_id"), json::orNull(newLeader)}});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> sendTribeNotification(QString message) override
    {
        return m_repository->sendTribeNotification({{QStringLiteral("message"), message}});
    }
    QCoro::Task<NetworkResult<TopTribesResponse>> getTopTribes() override { return m_repository->getTopTribes(); }

private:
    // Shared ownership keeps the repository alive at least as long as this gateway.
    std::shared_ptr<TribesRepository> m_repository;
};

} // namespace

std::shared_ptr<TribeMemberGateway> makeTribeMemberGateway(std::shared_ptr<TribesRepository> repository)
{
    return std::make_shared<TribeMemberGatewayImpl>(std::move(repository));
}

} // namespace tamsel
