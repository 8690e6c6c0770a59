/*
 * Fetches the forum's rules and holds them for the page; getForumRules starts load() for callers
 * that cannot await it, and load() replaces the list and then moves the status.
 */
#include "features/forum/presentation/rules/forum_rules_cubit.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/models/forum_rules_response.h"
#include "features/forum/data/repo/forum_repository.h"

namespace tamsel {

using namespace forum_rules;

ForumRulesCubit::ForumRulesCubit(std::shared_ptr<ForumRepository> repository)
    : Cubit(std::make_shared<const GetForumRulesInitial>()), m_repository(std::move(repository))
{
}

ForumRulesCubit::~ForumRulesCubit() = default;

QCoro::Task<void> ForumRulesCubit::load()
{
    const auto op = beginLoad(m_status, &ForumRulesCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    const auto result = co_await m_repository->getForumRules();
    if (result.isFailure()) {
        // Cleared before the status moves, because rules is announced by statusChanged: a binding
        // that reads it on the failure must already find the list empty.
        m_rules.clear();
        setStatus(m_status, LoadStatus::Failed, &ForumRulesCubit::statusChanged);
        emitNew<GetForumRulesError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // Likewise stored before the status becomes Loaded, so whoever reacts to the status reads the
    // new rules.
    m_rules = result.data().rules;
    setStatus(m_status, LoadStatus::Loaded, &ForumRulesCubit::statusChanged);
    emit statusChanged();
    emitNew<GetForumRulesSuccess>();
}

void ForumRulesCubit::getForumRules()
{
    runDetached(load(), "forum rules");
}

} // namespace tamsel
