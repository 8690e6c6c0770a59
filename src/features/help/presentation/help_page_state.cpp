/*
 * Times what the help page shows once a card arrives. onState() stores the texts and starts the
 * stop timer; its timeout stops the roulette and starts the dialog timer, whose timeout emits
 * showCard. With the default delays the card appears 3000 + 500 = 3500 ms after the success state.
 */
#include "features/help/presentation/help_page_state.h"

#include "features/help/presentation/help_cubit.h"

namespace tamsel {

using namespace help;

HelpPageState::HelpPageState(QObject *parent) : CubitPageState(parent)
{
    m_stopTimer.setSingleShot(true);
    m_dialogTimer.setSingleShot(true);
    connect(&m_stopTimer, &QTimer::timeout, this, [this] {
        if (HelpCubit *help = cubit())
            help->stopRoulette();
        m_dialogTimer.start(m_dialogDelay);
    });
    connect(&m_dialogTimer, &QTimer::timeout, this, [this] {
        emit showCard(m_title, m_content);
        if (HelpCubit *help = cubit(); help && !help->isBtnVisible())
            help->toggleBtnVisibility();
    });
}

HelpCubit *HelpPageState::cubit() const
{
    return held<HelpCubit>();
}

void HelpPageState::setCubit(HelpCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void HelpPageState::onState(const QString &name)
{
    HelpCubit *help = cubit();
    if (name == QLatin1String(GetCardSuccess::kName)) {
        const auto *success = help->stateAs<GetCardSuccess>();
        // Both texts are copied before the toggle below, because that emits a new state in place
        // of the success read here.
        m_title = success->card.title.value_or(QString());
        m_content = success->card.content.value_or(QString());
        if (help->isBtnVisible())
            help->toggleBtnVisibility();
        // A card arriving during the dialog delay of an earlier one cancels that dialog, and the
        // full sequence starts again.
        m_dialogTimer.stop();
        m_stopTimer.start(m_spinStopDelay);
    } else if (name == QLatin1String(GetCardError::kName)) {
        // A failed call has already stopped it; an answer without a card stops it here.
        help->stopRoulette();
    }
}

void HelpPageState::onDispose()
{
    m_stopTimer.stop();
    m_dialogTimer.stop();
}

} // namespace tamsel
