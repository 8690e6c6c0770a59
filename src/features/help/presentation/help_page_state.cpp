#include "features/help/presentation/help_page_state.h"

#include "core/bloc/follow_cubit.h"
#include "features/help/presentation/help_cubit.h"

namespace tamsel {

using namespace help;

HelpPageState::HelpPageState(QObject *parent) : QObject(parent)
{
    m_stopTimer.setSingleShot(true);
    m_dialogTimer.setSingleShot(true);
    connect(&m_stopTimer, &QTimer::timeout, this, [this] {
        if (m_cubit)
            m_cubit->stopRoulette();
        m_dialogTimer.start(m_dialogDelay);
    });
    connect(&m_dialogTimer, &QTimer::timeout, this, [this] {
        emit showCard(m_title, m_content);
        if (m_cubit && !m_cubit->isBtnVisible())
            m_cubit->toggleBtnVisibility();
    });
}

void HelpPageState::setCubit(HelpCubit *cubit)
{
    if (!followCubit(m_cubit, m_connection, cubit, this, [this](const QString &state) { onState(state); }))
        return;
    emit cubitChanged();
}

void HelpPageState::onState(const QString &state)
{
    if (!m_cubit)
        return;
    if (state == QLatin1String(GetCardSuccess::kName)) {
        const auto *success = m_cubit->stateAs<GetCardSuccess>();
        m_title = success->card.title.value_or(QString());
        m_content = success->card.content.value_or(QString());
        if (m_cubit->isBtnVisible())
            m_cubit->toggleBtnVisibility();
        m_dialogTimer.stop();
        m_stopTimer.start(m_spinStopDelay);
    } else if (state == QLatin1String(GetCardError::kName)) {
        // A failed call has already stopped it; an answer without a card stops it here.
        m_cubit->stopRoulette();
    }
}

} // namespace tamsel
