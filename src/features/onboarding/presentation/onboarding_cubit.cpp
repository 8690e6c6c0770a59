#include "features/onboarding/presentation/onboarding_cubit.h"

#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"

#include <QPointer>
#include <QVariantMap>

namespace tamsel {

OnboardingCubit::OnboardingCubit(std::shared_ptr<OnboardingRepository> repository)
    : Cubit(std::make_shared<OnboardingInitial>())
    , m_repository(std::move(repository))
{
}

QVariantList OnboardingCubit::slideValues() const
{
    QVariantList list;
    for (const OnboardingModel &slide : m_slides) {
        list.append(QVariantMap{{QStringLiteral("image"), slide.image.value_or(QString())},
                                {QStringLiteral("isSvg"), slide.isSvg()}});
    }
    return list;
}

QCoro::Task<void> OnboardingCubit::getOnboarding()
{
    emitNew<GetOnboardingDataLoading>();
    QPointer<OnboardingCubit> self(this);
    auto repository = m_repository;
    const NetworkResult<OnboardingResponse> result = co_await repository->getOnboarding();
    if (!self)
        co_return;
    if (result.isFailure()) {
        emitNew<GetOnboardingDataError>(NetworkExceptions::getErrorMessage(result.error()));
    } else if (result.data().success) {
        m_slides = result.data().data;
        emit slidesChanged();
        emitNew<GetOnboardingDataSuccess>();
    } else {
        // A refused answer has no slides to show: it ends like a failure.
        emitNew<GetOnboardingDataError>(result.data().message);
    }
}

void OnboardingCubit::startGetOnboarding()
{
    QCoro::connect(getOnboarding(), this, [] {});
}

void OnboardingCubit::finishIntro()
{
    try {
        SecureStorageHelper::saveData(QString::fromLatin1(SecureStorageKeys::isFirstTime), QStringLiteral("1"));
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "could not mark the introduction done:" << e.what();
    }
    session().isFirstTime = false;
    if (RootNavigator *navigator = rootNavigator())
        navigator->pushAndRemoveUntil(QStringLiteral("/login"));
}

} // namespace tamsel
