#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "features/onboarding/data/repo/onboarding_repository.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class SecureStorageHelper;

namespace onboarding {
TAMSEL_SIMPLE_STATE(OnboardingInitial)
TAMSEL_SIMPLE_STATE(GetOnboardingDataLoading)
TAMSEL_SIMPLE_STATE(GetOnboardingDataSuccess)
TAMSEL_MESSAGE_STATE(GetOnboardingDataError)
} // namespace onboarding

// The introduction shown on the first run: loads the slides and marks the introduction
// done.
class OnboardingCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // [{image, isSvg}] in the order to show them.
    Q_PROPERTY(QVariantList slides READ slideValues NOTIFY slidesChanged)
    Q_PROPERTY(int slideCount READ slideCount NOTIFY slidesChanged)
    // Where the load of the slides stands (Idle until it starts).
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)

public:
    OnboardingCubit(std::shared_ptr<OnboardingRepository> repository, std::shared_ptr<SecureStorageHelper> secure);

    const QList<OnboardingModel> &onboardingList() const { return m_slides; }
    QVariantList slideValues() const;
    int slideCount() const { return int(m_slides.size()); }
    LoadStatus status() const { return m_status; }

    QCoro::Task<void> getOnboarding();
    Q_INVOKABLE void startGetOnboarding();

    // Marks the introduction done ("is_first_time" "1" and the session flag) and makes the
    // login page the only page.
    Q_INVOKABLE void finishIntro();

signals:
    void slidesChanged();
    void statusChanged();

private:
    std::shared_ptr<OnboardingRepository> m_repository;
    std::shared_ptr<SecureStorageHelper> m_secure;
    QList<OnboardingModel> m_slides;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
