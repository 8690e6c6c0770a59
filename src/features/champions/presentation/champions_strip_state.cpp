#include "features/champions/presentation/champions_strip_state.h"

#include "features/champions/presentation/tamsel_champions_cubit.h"

namespace tamsel {

ChampionsStripState::ChampionsStripState(QObject *parent) : QObject(parent) {}

ChampionsStripState::~ChampionsStripState() = default;

QString ChampionsStripState::title() const
{
    return m_champions ? m_champions->title() : QString();
}

} // namespace tamsel
