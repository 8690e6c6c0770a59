/*
 * Keeps the current page inside the slide range and decides when the introduction ends. The range
 * comes from the cubit's slide count, so the limits and isLastPage shift when the slides arrive.
 */
#include "features/onboarding/presentation/onboarding_page_state.h"

#include "features/onboarding/presentation/onboarding_cubit.h"

#include <QtGlobal>

namespace tamsel {

using namespace onboarding;

OnboardingPageState::OnboardingPageState(QObject *parent)
    : CubitPageState(parent)
{
}

void OnboardingPageState::setCubit(OnboardingCubit *cubit)
{
    if (!follow(cubit))
        return;
    emit cubitChanged();
    emit currentIndexChanged();
}

int OnboardingPageState::count() const
{
    return cubit() ? cubit()->slideCount() : 0;
}

void OnboardingPageState::setCurrentIndex(int index)
{
    // With three slides an index of 5 becomes 2. The inner qMax keeps the upper bound at 0 when
    // there are none, since qBound needs a range that is not reversed.
    index = qBound(0, index, qMax(0, count() - 1));
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

bool OnboardingPageState::isLastPage() const
{
    // With no slides this compares 0 with -1 and is true, so next() then finishes the
    // introduction.
    return m_currentIndex >= count() - 1;
}

int OnboardingPageState::lastIndex() const
{
    return qMax(0, count() - 1);
}

int OnboardingPageState::next()
{
    if (isLastPage()) {
        if (cubit())
            cubit()->finishIntro();
        return -1;
    }
    // Only proposes the page; the index changes when setCurrentIndex() is called.
    return m_currentIndex + 1;
}

void OnboardingPageState::onState(const QString &)
{
    if (!cubit())
        return;
    // isLastPage shares this signal and depends on the slide count, so it must be read again even
    // if the index did not move.
    emit currentIndexChanged();
    // Nothing to show: the introduction counts as done.
    if (cubit()->isIn<GetOnboardingDataError>()
        || (cubit()->isIn<GetOnboardingDataSuccess>() && cubit()->slideCount() == 0))
        cubit()->finishIntro();
}

} // namespace tamsel
