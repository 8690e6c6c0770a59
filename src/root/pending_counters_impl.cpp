// The pending counters of the moderation pages, kept by the profile holder.
#include "core/di/injection.h"
#include "features/profile/presentation/profile_cubit.h"
#include "shared/account/pending_counters.h"

namespace tamsel {

namespace {

// Forwards to the ProfileCubit given at construction, which must not be null. It shares ownership,
// so a kept adapter keeps that cubit alive.
class ProfilePendingCounters final : public PendingCounters {
public:
    explicit ProfilePendingCounters(std::shared_ptr<ProfileCubit> profile) : m_profile(std::move(profile)) {}
    void decreasePendingReports() override { m_profile->decreasePendingReportsNumber(); }
    void decreasePendingVerificationRequests() override { m_profile->decreasePendingVerificationRequests(); }

private:
    std::shared_ptr<ProfileCubit> m_profile;
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features + 1, pending_counters)
{
    // The cubit is looked up when the factory runs, not at registration. getIt is captured by
    // reference and must outlive the factory.
    getIt.registerFactory<PendingCounters>(
        [&getIt] { return std::make_shared<ProfilePendingCounters>(getIt.get<ProfileCubit>()); });
}

} // namespace tamsel
