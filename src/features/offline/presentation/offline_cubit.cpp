/*
 * Starts the holder in OfflineInitial and shares ownership of the repository, without calling it.
 */
#include "features/offline/presentation/offline_cubit.h"

#include "features/offline/data/repo/offline_repo.h"

namespace tamsel {

using namespace offline;

OfflineCubit::OfflineCubit(std::shared_ptr<OfflineRepo> repository)
    : Cubit(std::make_shared<OfflineInitial>()), m_repository(std::move(repository))
{
}

} // namespace tamsel
