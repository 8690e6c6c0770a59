#include "features/onboarding/presentation/onboarding_page_state.h"

#include "core/bloc/follow_cubit.h"
#include "features/onboarding/presentation/onboarding_cubit.h"

#include <QtGlobal>

namespace tamsel {

using namespace onboarding;

OnboardingPageState::OnboardingPageState(QObject *parent)
    : QObject(parent)
{
}

void OnboardingPageState::setCubit(OnboardingCubit *cubit)
{
    if (!followCubit(m_cubit, m_connection, cubit, this, [this](const QString &) { onState(); }))
        return;
    emit cubitChanged();
    emit currentIndexChanged();
}

int OnboardingPageState::count() const
{
    return m_cubit ? m_cubit->slideCount() : 0;
}

void OnboardingPageState::setCurrentIndex(int index)
{
    index = qBound(0, index, qMax(0, count() - 1));
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

bool OnboardingPageState::isLastPage() const
{
    return m_currentIndex >= count() - 1;
}

int OnboardingPageState::lastIndex() const
{
    return qMax(0, count() - 1);
}

int OnboardingPageState::next()
{
    if (isLastPage()) {
        if (m_cubit)
            m_cubit->finishIntro();
        return -1;
    }
    return m_currentIndex + 1;
}

void OnboardingPageState::onState()
{
    if (!m_cubit)
        return;
    emit currentIndexChanged();
    // Nothing to show: the introduction counts as done.
    if (m_cubit->isIn<GetOnboardingDataError>()
        || (m_cubit->isIn<GetOnboardingDataSuccess>() && m_cubit->slideCount() == 0))
        m_cubit->finishIntro();
}

} // namespace tamsel
