#include "features/verification_requests/presentation/admin_verification_requests_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "shared/account/pending_counters.h"

namespace tamsel {

using namespace verification_requests;

VerificationRequestsListModel::VerificationRequestsListModel(QObject *parent)
    : PagedListModel<VerificationRequestModel>(
          [](const VerificationRequestModel &r) { return r.id; },
          {{"requestId", [](const VerificationRequestModel &r) { return QVariant(r.id); }},
           {"userName", [](const VerificationRequestModel &r) { return QVariant(r.userName); }},
           {"userImage", [](const VerificationRequestModel &r) { return QVariant(r.userImage); }},
           {"attachment", [](const VerificationRequestModel &r) { return QVariant(r.attachment); }},
           {"createdAt", [](const VerificationRequestModel &r) { return QVariant(r.createdAt.toString(Qt::ISODate)); }}},
          parent)
{
}

AdminVerificationRequestsCubit::AdminVerificationRequestsCubit(std::shared_ptr<VerificationRequestsRepository> repository,
                                                               std::shared_ptr<PendingCounters> counters)
    : Cubit(std::make_shared<const AdminVerificationRequestsInitial>())
    , m_repository(std::move(repository))
    , m_counters(std::move(counters))
    , m_model(new VerificationRequestsListModel(this))
    , m_loader(m_model)
{
}

AdminVerificationRequestsCubit::~AdminVerificationRequestsCubit() = default;

void AdminVerificationRequestsCubit::setToRevise(bool value)
{
    if (m_toRevise == value)
        return;
    m_toRevise = value;
    m_loader.reset(); // the other list
    emit toReviseChanged();
}

QCoro::Task<void> AdminVerificationRequestsCubit::getVerificationRequests()
{
    const auto op = begin();
    const auto ticket = m_loader.start();
    if (!ticket)
        co_return; // a page is on its way, or the last one has come
    setStatus(m_status, LoadStatus::Loading, &AdminVerificationRequestsCubit::statusChanged);
    const auto result = co_await m_repository->getVerificationRequests(ticket.page(), m_toRevise);
    if (!m_loader.owns(ticket))
        co_return;
    QString failure;
    if (result.isFailure())
        failure = NetworkExceptions::getErrorMessage(result.error());
    else if (!result.data().success || !result.data().data)
        failure = result.data().message;
    if (result.isFailure() || !result.data().success || !result.data().data) {
        m_errorMessage = failure;
        m_status = LoadStatus::Failed;
        emit statusChanged();
        co_return;
    }
    const VerificationRequestsData &page = *result.data().data;
    m_loader.take(ticket, page.requests, page.hasMore());
    setStatus(m_status, LoadStatus::Loaded, &AdminVerificationRequestsCubit::statusChanged);
}

QCoro::Task<void> AdminVerificationRequestsCubit::decide(VerificationDecision decision, QString id)
{
    const auto op = begin();
    if (m_busy.contains(id))
        co_return; // this request's decision is on its way
    m_busy.insert(id);
    emit busyChanged();
    switch (decision) {
    case VerificationDecision::accept: emitNew<AcceptRequestLoading>(id); break;
    case VerificationDecision::reject: emitNew<RejectRequestLoading>(id); break;
    case VerificationDecision::pend: emitNew<PendRequestLoading>(id); break;
    }
    const auto result = co_await m_repository->decide(decision, id);
    m_busy.remove(id);
    emit busyChanged();
    // A refused decision is no decision: the request stays, and so does the pending count.
    const bool decided = !result.isFailure() && result.data().status;
    if (!decided) {
        QString message = result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message;
        if (message.isEmpty())
            message = session().isEnglish() ? QStringLiteral("The request could not be decided, try again")
                                            : QStringLiteral("تعذر البت في الطلب، حاول مرة أخرى");
        switch (decision) {
        case VerificationDecision::accept: emitNew<AcceptRequestError>(id, message); break;
        case VerificationDecision::reject: emitNew<RejectRequestError>(id, message); break;
        case VerificationDecision::pend: emitNew<PendRequestError>(id, message); break;
        }
        if (!isClosed())
            Utils::showToast(message, ToastStates::error);
        co_return;
    }
    // Decided: the request leaves the list.
    m_model->removeByKey(id);
    const QString message = result.data().message;
    switch (decision) {
    case VerificationDecision::accept:
        if (m_counters)
            m_counters->decreasePendingVerificationRequests();
        emitNew<AcceptRequestSuccess>(id, message);
        break;
    case VerificationDecision::reject:
        if (m_counters)
            m_counters->decreasePendingVerificationRequests();
        emitNew<RejectRequestSuccess>(id, message);
        break;
    case VerificationDecision::pend: emitNew<PendRequestSuccess>(id, message); break;
    }
}

void AdminVerificationRequestsCubit::load()
{
    runDetached(getVerificationRequests(), "verification requests page");
}

void AdminVerificationRequestsCubit::scroll(qreal position, qreal maxExtent)
{
    if (m_model->rowCount() > 0 && paging::isAtEnd(position, maxExtent))
        load();
}

void AdminVerificationRequestsCubit::acceptRequest(const QString &id)
{
    runDetached(decide(VerificationDecision::accept, id), "verification accept");
}

void AdminVerificationRequestsCubit::rejectRequest(const QString &id)
{
    runDetached(decide(VerificationDecision::reject, id), "verification reject");
}

void AdminVerificationRequestsCubit::pendRequest(const QString &id)
{
    runDetached(decide(VerificationDecision::pend, id), "verification pend");
}

} // namespace tamsel
