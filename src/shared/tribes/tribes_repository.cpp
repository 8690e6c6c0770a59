/*
 * Puts two services behind one set of calls: the first group of methods goes to the chat server's
 * socket service, the rest to the main API's service. Each method picks a service and one of its
 * member functions and passes both to guardCall with the arguments, which turns the service's
 * plain answer type into a NetworkResult of that type. The methods keep no state between calls and
 * don't look at the answers. They aren't coroutines themselves: each returns the task that
 * guardCall made, so its arguments are evaluated at the moment of the call.
 */
#include "shared/tribes/tribes_repository.h"

#include "core/utilities/app_session.h"
#include "shared/tribes/tribe_socket_service.h"
#include "shared/tribes/tribes_service.h"
#include "shared/account/current_user.h"

namespace tamsel {

// The three pointers are shared, so the repository keeps both services and the user object alive
// for as long as it exists itself.
TribesRepository::TribesRepository(std::shared_ptr<TribesService> service, std::shared_ptr<TribeSocketService> socketService,
                                   std::shared_ptr<CurrentUser> currentUser)
    : m_service(std::move(service)), m_socketService(std::move(socketService)), m_currentUser(std::move(currentUser))
{
}

// Read afresh on every call and never stored here, so a change of user shows in the next request
// that names one. The null check covers a repository built without a user object.
QString TribesRepository::currentUserId() const
{
    return m_currentUser ? m_currentUser->id() : QString();
}

QCoro::Task<NetworkResult<TribesResponse>> TribesRepository::getTribes()
{
    return guardCall(m_socketService, &TribeSocketService::getTribes);
}

// The name arrives by value and is moved on, as most arguments here are, which saves a second copy
// of the string.
QCoro::Task<NetworkResult<TribesResponse>> TribesRepository::searchTribes(QString name)
{
    return guardCall(m_socketService, &TribeSocketService::searchTribes, std::move(name));
}

QCoro::Task<NetworkResult<RequestToJoinTribeResponse>> TribesRepository::requestToJoinTribe(QJsonObject body)
{
    return guardCall(m_socketService, &TribeSocketService::requestToJoinTribe, std::move(body));
}

// The id is passed twice because the service method takes it once for the path and once for
// `tribe_id`. It is copied and not moved: a move in one argument could leave the other empty,
// since C++ doesn't fix the order in which arguments are evaluated. The user id is read when the
// call is made, not when the task finishes.
QCoro::Task<NetworkResult<TribeMessagesResponse>> TribesRepository::getTribeMessages(QString tribeId)
{
    return guardCall(m_socketService, &TribeSocketService::getTribeMessages, tribeId, tribeId, currentUserId());
}

QCoro::Task<NetworkResult<SendTribeMessageResponse>> TribesRepository::sendMessage(QString tribeId, HttpFormData form)
{
    // The service method takes the form first and the ids after it, unlike this method's own
    // order. Only the form is moved, as it is used once, while the tribe id is needed for two
    // parameters.
    return guardCall(m_socketService, &TribeSocketService::sendMessage, std::move(form), tribeId, tribeId,
                     currentUserId());
}

// The two ids have the same type, so the compiler wouldn't notice a swap; the tribe comes first
// here and in the service call.
QCoro::Task<NetworkResult<TribeUserMessagesResponse>> TribesRepository::getTribeUserMessages(QString tribeId, QString userId)
{
    return guardCall(m_socketService, &TribeSocketService::getTribeUserMessages, std::move(tribeId), std::move(userId));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::reactToMessage(QString tribeId, QJsonObject body)
{
    return guardCall(m_socketService, &TribeSocketService::reactToMessage, std::move(tribeId), std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::removeReaction(QString tribeId, QJsonObject body)
{
    return guardCall(m_socketService, &TribeSocketService::removeReaction, std::move(tribeId), std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::toggleMessagePin(QString tribeId, QJsonObject body)
{
    return guardCall(m_socketService, &TribeSocketService::toggleMessagePin, std::move(tribeId), std::move(body));
}

// The service method has a different name, editTribePinnedMessage, so a search for this method's
// name won't lead to it.
QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::updateTribePinnedMessage(QString tribeId, QJsonObject body)
{
    return guardCall(m_socketService, &TribeSocketService::editTribePinnedMessage, std::move(tribeId), std::move(body));
}

// Accepting goes to the chat server, while rejectJoinRequest sends the refusal to the main API; a
// change to how join requests are handled touches both services.
QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::acceptJoinRequest(QString requestId, QJsonObject body)
{
    return guardCall(m_socketService, &TribeSocketService::acceptJoinRequest, std::move(requestId), std::move(body));
}

// From here on the calls use m_service, the main API.
QCoro::Task<NetworkResult<SingleTribeResponse>> TribesRepository::getSingleTribe(QString tribeId)
{
    return guardCall(m_service, &TribesService::getSingleTribe, std::move(tribeId));
}

QCoro::Task<NetworkResult<TribesPinTypesResponse>> TribesRepository::getPinTypes()
{
    return guardCall(m_service, &TribesService::getTribesPinTypes);
}

QCoro::Task<NetworkResult<TribeUserTitlesResponse>> TribesRepository::getTribeUserTitles(QString tribeId, QString userId)
{
    return guardCall(m_service, &TribesService::getTribeUserTitles, std::move(tribeId), std::move(userId));
}

QCoro::Task<NetworkResult<TopTribesResponse>> TribesRepository::getTopTribes()
{
    return guardCall(m_service, &TribesService::getTopTribes);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::rejectJoinRequest(QString requestId)
{
    return guardCall(m_service, &TribesService::rejectJoinRequest, std::move(requestId));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::removeUserFromTribe(QString id)
{
    return guardCall(m_service, &TribesService::removeUserFromTribe, std::move(id));
}

// No id is passed separately, as the body itself names the user, the tribe and the title.
QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::updateTribeMemberTitle(QJsonObject body)
{
    return guardCall(m_service, &TribesService::updateTribeMemberTitle, std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::reportTribeMessage(QJsonObject body)
{
    return guardCall(m_service, &TribesService::reportTribeMessage, std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::leaveTribe(QJsonObject body)
{
    return guardCall(m_service, &TribesService::leaveTribe, std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> TribesRepository::sendTribeNotification(QJsonObject body)
{
    return guardCall(m_service, &TribesService::sendTribeNotification, std::move(body));
}

QCoro::Task<NetworkResult<CreateTribeResponse>> TribesRepository::createTribe(HttpFormData form)
{
    return guardCall(m_service, &TribesService::createTribe, std::move(form));
}

QCoro::Task<NetworkResult<TribesIconsResponse>> TribesRepository::getTribesIcons()
{
    return guardCall(m_service, &TribesService::getTribesIcons);
}

// Answers with the same type as createTribe, so a caller can handle both results alike; the tribe
// id is the one extra argument.
QCoro::Task<NetworkResult<CreateTribeResponse>> TribesRepository::updateTribe(QString tribeId, HttpFormData form)
{
    return guardCall(m_service, &TribesService::updateTribe, std::move(tribeId), std::move(form));
}

} // namespace tamsel
