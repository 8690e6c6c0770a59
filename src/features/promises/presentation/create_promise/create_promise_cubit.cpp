/*
 * Holds the composer's draft and posts it, and loads the posting rules for a second cubit. Edits
 * change the draft and emit a state; send() and openHashtags() start the coroutines, which await
 * the repository and end in a success or error state. Both cubits test a result twice: first
 * whether the call failed, then whether the server's reply reports success. The hashtag list stays
 * in the cubit once loaded and is what selectHashtag(index) picks from.
 */
#include "features/promises/presentation/create_promise/create_promise_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/utilities/utils.h"
#include "features/promises/data/repo/promises_repository.h"
#include "l10n/translated_into.h"


namespace tamsel {

using namespace promises;

namespace {

// These keys are what the view reads, for the menu's rows and the selected hashtag alike.
QVariantMap rowOf(const HashtagModel &h)
{
    return {{QStringLiteral("id"), h.id}, {QStringLiteral("hashtag"), h.hashtag}, {QStringLiteral("promisesNum"), h.promisesNum}};
}

} // namespace

CreatePromiseCubit::CreatePromiseCubit(std::shared_ptr<PromisesRepository> repository)
    : Cubit(std::make_shared<const CreatePromiseInitial>())
    , m_repository(std::move(repository))
{
}

CreatePromiseCubit::~CreatePromiseCubit() = default;

void CreatePromiseCubit::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    // canSend needs no signal of its own, as it is notified by textChanged above.
    changeButtonActivation();
}

void CreatePromiseCubit::changeButtonActivation()
{
    const bool active = !m_text.isEmpty();
    // Only the current state is compared: typing "a" then "ab" emits once, but if another state,
    // such as ChangeAnonymous, came in between, "ab" emits true again.
    if (const auto *s = stateAs<ChangeActivationButton>(); s && s->isActive == active)
        return;
    emitNew<ChangeActivationButton>(active);
}

void CreatePromiseCubit::setAnonymous(bool anonymous)
{
    if (m_anonymous == anonymous)
        return;
    m_anonymous = anonymous;
    emit anonymousChanged();
    emitNew<ChangeAnonymous>();
}

QVariantList CreatePromiseCubit::hashtags() const
{
    QVariantList list;
    for (const HashtagModel &h : m_hashtags)
        list << rowOf(h);
    return list;
}

QVariantMap CreatePromiseCubit::selectedHashtag() const
{
    return m_selected ? rowOf(*m_selected) : QVariantMap{};
}

QCoro::Task<void> CreatePromiseCubit::getHashtags()
{
    // The flag and its signal go to begin(); an empty result means a load is already running, so a
    // second press starts no other.
    const auto op = begin(m_loadingHashtags, &CreatePromiseCubit::loadingHashtagsChanged);
    if (!op)
        co_return;
    emitNew<GetHashtagsLoading>();
    const auto result = co_await m_repository->getPromisesHashtags();
    if (result.isFailure()) {
        emitNew<ErrorState>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().success || !result.data().data) {
        emitNew<ErrorState>(result.data().message);
        co_return;
    }
    m_hashtags = *result.data().data;
    emit hashtagsChanged();
    // An empty list counts as an error and hashtagsReady isn't emitted. As m_hashtags stays empty,
    // the next openHashtags() asks the server again.
    if (m_hashtags.isEmpty()) {
        emitNew<ErrorState>(l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "No hashtags")));
        co_return;
    }
    emitNew<GetHashtagsSuccess>();
    emit hashtagsReady();
}

QCoro::Task<void> CreatePromiseCubit::createPromise()
{
    const auto op = begin(m_posting, &CreatePromiseCubit::postingChanged);
    if (!op)
        co_return; // a second tap while posting
    emitNew<CreatePromiseLoad>();
    // The draft is copied into the request, so typing while the post is on its way doesn't change
    // what is sent. The hashtag stays unset unless one was selected.
    CreatePromiseRequestModel request{m_text, m_anonymous, std::nullopt};
    if (m_selected)
        request.hashtagId = m_selected->id;
    const auto result = co_await m_repository->createPromise(std::move(request));
    if (result.isFailure()) {
        emitNew<ErrorState>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // On a refusal the text, hashtag and anonymity are left as they were, so the same draft can be
    // sent again.
    if (!result.data().status) {
        emitNew<ErrorState>(result.data().message);
        co_return;
    }
    emitNew<CreatePromiseSuccess>();
    emit posted();
}

void CreatePromiseCubit::openHashtags()
{
    if (!m_hashtags.isEmpty()) {
        emit hashtagsReady();
        return;
    }
    runDetached(getHashtags(), "promise hashtags");
}

void CreatePromiseCubit::selectHashtag(int index)
{
    // With three hashtags, 0 to 2 are accepted; -1 or 3 leaves the selection as it was.
    if (index < 0 || index >= m_hashtags.size())
        return;
    selectHashtag(m_hashtags.at(index));
}

void CreatePromiseCubit::selectHashtag(const HashtagModel &hashtag)
{
    m_selected = hashtag; // one at most: a second choice replaces the first
    emit selectedHashtagChanged();
    emitNew<SelectHashtag>();
}

// Emits the same signal and state as a selection; selectedHashtag() then gives an empty map.
void CreatePromiseCubit::removeHashtag()
{
    m_selected.reset();
    emit selectedHashtagChanged();
    emitNew<SelectHashtag>();
}

void CreatePromiseCubit::send()
{
    // Stops an empty draft only; a post already under way is caught by begin() in createPromise().
    if (!canSend())
        return;
    runDetached(createPromise(), "promise post");
}

// ---- PromisesInstructionsCubit ----

PromisesInstructionsCubit::PromisesInstructionsCubit(std::shared_ptr<PromisesRepository> repository)
    : Cubit(std::make_shared<const PromisesInstructionsInitial>())
    , m_repository(std::move(repository))
{
}

PromisesInstructionsCubit::~PromisesInstructionsCubit() = default;

QCoro::Task<void> PromisesInstructionsCubit::getPromisesInstructions()
{
    // The rules themselves mark a finished fetch, so a success that brought none leaves the list
    // empty and the next call fetches again.
    if (!m_conditions.isEmpty() || m_status == LoadStatus::Loading)
        co_return; // fetched once per process
    // The error returns below set no status themselves: Failed is handed over here, and only the
    // success path sets Loaded.
    const auto op = beginLoad(m_status, &PromisesInstructionsCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetInstructionsLoad>();
    const auto result = co_await m_repository->getPromisesInstructions();
    if (result.isFailure()) {
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        emitNew<GetInstructionsError>(m_errorMessage);
        co_return;
    }
    if (!result.data().success) {
        m_errorMessage = result.data().message;
        emitNew<GetInstructionsError>(m_errorMessage);
        co_return;
    }
    // Filled before the status changes, because conditions is notified by statusChanged and a view
    // reading it on that signal must find the new rules. Nothing is doubled, as this point is
    // reached only with an empty list.
    m_conditions.append(result.data().data.value_or(QStringList()));
    setStatus(m_status, LoadStatus::Loaded, &PromisesInstructionsCubit::statusChanged);
    emitNew<GetInstructionsSuccess>();
}

void PromisesInstructionsCubit::load()
{
    runDetached(getPromisesInstructions(), "promises instructions");
}

} // namespace tamsel
