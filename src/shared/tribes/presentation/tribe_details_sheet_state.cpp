/*
 * Chooses which TribesCubit the sheet reads, the given one before its own, and makes its own only
 * when load finds neither.
 */
#include "shared/tribes/presentation/tribe_details_sheet_state.h"

#include "shared/tribes/presentation/tribes_cubit.h"

#include <QQmlEngine>

namespace tamsel {

TribeDetailsSheetState::TribeDetailsSheetState(QObject *parent)
    : QObject(parent)
{
}

TribeDetailsSheetState::~TribeDetailsSheetState()
{
    // Only the sheet's own holder is closed; a given one stays open for whoever gave it.
    if (m_owned)
        m_owned->close();
}

void TribeDetailsSheetState::setGiven(TribesCubit *cubit)
{
    if (m_given == cubit)
        return;
    m_given = cubit;
    emit cubitChanged();
}

TribesCubit *TribeDetailsSheetState::cubit() const
{
    // m_given turns null by itself when its object is destroyed, and the sheet's own holder, if
    // any, is read from then on.
    if (m_given)
        return m_given;
    return m_owned.get();
}

void TribeDetailsSheetState::load(const QString &tribeId)
{
    if (!m_given && !m_owned && m_source) {
        m_owned = m_source();
        if (m_owned) {
            QQmlEngine::setObjectOwnership(m_owned.get(), QQmlEngine::CppOwnership);
            emit cubitChanged();
        }
    }
    if (TribesCubit *holder = cubit())
        holder->loadTribe(tribeId);
}

} // namespace tamsel
