/*
 * Declares the page's cubit, its list model and the states a decision passes through. QML reads
 * the rows and the loading status from the model by way of the cubit, and calls the invokable
 * methods, which start the coroutines detached. Loading is reported by the model's status,
 * decisions by the Accept, Reject and Pend states. Each of those carries the request's id, so a
 * listener can tell apart decisions that run at the same time.
 */
#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "features/verification_requests/data/models/verification_request_model.h"
#include "features/verification_requests/data/repo/verification_requests_repo.h"

#include <QCoroTask>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class PendingCounters;

namespace verification_requests {
// The state the cubit starts in, before any decision has been made.
TAMSEL_SIMPLE_STATE(AdminVerificationRequestsInitial)
// A decision's phases, each with the request's id.
#define TAMSEL_REQUEST_STATE(Name)                                                                 \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
        Name(QString i, QString m = {}) : id(std::move(i)), message(std::move(m)) {}               \
        QString id;                                                                                \
        QString message;                                                                           \
        QVariantMap data() const override                                                          \
        {                                                                                          \
            return {{QStringLiteral("id"), id}, {QStringLiteral("message"), message}};             \
        }                                                                                          \
    };
TAMSEL_REQUEST_STATE(AcceptRequestLoading)
TAMSEL_REQUEST_STATE(AcceptRequestSuccess)
TAMSEL_REQUEST_STATE(AcceptRequestError)
TAMSEL_REQUEST_STATE(RejectRequestLoading)
TAMSEL_REQUEST_STATE(RejectRequestSuccess)
TAMSEL_REQUEST_STATE(RejectRequestError)
TAMSEL_REQUEST_STATE(PendRequestLoading)
TAMSEL_REQUEST_STATE(PendRequestSuccess)
TAMSEL_REQUEST_STATE(PendRequestError)
#undef TAMSEL_REQUEST_STATE
} // namespace verification_requests

// The requests, keyed by id. Roles: requestId, userName, userImage, attachment, createdAt.
class VerificationRequestsListModel : public PagedListModel<VerificationRequestModel> {
public:
    // The cubit passes itself as parent and so owns the model.
    explicit VerificationRequestsListModel(QObject *parent = nullptr);
};

// The verification requests waiting for a decision, or (toRevise) the ones set aside; each
// can be accepted, rejected or set aside. A request leaves the list as soon as the server
// has answered its decision.
class AdminVerificationRequestsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *requests READ requestsList CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(bool toRevise READ toRevise WRITE setToRevise NOTIFY toReviseChanged)
    // The ids whose decision is on its way (their buttons wait).
    Q_PROPERTY(QStringList busyIds READ busyIds NOTIFY busyChanged)

public:
    // The counters may be null, in which case decisions work as usual but no pending count is
    // lowered.
    AdminVerificationRequestsCubit(std::shared_ptr<VerificationRequestsRepo> repository,
                                   std::shared_ptr<PendingCounters> counters);
    ~AdminVerificationRequestsCubit() override;

    // The awaitable form of load(), for callers that need to know when loading has ended.
    QCoro::Task<void> getVerificationRequests() { return m_feed.load(); }
    // The awaitable form of the three button methods. The task yields no value: whether the
    // decision was accepted is told by the emitted state. If the id is already busy, it ends
    // without emitting anything.
    QCoro::Task<void> decide(VerificationDecision decision, QString id);

    Q_INVOKABLE void load();
    Q_INVOKABLE void acceptRequest(const QString &id);
    Q_INVOKABLE void rejectRequest(const QString &id);
    Q_INVOKABLE void pendRequest(const QString &id);

    // Gives C++ callers the concrete model type; requestsList gives QML the same object as its
    // base type.
    const VerificationRequestsListModel &items() const { return *m_model; }
    PagedListModelBase *requestsList() const { return m_model; }
    // Read from the model each time, so there is no second copy to keep in step.
    LoadStatus status() const { return m_model->status(); }
    QString errorMessage() const { return m_model->errorMessage(); }
    bool toRevise() const { return m_toRevise; }
    void setToRevise(bool value);
    // Builds a new list on each call. The ids come from a set, so their order means nothing.
    QStringList busyIds() const { return QStringList(m_busy.begin(), m_busy.end()); }
    int page() const { return m_feed.page(); }
    bool isEnd() const { return m_feed.isEnd(); }

signals:
    // Announces changes of both status and errorMessage.
    void statusChanged();
    void toReviseChanged();
    void busyChanged();

private:
    // The feed's callback for one page. Failures are returned as a failed page with a message, not
    // thrown.
    QCoro::Task<FetchedPage<VerificationRequestModel>> fetchRequests(int page);

    std::shared_ptr<VerificationRequestsRepo> m_repository;
    std::shared_ptr<PendingCounters> m_counters;
    // Owned as a child object of the cubit, so it is not deleted by hand.
    VerificationRequestsListModel *m_model;
    // Must stay declared after m_model: members are initialised in declaration order and the feed
    // is given that pointer. Moved above it, the feed would receive an uninitialised one.
    PagedFeed<VerificationRequestModel> m_feed;
    bool m_toRevise = false;
    // Holds an id from the start of its decision until the server has answered.
    QSet<QString> m_busy;
};

} // namespace tamsel
