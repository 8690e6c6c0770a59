/*
 * Fetches the challenge rules through the repository and keeps them in memory, reporting progress
 * both as a load status and as emitted states.
 */
#include "features/challenges/presentation/rules/challenges_rules_cubit.h"

#include "core/bloc/run_detached.h"
#include "features/challenges/data/repo/challenges_repo.h"

namespace tamsel {

using namespace challenges;

ChallengesRulesCubit::ChallengesRulesCubit(std::shared_ptr<ChallengesRepo> repository)
    : Cubit(std::make_shared<const ChallengesRulesInitial>())
    , m_repository(std::move(repository))
{
}

ChallengesRulesCubit::~ChallengesRulesCubit() = default;

QCoro::Task<void> ChallengesRulesCubit::getChallengesRules()
{
    // The Loading check also keeps two overlapping calls from each appending the rules.
    if (!m_rules.isEmpty() || m_status == LoadStatus::Loading)
        co_return; // once per process
    // Failed is handed over here, as the error return below sets no status of its own.
    const auto op = beginLoad(m_status, &ChallengesRulesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetChallengesRulesLoading>();
    const NetworkResult<ForumRolesResponse> result = co_await m_repository->getForumRules();
    // An answer that arrived but says success is false counts as a failure too.
    if (result.isFailure() || !result.data().success) {
        emitNew<GetChallengesRulesError>();
        co_return;
    }
    m_rules.append(result.data().rules);
    setStatus(m_status, LoadStatus::Loaded, &ChallengesRulesCubit::statusChanged);
    emitNew<GetChallengeRulesSuccess>();
}

void ChallengesRulesCubit::load()
{
    runDetached(getChallengesRules(), "challenges rules");
}

} // namespace tamsel
