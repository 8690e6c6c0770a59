/*
 * Relays the champions holder to a strip: the holder's changed signal becomes titleChanged, and
 * the title is read from the holder on each call.
 */
#include "features/champions/presentation/champions_strip_state.h"

#include "features/champions/presentation/tamsel_champions_cubit.h"

namespace tamsel {

ChampionsStripState::ChampionsStripState(QObject *parent) : QObject(parent) {}

ChampionsStripState::~ChampionsStripState() = default;

void ChampionsStripState::setCubit(std::shared_ptr<TamselChampionsCubit> champions)
{
    // The old holder is shared and may live on, so without this it would keep firing titleChanged
    // here.
    if (m_champions)
        m_champions->disconnect(this);
    m_champions = std::move(champions);
    if (m_champions)
        connect(m_champions.get(), &TamselChampionsCubit::changed, this, &ChampionsStripState::titleChanged);
    emit titleChanged();
}

QString ChampionsStripState::title() const
{
    return m_champions ? m_champions->title() : QString();
}

} // namespace tamsel
