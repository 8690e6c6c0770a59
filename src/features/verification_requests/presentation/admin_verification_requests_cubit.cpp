/*
 * Loads the verification requests page by page and carries out the decisions on them. The feed
 * calls fetchRequests for a page, and the model holds the rows along with the status and error
 * text. A decision runs through decide: the id is marked busy, a Loading state goes out, the
 * server is asked, and then either an Error state follows or the row is removed and a Success
 * state follows. The busy set is shared by all decisions, so different requests can be decided
 * side by side.
 */
#include "features/verification_requests/presentation/admin_verification_requests_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/app_session.h"
#include "shared/account/pending_counters.h"

namespace tamsel {

using namespace verification_requests;

// The first function gives each row its key, the request's id, which decide later uses to remove
// the row. The creation time goes to the view as ISO text.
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

AdminVerificationRequestsCubit::AdminVerificationRequestsCubit(std::shared_ptr<VerificationRequestsRepo> repository,
                                                               std::shared_ptr<PendingCounters> counters)
    : Cubit(std::make_shared<const AdminVerificationRequestsInitial>())
    , m_repository(std::move(repository))
    , m_counters(std::move(counters))
    , m_model(new VerificationRequestsListModel(this))
    , m_feed(
          m_model, [this] { return begin(); }, [this](int page) { return fetchRequests(page); },
          "verification requests page")
{
    // Status and error text live in the model, so its signal is passed on for the properties that
    // read them.
    connect(m_model, &PagedListModelBase::statusChanged, this, &AdminVerificationRequestsCubit::statusChanged);
}

AdminVerificationRequestsCubit::~AdminVerificationRequestsCubit() = default;

// Setting the same value again keeps the loaded rows. On a change the flag is set before the feed
// is cleared, so the next fetch asks for the new list. This method does not call load() itself.
void AdminVerificationRequestsCubit::setToRevise(bool value)
{
    if (m_toRevise == value)
        return;
    m_toRevise = value;
    m_feed.clear(); // the other list
    emit toReviseChanged();
}

QCoro::Task<FetchedPage<VerificationRequestModel>> AdminVerificationRequestsCubit::fetchRequests(int page)
{
    const auto op = begin();
    // The flag is passed by value, so switching lists later does not alter a request already sent.
    const auto result = co_await m_repository->getVerificationRequests(page, m_toRevise);
    if (result.isFailure())
        co_return FetchedPage<VerificationRequestModel>::failed(NetworkExceptions::getErrorMessage(result.error()));
    // An answer can arrive and still be no page: success may be false or data may be missing. Both
    // are reported with the server's message, while a failed call above uses the text made from
    // its error.
    if (!result.data().success || !result.data().data)
        co_return FetchedPage<VerificationRequestModel>::failed(result.data().message);
    const VerificationRequestsData &data = *result.data().data;
    co_return FetchedPage<VerificationRequestModel>{data.requests, data.hasMore(), {}};
}

// The id is taken by value because the coroutine is suspended while the server answers, and a
// reference could outlive the caller's string.
QCoro::Task<void> AdminVerificationRequestsCubit::decide(VerificationDecision decision, QString id)
{
    const auto op = begin();
    if (m_busy.contains(id))
        co_return; // this request's decision is on its way
    // Marked before the Loading state goes out, so whoever reacts to that state already finds the
    // id in busyIds.
    m_busy.insert(id);
    emit busyChanged();
    switch (decision) {
    case VerificationDecision::accept: emitNew<AcceptRequestLoading>(id); break;
    case VerificationDecision::reject: emitNew<RejectRequestLoading>(id); break;
    case VerificationDecision::pend: emitNew<PendRequestLoading>(id); break;
    }
    const auto result = co_await m_repository->decide(decision, id);
    // Released before the outcome is examined, so the refused and the successful path both free
    // the id.
    m_busy.remove(id);
    emit busyChanged();
    // A refused decision is no decision: the request stays, and so does the pending count.
    const bool decided = !result.isFailure() && result.data().status;
    if (!decided) {
        // Not shown: the card's buttons simply become usable again.
        const QString message =
            result.isFailure() ? NetworkExceptions::getErrorMessage(result.error()) : result.data().message;
        switch (decision) {
        case VerificationDecision::accept: emitNew<AcceptRequestError>(id, message); break;
        case VerificationDecision::reject: emitNew<RejectRequestError>(id, message); break;
        case VerificationDecision::pend: emitNew<PendRequestError>(id, message); break;
        }
        co_return;
    }
    // Decided: the request leaves the list.
    m_model->removeByKey(id);
    const QString message = result.data().message;
    // By now the row is gone in all three cases, but only accepting and rejecting lower the
    // pending count; setting a request aside leaves it as it was. The count is lowered before the
    // Success state goes out, so listeners see the new value. Without counters that step is
    // skipped.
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

// Starts loading and returns at once; the result shows through statusChanged.
void AdminVerificationRequestsCubit::load()
{
    runDetached(getVerificationRequests(), "verification requests page");
}

// The three button methods also return at once. Their outcome arrives as the Success or Error
// state of that decision, with the request's id in its data.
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
