/*
 * Takes the introduction from loading its slides to leaving for login. startGetOnboarding() runs
 * getOnboarding(), which reports its outcome twice: as a status that QML can bind to and as a
 * state for listeners. slideValues() reshapes the stored slides for QML, and finishIntro() ends
 * the introduction. The slides are replaced only by a successful answer, so a failed reload leaves
 * the earlier ones in place.
 */
#include "features/onboarding/presentation/onboarding_cubit.h"

#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"

#include <QVariantMap>

namespace tamsel {

using namespace onboarding;

OnboardingCubit::OnboardingCubit(std::shared_ptr<OnboardingRepository> repository,
                                 std::shared_ptr<SecureStorageHelper> secure)
    : Cubit(std::make_shared<OnboardingInitial>())
    , m_repository(std::move(repository))
    , m_secure(std::move(secure))
{
}

QVariantList OnboardingCubit::slideValues() const
{
    QVariantList list;
    for (const OnboardingModel &slide : m_slides) {
        // The caption is drawn inside the picture: a screen reader reads it as the picture's
        // name, or the picture's place when the answer does not tell it.
        const QString title = slide.title.value_or(QString()).trimmed();
        // A title of spaces only counts as missing. list.size() is the number of slides already
        // added, so the second of three untitled slides is named "Picture 2 of 3".
        const QString name = !title.isEmpty() ? title
                                              : tr("Picture %1 of %2")
                                                    .arg(list.size() + 1)
                                                    .arg(m_slides.size());
        list.append(QVariantMap{{QStringLiteral("image"), slide.image.value_or(QString())},
                                {QStringLiteral("isSvg"), slide.isSvg()},
                                {QStringLiteral("name"), name}});
    }
    return list;
}

QCoro::Task<void> OnboardingCubit::getOnboarding()
{
    // Kept in a named local so that it lives across the co_await until the coroutine ends.
    const auto op = beginLoad(m_status, &OnboardingCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    emitNew<GetOnboardingDataLoading>();
    const NetworkResult<OnboardingResponse> result = co_await m_repository->getOnboarding();
    if (result.isFailure()) {
        setStatus(m_status, LoadStatus::Failed, &OnboardingCubit::statusChanged);
        emitNew<GetOnboardingDataError>(NetworkExceptions::getErrorMessage(result.error()));
    } else if (result.data().success) {
        // The slides must be stored before the success state goes out: OnboardingPageState checks
        // slideCount() on that state and would end the introduction if it still saw 0.
        m_slides = result.data().data;
        emit slidesChanged();
        setStatus(m_status, LoadStatus::Loaded, &OnboardingCubit::statusChanged);
        emitNew<GetOnboardingDataSuccess>();
    } else {
        // A refused answer has no slides to show: it ends like a failure.
        setStatus(m_status, LoadStatus::Failed, &OnboardingCubit::statusChanged);
        // The call itself worked here, so the text is the answer's own message, not one made from
        // a network error.
        emitNew<GetOnboardingDataError>(result.data().message);
    }
}

void OnboardingCubit::startGetOnboarding()
{
    // The caller does not wait; it learns the result from the status and the states.
    runDetached(getOnboarding(), "getOnboarding");
}

void OnboardingCubit::finishIntro()
{
    // A failed write must not hold the user on the introduction: it is logged and the steps below
    // still run.
    try {
        m_secure->saveData(QString::fromLatin1(SecureStorageKeys::isFirstTime), QStringLiteral("1"));
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "could not mark the introduction done:" << e.what();
    }
    session().isFirstTime = false;
    if (RootNavigator *navigator = rootNavigator())
        navigator->pushAndRemoveUntil(QStringLiteral("/login"));
}

} // namespace tamsel
