#include "features/champions/presentation/champions_strip_state.h"

#include "core/di/service_locator.h"
#include "features/champions/presentation/tamsel_champions_cubit.h"

namespace tamsel {

ChampionsStripState::ChampionsStripState(QObject *parent)
    : QObject(parent), m_champions(getIt().get<TamselChampionsCubit>())
{
}

ChampionsStripState::~ChampionsStripState() = default;

QString ChampionsStripState::title() const
{
    return TamselChampionsCubit::title();
}

} // namespace tamsel
