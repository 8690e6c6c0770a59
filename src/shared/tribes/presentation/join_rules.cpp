/*
 * Decides from the same JoinFacts how the join button looks and what a tap on it leads to, sharing
 * three tests so that both answers agree on them.
 */
#include "shared/tribes/presentation/join_rules.h"

namespace tamsel::join_rules {

namespace {

bool full(const JoinFacts &f) { return f.currentMembers >= f.capacity; }
bool refused(const JoinFacts &f) { return f.canJoin.has_value() && !*f.canJoin; }
bool takesRequests(const JoinFacts &f) { return f.invitationType == QLatin1String("1"); }

} // namespace

JoinButton button(const JoinFacts &facts)
{
    if (full(facts) || facts.muted || refused(facts))
        return JoinButtonQml::Blocked;
    return takesRequests(facts) ? JoinButtonQml::Open : JoinButtonQml::Closed;
}

JoinRefusal onTap(const JoinFacts &facts)
{
    if (facts.muted)
        return JoinRefusal::Muted;
    if (full(facts))
        return JoinRefusal::Full;
    if (refused(facts))
        return JoinRefusal::NotAllowed;
    if (!takesRequests(facts))
        return JoinRefusal::Closed;
    // Exactly the required cups are enough: 300 of 300 gives None, 299 gives NotEnoughCups. The
    // button leaves cups out, so an Open one can still end here.
    if (facts.requiredCups > facts.userCups)
        return JoinRefusal::NotEnoughCups;
    return JoinRefusal::None;
}

} // namespace tamsel::join_rules
