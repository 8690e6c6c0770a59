#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "features/promises/presentation/promises_cubit.h"

#include <QCoroTask>
#include <QDateTime>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class PendingPromisesCounter;
class AdminPromisesRepo;
class PromisesRepository;

namespace promises {
TAMSEL_SIMPLE_STATE(AdminPromisesInitial)
TAMSEL_SIMPLE_STATE(ChangeViewIndex)
// A decision's outcome: the promise at `index` of the men's (`isMale`) or women's list.
struct DecidedPromise : ::tamsel::BlocState {
    DecidedPromise(int i, QString m, bool male) : index(i), message(std::move(m)), isMale(male) {}
    QVariantMap data() const override { return {{QStringLiteral("message"), message}}; }
    int index;
    QString message;
    bool isMale;
};
TAMSEL_SIMPLE_STATE(ApprovePromiseLoad)
struct ApprovePromiseSuccess final : DecidedPromise {
    TAMSEL_STATE_NAME(ApprovePromiseSuccess)
    using DecidedPromise::DecidedPromise;
};
TAMSEL_MESSAGE_STATE(ApprovePromiseError)
TAMSEL_SIMPLE_STATE(RejectPromiseLoad)
struct RejectPromiseSuccess final : DecidedPromise {
    TAMSEL_STATE_NAME(RejectPromiseSuccess)
    using DecidedPromise::DecidedPromise;
};
TAMSEL_MESSAGE_STATE(RejectPromiseError)
} // namespace promises

// The moderators' queue of pending promises, men's and women's each paged on its own. A
// decision takes the decided card out of its list by its id, once however often it is tapped;
// a tap just after a card left (the second of a double tap, landing on the card that moved
// into its place) decides nothing.
class AdminPromisesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(int viewIndex READ viewIndex WRITE changeView NOTIFY viewIndexChanged)
    Q_PROPERTY(PagedListModelBase *males READ malesList CONSTANT)
    Q_PROPERTY(PagedListModelBase *females READ femalesList CONSTANT)
    Q_PROPERTY(QVariantList failedLists READ failedLists NOTIFY failedChanged)
    Q_PROPERTY(QVariantList errorMessages READ errorMessages NOTIFY failedChanged)
    // Ids with a decision on its way.
    Q_PROPERTY(QVariantList deciding READ deciding NOTIFY decidingChanged)
    // An acceptance is on its way: every Accept button shows it.
    Q_PROPERTY(bool approving READ approving NOTIFY decidingChanged)

public:
    // A decided promise lowers `pending` by one (none without it).
    AdminPromisesCubit(std::shared_ptr<AdminPromisesRepo> adminRepository, std::shared_ptr<PromisesRepository> repository,
                       std::shared_ptr<PendingPromisesCounter> pending);
    ~AdminPromisesCubit() override;

    QCoro::Task<void> getPromises(bool male) { return m_feeds[male ? 0 : 1]->load(); }
    QCoro::Task<void> decide(int id, bool male, bool approve);

    Q_INVOKABLE void changeView(int index);
    Q_INVOKABLE void load(bool male);
    Q_INVOKABLE void approvePromise(int id, bool male);
    Q_INVOKABLE void rejectPromise(int id, bool male);

    int viewIndex() const { return m_viewIndex; }
    PagedListModelBase *malesList() const { return m_lists[0]; }
    PagedListModelBase *femalesList() const { return m_lists[1]; }
    const PromisesListModel &list(bool male) const { return *m_lists[male ? 0 : 1]; }
    QVariantList failedLists() const
    {
        return {m_lists[0]->status() == LoadStatus::Failed, m_lists[1]->status() == LoadStatus::Failed};
    }
    QVariantList errorMessages() const { return {m_lists[0]->errorMessage(), m_lists[1]->errorMessage()}; }
    QVariantList deciding() const;
    bool approving() const { return m_approving > 0; }

signals:
    void viewIndexChanged();
    void failedChanged();
    void decidingChanged();

private:
    QCoro::Task<FetchedPage<PromiseModel>> fetchPromises(bool male, int page);

    std::shared_ptr<AdminPromisesRepo> m_adminRepository;
    std::shared_ptr<PromisesRepository> m_repository;
    std::shared_ptr<PendingPromisesCounter> m_pending;
    std::array<PromisesListModel *, 2> m_lists{};
    std::array<std::unique_ptr<PagedFeed<PromiseModel, int>>, 2> m_feeds;
    QSet<int> m_deciding;
    int m_approving = 0;
    std::array<bool, 2> m_shown{};
    QDateTime m_lastLeftAt; // when the last decided card left its list
    int m_viewIndex = 0;
};

} // namespace tamsel
