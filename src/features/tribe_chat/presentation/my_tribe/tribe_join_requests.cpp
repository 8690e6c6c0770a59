/*
 * Sends the user's accept or reject of a join request to the server and tells the room holder how
 * it went. Both answers run through settleAnswer, which marks the request as pending, awaits the
 * gateway, clears the mark and reports a Loading event followed by Success or Failure. The rights
 * and the leader are read from the room's own objects by reference, so nothing here has to be
 * refreshed when they change.
 */
#include "features/tribe_chat/presentation/my_tribe/tribe_join_requests.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "shared/tribe_chat/chat_room.h"
#include "shared/tribe_chat/tribe_room_gateway.h"
#include "shared/tribes/tribe_store.h"

namespace tamsel {

using namespace tribe_chat;

TribeJoinRequests::TribeJoinRequests(std::shared_ptr<TribeRoomGateway> gateway, const ChatRoom &room,
                                     const HeldTribe &tribe, std::function<Cubit::Operation()> keep,
                                     std::function<bool()> closed, std::function<void(StatePtr)> report, QObject *parent)
    : QObject(parent),
      m_gateway(std::move(gateway)),
      m_room(room),
      m_tribe(tribe),
      m_keep(std::move(keep)),
      m_closed(std::move(closed)),
      m_report(std::move(report))
{
}

bool TribeJoinRequests::canAnswer() const
{
    // The leader may answer even when the record's own flag is off.
    return m_tribe.rights().acceptRejectJoinRequests || m_tribe.isLeader(m_room.currentUserId());
}

bool TribeJoinRequests::mayStart(const QString &requestId) const
{
    // One answer to a request at a time; other requests may be answered meanwhile.
    return !requestId.isEmpty() && !m_accepting.contains(requestId) && !m_rejecting.contains(requestId);
}

namespace {

// A join answer's event in its accept or its reject form.
template <class Accepting, class Rejecting, class... Args>
StatePtr joinAnswerEvent(bool accept, Args &&...args)
{
    // Two returns rather than one conditional expression: the pointer types are unrelated and only
    // meet in StatePtr.
    if (accept)
        return std::make_shared<const Accepting>(std::forward<Args>(args)...);
    return std::make_shared<const Rejecting>(std::forward<Args>(args)...);
}

} // namespace

QCoro::Task<void> TribeJoinRequests::accept(QString requestId)
{
    return settleAnswer(std::move(requestId), true);
}

QCoro::Task<void> TribeJoinRequests::reject(QString requestId)
{
    return settleAnswer(std::move(requestId), false);
}

QCoro::Task<void> TribeJoinRequests::settleAnswer(QString requestId, bool accept)
{
    // Tested before the id is inserted below; afterwards the request's own mark would refuse it.
    if (!mayStart(requestId))
        co_return;
    const auto op = m_keep();
    QSet<QString> &pending = accept ? m_accepting : m_rejecting;
    pending.insert(requestId);
    // Sent after the insert, so a row that now asks answeringOf() reads 1 or 2 instead of 0.
    emit answersChanged();
    m_report(joinAnswerEvent<AcceptJoinRequestLoading, RejectJoinRequestLoading>(accept, requestId));
    QCoro::Task<NetworkResult<GeneralResponseModel>> call =
        accept ? m_gateway->acceptJoinRequest(requestId) : m_gateway->rejectJoinRequest(requestId);
    const auto result = co_await std::move(call);
    // Asked before the sets are touched: a late answer neither signals nor reports.
    if (m_closed())
        co_return;
    // The mark goes whatever the outcome, so a request whose answer failed can be answered again.
    pending.remove(requestId);
    emit answersChanged();
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << (accept ? "Accept" : "Reject") << "Join Request Failure:"
                                   << NetworkExceptions::caseName(result.error().kind());
        m_report(joinAnswerEvent<AcceptJoinRequestFailure, RejectJoinRequestFailure>(
            accept, NetworkExceptions::getErrorMessage(result.error()), requestId));
    } else if (!result.data().status) {
        // The call got through but the server refused; its own text is reported, with the id.
        m_report(joinAnswerEvent<AcceptJoinRequestFailure, RejectJoinRequestFailure>(accept, result.data().message, requestId));
    } else {
        m_report(joinAnswerEvent<AcceptJoinRequestSuccess, RejectJoinRequestSuccess>(accept, result.data().message));
    }
}

void TribeJoinRequests::answer(const QString &requestId, bool accept)
{
    // The parameter hides the method of the same name, hence this-> here and not for reject().
    if (accept)
        runDetached(this->accept(requestId), "accept join request");
    else
        runDetached(reject(requestId), "reject join request");
}

} // namespace tamsel
