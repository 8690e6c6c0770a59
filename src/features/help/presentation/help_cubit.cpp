/*
 * Fetches a card from the repository and turns the outcome into states for the help page, next to
 * two flags, spinning and button visibility, that have their own change signals. drawCard() starts
 * the coroutine without waiting for it; getCard() emits GetCardLoading, then GetCardSuccess or
 * GetCardError. HelpPageState reacts to the last two and calls back to stop the roulette and
 * toggle the button.
 */
#include "features/help/presentation/help_cubit.h"

#include "core/logging/app_log.h"
#include "features/help/data/repo/help_repository.h"


#include <array>
#include <utility>

namespace tamsel {

using namespace help;

HelpCubit::HelpCubit(std::shared_ptr<HelpRepository> repository)
    : Cubit(std::make_shared<const HelpInitial>())
    , m_repository(std::move(repository))
{
}

HelpCubit::~HelpCubit() = default;

void HelpCubit::setSpinning(bool spinning)
{
    if (m_spinning == spinning)
        return;
    m_spinning = spinning;
    emit spinningChanged();
}

QCoro::Task<void> HelpCubit::getCard()
{
    const auto op = begin();
    // The local shared_ptr keeps the repository alive while the coroutine is suspended in the
    // call.
    const auto repository = m_repository;
    setSpinning(true);
    emitNew<GetCardLoading>();
    const auto result = co_await repository->getCard();
    if (result.isFailure()) {
        setSpinning(false);
        qCWarning(lcNet).noquote() << "Get Card Error: " << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetCardError>();
        co_return;
    }
    const CardsResponse &response = result.data();
    // A call that went through can still bring no card. Spinning stays true here, and
    // HelpPageState stops it on GetCardError.
    if (!response.success || !response.data) {
        emitNew<GetCardError>();
        co_return;
    }
    // Failures leave m_card alone, so the last card drawn stays available.
    m_card = *response.data;
    emitNew<GetCardSuccess>(*response.data);
}

void HelpCubit::drawCard()
{
    runDetached(getCard(), "getCard");
}

// Flips rather than sets, so a caller that wants a given visibility must check isBtnVisible()
// first, as HelpPageState does.
void HelpCubit::toggleBtnVisibility()
{
    m_btnVisible = !m_btnVisible;
    emit btnVisibleChanged();
    emitNew<ChangeBtnVisibility>();
}

void HelpCubit::stopRoulette()
{
    setSpinning(false);
}

QStringList HelpCubit::helpBullets()
{
    // The literals are only marked here; tr() below translates them on each call. The context must
    // be the full class name, because tr() looks them up under it.
    static const char *const bullets[] = {
        QT_TRANSLATE_NOOP("tamsel::HelpCubit", "The innate desire is not our enemy rather, it is the addictive craving that controls our decisions and dictates our behaviors that must be confronted and fought against."),
        QT_TRANSLATE_NOOP("tamsel::HelpCubit", "Compulsive urges are the intense longing to engage in addictive behaviors after a period of abstinence. They are a withdrawal symptom and a sign of recovery, often stronger for those at advanced levels of addiction."),
        QT_TRANSLATE_NOOP("tamsel::HelpCubit", "Understand that this is like a series of combat rounds. At first, strong urges will attack you repeatedly. However, every time you overcome them, you grow stronger and more prepared to face them in the future. This is because each victory weakens the urge and strengthens your rational mind, which is currently overpowered by the emotional brain dominating your reactions."),
        QT_TRANSLATE_NOOP("tamsel::HelpCubit", "Beware of the devil's whispers, telling you that the urge is stronger than you, that these solutions won’t work, or that even if you succeed now, the cravings will return to defeat you because they are eternal and undefeatable. All of this is merely an attempt to discourage you, push you to relapse, and keep you defeated!"),
    };
    QStringList out;
    for (const char *bullet : bullets)
        out << tr(bullet);
    return out;
}

} // namespace tamsel
