/*
 * Holds the page index of the Challenges tab; changeViewIndex takes no index, sets 0 and notifies
 * even when it was 0 already.
 */
#include "features/challenges/presentation/layout/challenges_layout_cubit.h"

namespace tamsel {

using namespace challenges;

ChallengesLayoutCubit::ChallengesLayoutCubit()
    : Cubit(std::make_shared<const ChallengesLayoutInitial>())
{
}

ChallengesLayoutCubit::~ChallengesLayoutCubit() = default;

void ChallengesLayoutCubit::changeViewIndex()
{
    m_viewIndex = 0;
    emit viewIndexChanged();
    emitNew<ChallengesLayoutChanged>();
}

} // namespace tamsel
