/*
 * Fetches the challenge rules and keeps them together with the language they were asked for in. A
 * language change reloads rules already loaded, while a fetch under way notices the change itself
 * and asks again.
 */
#include "features/challenges/presentation/challenges_rules_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/utilities/app_session.h"
#include "features/challenges/data/repo/challenges_repo.h"

namespace tamsel {

using namespace challenges;

ChallengesRulesCubit::ChallengesRulesCubit(std::shared_ptr<ChallengesRepo> repository)
    : Cubit(std::make_shared<const ChallengesRulesInitial>())
    , m_repository(std::move(repository))
{
    // Loaded is required: a load in flight handles the change in its own loop, and rules not yet
    // asked for can wait.
    connect(&session().appLanguage, &SessionValueSignal::changed, this, [this] {
        if (m_status == LoadStatus::Loaded)
            load();
    });
}

ChallengesRulesCubit::~ChallengesRulesCubit() = default;

QCoro::Task<void> ChallengesRulesCubit::getChallengesRules()
{
    // Empty rules do not count as kept, so they are fetched again.
    if ((!m_rules.isEmpty() && m_language == session().appLanguage) || m_status == LoadStatus::Loading)
        co_return; // once per process and language
    const auto op = beginLoad(m_status, &ChallengesRulesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetChallengesRulesLoading>();
    QString language = session().appLanguage;
    NetworkResult<ForumRulesResponse> result = co_await m_repository->getForumRules();
    // If the language goes from "en" to "ar" during the await, the "en" answer is overwritten by a
    // new request. The loop ends once the language is unchanged across a request, or the cubit is
    // closed.
    while (language != session().appLanguage && !isClosed()) {
        // The language changed while the rules came: asked for again in the new one.
        language = session().appLanguage;
        result = co_await m_repository->getForumRules();
    }
    if (result.isFailure() || !result.data().success) {
        emitNew<GetChallengesRulesError>();
        co_return;
    }
    // Rules and language are stored as a pair, only on success; a failure keeps the previous pair.
    m_rules = result.data().rules;
    m_language = language;
    setStatus(m_status, LoadStatus::Loaded, &ChallengesRulesCubit::statusChanged);
    emitNew<GetChallengeRulesSuccess>();
}

void ChallengesRulesCubit::load()
{
    runDetached(getChallengesRules(), "challenges rules");
}

} // namespace tamsel
