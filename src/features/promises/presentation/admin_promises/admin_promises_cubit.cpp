/*
 * Runs the moderators' queue: two paged lists of pending promises and the decisions taken on them.
 * The lists and feeds share one index, 0 for men and 1 for women, and a feed fills its list
 * through fetchPromises. Taps from the view go through decide(), which filters repeats, awaits the
 * server, then removes the card and emits the outcome as a state. A list starts loading through
 * load(), which changeView() calls for a tab not shown before.
 */
#include "features/promises/presentation/admin_promises/admin_promises_cubit.h"

#include "core/bloc/run_detached.h"
#include "features/promises/data/repo/admin_promises_repo.h"
#include "features/promises/data/repo/promises_repository.h"
#include "core/utilities/clock.h"
#include "shared/account/pending_promises_counter.h"

namespace tamsel {

using namespace promises;

namespace {

// How long after a decided card left its list a tap still counts as aimed at that card.
constexpr qint64 kSettleMs = 500;

} // namespace

AdminPromisesCubit::AdminPromisesCubit(std::shared_ptr<AdminPromisesRepo> adminRepository,
                                       std::shared_ptr<PromisesRepository> repository,
                                       std::shared_ptr<PendingPromisesCounter> pending)
    : Cubit(std::make_shared<const AdminPromisesInitial>())
    , m_adminRepository(std::move(adminRepository))
    , m_repository(std::move(repository))
    , m_pending(std::move(pending))
{
    for (int i = 0; i < 2; ++i) {
        const bool male = i == 0;
        // The lists are children of this cubit, and the feeds are members, so the feeds are gone
        // before the QObject base deletes the lists they point to.
        m_lists[i] = new PromisesListModel(this);
        m_feeds[i] = std::make_unique<PagedFeed<PromiseModel, int>>(
            m_lists[i], [this] { return begin(); }, [this, male](int page) { return fetchPromises(male, page); },
            "pending promises");
        // One signal serves failedLists and errorMessages, as both are read from the lists' status
        // and message.
        connect(m_lists[i], &PagedListModelBase::statusChanged, this, &AdminPromisesCubit::failedChanged);
    }
}

AdminPromisesCubit::~AdminPromisesCubit() = default;

QCoro::Task<FetchedPage<PromiseModel>> AdminPromisesCubit::fetchPromises(bool male, int page)
{
    const auto op = begin();
    auto result =
        co_await m_repository->getPromises(page, QStringLiteral("pending"), male ? QStringLiteral("M") : QStringLiteral("F"));
    co_return fetchedPageOf<PromiseModel>(std::move(result));
}

QCoro::Task<void> AdminPromisesCubit::decide(int id, bool male, bool approve)
{
    const auto op = begin();
    // Nothing is awaited between this test and the insert below, so two quick taps can't both get
    // through.
    if (m_deciding.contains(id))
        co_return; // a second tap on the same card
    if (m_lastLeftAt.isValid()) {
        const qint64 since = m_lastLeftAt.msecsTo(clockNow());
        // A tap 499 ms after the last card left is dropped and one at 500 ms counts. A negative
        // gap, from a clock set back, doesn't block taps.
        if (since >= 0 && since < kSettleMs)
            co_return; // meant for the card that has just left: the next one moved under it
    }
    m_deciding.insert(id);
    // A count rather than a flag, since approvals of different cards may overlap: when one of two
    // ends, approving() stays true.
    if (approve)
        ++m_approving;
    emit decidingChanged();
    if (approve)
        emitNew<ApprovePromiseLoad>();
    else
        emitNew<RejectPromiseLoad>();
    QCoro::Task<NetworkResult<GeneralResponseModel>> call =
        approve ? m_adminRepository->approvePromise(id) : m_adminRepository->rejectPromise(id);
    const NetworkResult<GeneralResponseModel> result = co_await std::move(call);
    // The id is released before the outcome is known, so a card whose decision failed can be
    // tapped again at once; m_lastLeftAt changes only after a success.
    m_deciding.remove(id);
    if (approve)
        --m_approving;
    emit decidingChanged();
    const auto fail = [this, approve](const QString &message) {
        if (approve)
            emitNew<ApprovePromiseError>(message);
        else
            emitNew<RejectPromiseError>(message);
    };
    if (result.isFailure()) {
        fail(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // A call that went through can still be refused by the server; its own message is then shown
    // and the card stays.
    if (!result.data().status) {
        fail(result.data().message);
        co_return;
    }
    // By its id: the lists may have moved since the card was drawn.
    bool isMale = male;
    int index = m_lists[male ? 0 : 1]->indexOf(id);
    // Not in the list the caller named, so the other one is tried. If neither holds the id,
    // nothing is removed and the success carries a negative index.
    if (index < 0) {
        isMale = !male;
        index = m_lists[isMale ? 0 : 1]->indexOf(id);
    }
    if (index >= 0)
        m_lists[isMale ? 0 : 1]->removeByKey(id);
    m_lastLeftAt = clockNow();
    if (m_pending)
        m_pending->decrease();
    if (approve)
        emitNew<ApprovePromiseSuccess>(index, result.data().message, isMale);
    else
        emitNew<RejectPromiseSuccess>(index, result.data().message, isMale);
}

void AdminPromisesCubit::changeView(int index)
{
    // The index starts at 0, so changeView(0) at the start returns here and the men's list needs
    // its own load(true).
    if (index == m_viewIndex || index < 0 || index > 1)
        return;
    m_viewIndex = index;
    emit viewIndexChanged();
    emitNew<ChangeViewIndex>();
    // A list loads when its tab is first shown; after that only its end asks for more.
    if (!m_shown[index])
        load(index == 0);
}

void AdminPromisesCubit::load(bool male)
{
    // Marked when the load starts, not when it succeeds: after a failure, switching tabs doesn't
    // retry, but calling load() again does.
    m_shown[male ? 0 : 1] = true;
    runDetached(getPromises(male), "pending promises");
}

void AdminPromisesCubit::approvePromise(int id, bool male)
{
    runDetached(decide(id, male, true), "promise approval");
}

void AdminPromisesCubit::rejectPromise(int id, bool male)
{
    runDetached(decide(id, male, false), "promise rejection");
}

QVariantList AdminPromisesCubit::deciding() const
{
    QVariantList list;
    for (int id : m_deciding)
        list << id;
    return list;
}

} // namespace tamsel
