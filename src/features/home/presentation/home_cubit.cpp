/*
 * Loads the tips, draws one at random for the card and passes the first draw of each load to the
 * home-screen widget and the daily background task. Status, list and drawn tip are separate
 * fields, and the card depends on both status and tip, so the order of updates in getTips()
 * matters.
 */
#include "features/home/presentation/home_cubit.h"

#include "core/background_service/background_services.h"
#include "core/controllers/home_widgets_service.h"
#include "features/home/data/repo/home_repository.h"

#include <QRandomGenerator>

namespace tamsel {

using namespace home;

HomeCubit::HomeCubit(std::shared_ptr<HomeRepository> repository, std::shared_ptr<BackgroundServices> background,
                     std::shared_ptr<HomeWidgetsService> widgets)
    : Cubit(std::make_shared<const HomeInitial>())
    , m_repository(std::move(repository))
    , m_background(std::move(background))
    , m_widgets(std::move(widgets))
{
}

void HomeCubit::loadTips()
{
    runDetached(getTips(), "tips");
}

QCoro::Task<void> HomeCubit::getTips()
{
    // Cleared first, so an answer refused without a message does not show the text of an earlier
    // failure.
    m_errorMessage.clear();
    // The early returns below set no status themselves; the Failed value is handed over here, and
    // op has to live until the coroutine ends.
    const auto op = beginLoad(m_status, &HomeCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emit tipChanged();
    emitNew<GetHomeDataLoading>();
    const NetworkResult<TipsResponse> result = co_await m_repository->getTips();
    if (result.isFailure()) {
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        emitNew<GetHomeDataError>(m_errorMessage);
        emit tipChanged();
        co_return;
    }
    const TipsResponse &answer = result.data();
    // An answer whose list is present but empty passes this test and ends as Loaded without a tip.
    if (!answer.success || !answer.hasData || !answer.data.hasItems) {
        emitNew<GetHomeDataError>();
        emit tipChanged();
        co_return;
    }
    m_tips = answer.data.items;
    // Must come before the draw: getRandomTip() emits tipChanged, and tipVisible, read again on
    // that signal, is true only once the status is Loaded.
    setStatus(m_status, LoadStatus::Loaded, &HomeCubit::statusChanged);
    getRandomTip();
    // Without a tip the widget keeps the tip it has.
    if (!isClosed() && m_tip) {
        runDetached(m_widgets->updateDailyInfo(tipText()), "daily tip widget");
        runDetached(m_background->startPeriodicBackgroundDailyInfo(), "daily tip task");
    }
    emitNew<GetHomeDataSuccess>();
}

QString HomeCubit::errorMessage() const
{
    return m_errorMessage;
}

// bounded(n) gives 0 to n-1, so 5 tips yield an index from 0 to 4. The same tip can come up twice
// in a row.
void HomeCubit::getRandomTip()
{
    // An empty list (also the empty local copy offline) shows no tip instead of drawing
    // from nothing.
    if (m_tips.isEmpty())
        m_tip.reset();
    else
        m_tip = m_tips.at(QRandomGenerator::global()->bounded(int(m_tips.size())));
    emit tipChanged();
    emitNew<RandomRender>();
}

} // namespace tamsel
