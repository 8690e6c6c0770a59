/*
 * Loads the champions of the daily follow-up and hands them to QML as lists of maps.
 * getTamselChampions takes the status from Loading to Loaded or Failed and emits a state at each
 * step. State, language and profile changes all end in the one changed signal that the properties
 * share, so the fields are set before emitNew.
 */
#include "features/champions/presentation/tamsel_champions_cubit.h"

#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "features/champions/data/repo/champions_repo.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace champions;

TamselChampionsCubit::TamselChampionsCubit(std::shared_ptr<ChampionsRepo> repo, std::shared_ptr<CurrentUser> user)
    : Cubit(std::make_shared<const TamselChampionsInitial>()), m_repo(std::move(repo)), m_user(std::move(user))
{
    connect(this, &Cubit::stateChanged, this, &TamselChampionsCubit::changed);
    // The title follows the language and, in Arabic, the user's gender.
    connect(&session().appLanguage, &SessionValueSignal::changed, this, &TamselChampionsCubit::changed);
    if (m_user)
        connect(m_user.get(), &CurrentUser::profileChanged, this, &TamselChampionsCubit::changed);
}

// Stops at whichever is smaller, the count or the list: firstOf(10) over four champions gives four
// rows. place is the position in the list from 1, while rank is the server's own number, so the
// two can differ.
QVariantList TamselChampionsCubit::firstOf(int count) const
{
    QVariantList list;
    for (int i = 0; i < m_champions.size() && i < count; ++i) {
        const TamselChampionModel &c = m_champions[i];
        list.append(QVariantMap{{QStringLiteral("id"), c.id},
                                {QStringLiteral("name"), c.name},
                                {QStringLiteral("picture"), c.picture},
                                {QStringLiteral("points"), c.points},
                                {QStringLiteral("rank"), c.rank},
                                {QStringLiteral("place"), i + 1}});
    }
    return list;
}

QVariantList TamselChampionsCubit::championsList() const
{
    return firstOf(int(m_champions.size()));
}

QVariantList TamselChampionsCubit::topChampions() const
{
    return firstOf(3);
}

QVariantList TamselChampionsCubit::shortList() const
{
    return firstOf(10);
}

QString TamselChampionsCubit::title() const
{
    // Without a user, or with a gender other than M, the feminine text is used. The second
    // argument of tr is Qt's disambiguation, which lets the same source text have two
    // translations.
    return m_user && m_user->gender() == QLatin1String("M") ? tr("Tamsel Champions", "male")
                                                            : tr("Tamsel Champions", "female");
}

QCoro::Task<void> TamselChampionsCubit::getTamselChampions()
{
    const auto op = begin(); // the holder lives until this operation ends
    m_status = LoadStatus::Loading;
    // Cleared before the loading state goes out, so old rows are not shown meanwhile and a failed
    // reload leaves the list empty.
    m_champions.clear();
    emitNew<GetTamselChampionsLoad>();
    auto call = m_repo->getChampions();
    const NetworkResult<TamselChampionsResponse> result = co_await std::move(call);
    if (result.isSuccess() && result.data().champions) {
        m_champions = *result.data().champions;
        m_status = LoadStatus::Loaded;
        emitNew<GetTamselChampionsSuccess>();
    } else {
        // A call that succeeded but brought no list lands here as well and shows the server's
        // message; otherwise the text is made from the network error.
        m_errorMessage = result.isSuccess() ? result.data().message : NetworkExceptions::getErrorMessage(result.error());
        m_status = LoadStatus::Failed;
        emitNew<GetTamselChampionsError>(m_errorMessage);
    }
}

void TamselChampionsCubit::load()
{
    runDetached(getTamselChampions(), "champions");
}

} // namespace tamsel
