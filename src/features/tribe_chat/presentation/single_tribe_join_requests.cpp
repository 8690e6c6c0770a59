// The room's answers to join requests (the request messages the leader sees in the list).
#include "features/tribe_chat/presentation/single_tribe_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"

namespace tamsel {

using namespace tribe_chat;

// The right to answer requests is enough by itself, and so is being the leader. The check for an
// empty user id matters: without it an unknown user would match a leader id that is empty too.
bool SingleTribeCubit::canAnswerJoinRequests() const
{
    const QString me = m_room->currentUserId();
    return m_info.rights.acceptRejectJoinRequests || (!me.isEmpty() && m_info.leaderId == me);
}

// One answer at a time for the whole room: while any request is being accepted or rejected,
// further calls return without a state, and so does a call for a request already answered. The id
// is taken by value because the coroutine uses it after the wait.
QCoro::Task<void> SingleTribeCubit::acceptJoinRequest(QString requestId)
{
    if (requestId.isEmpty() || !m_acceptingRequest.isEmpty() || !m_rejectingRequest.isEmpty()
        || m_answeredRequests.contains(requestId))
        co_return;
    m_acceptingRequest = requestId;
    emit joinAnswerChanged();
    emitNew<AcceptJoinRequestLoading>(requestId);
    const auto result = co_await m_gateway->acceptJoinRequest(requestId);
    if (isClosed())
        co_return;
    // Cleared before the result is read, so a failure leaves the request unanswered and it can be
    // tried again.
    m_acceptingRequest.clear();
    emit joinAnswerChanged();
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Accept Join Request Failure:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<AcceptJoinRequestFailure>(NetworkExceptions::getErrorMessage(result.error()), requestId);
    } else if (!result.data().status) {
        // The call itself went through but its status is false, so the message shown is the one
        // from the answer.
        emitNew<AcceptJoinRequestFailure>(result.data().message, requestId);
    } else {
        m_answeredRequests.insert(requestId, int(Accepted));
        emit joinAnswerChanged();
        emitNew<AcceptJoinRequestSuccess>(result.data().message);
    }
}

// Works as acceptJoinRequest() does and checks the same three members, so accepting and rejecting
// exclude each other.
QCoro::Task<void> SingleTribeCubit::rejectJoinRequest(QString requestId)
{
    if (requestId.isEmpty() || !m_acceptingRequest.isEmpty() || !m_rejectingRequest.isEmpty()
        || m_answeredRequests.contains(requestId))
        co_return;
    m_rejectingRequest = requestId;
    emit joinAnswerChanged();
    emitNew<RejectJoinRequestLoading>(requestId);
    const auto result = co_await m_gateway->rejectJoinRequest(requestId);
    if (isClosed())
        co_return;
    m_rejectingRequest.clear();
    emit joinAnswerChanged();
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Reject Join Request Failure:" << NetworkExceptions::caseName(result.error().kind());
        emitNew<RejectJoinRequestFailure>(NetworkExceptions::getErrorMessage(result.error()), requestId);
    } else if (!result.data().status) {
        emitNew<RejectJoinRequestFailure>(result.data().message, requestId);
    } else {
        // Stored in the same map as acceptances; from now on both methods return early for this
        // id.
        m_answeredRequests.insert(requestId, int(Rejected));
        emit joinAnswerChanged();
        emitNew<RejectJoinRequestSuccess>(result.data().message);
    }
}

void SingleTribeCubit::answerJoinRequest(const QString &requestId, bool accept)
{
    if (accept)
        runDetached(acceptJoinRequest(requestId), "accept join request");
    else
        runDetached(rejectJoinRequest(requestId), "reject join request");
}

} // namespace tamsel
