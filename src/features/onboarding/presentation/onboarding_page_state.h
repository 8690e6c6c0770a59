#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class OnboardingCubit;

// The introduction page's state: goes straight to login when there is nothing to show,
// and keeps the slide view's current page.
class OnboardingPageState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/onboarding/presentation/onboarding_cubit.h")
    Q_PROPERTY(tamsel::OnboardingCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY currentIndexChanged)

public:
    explicit OnboardingPageState(QObject *parent = nullptr);

    OnboardingCubit *cubit() const { return held<OnboardingCubit>(); }
    void setCubit(OnboardingCubit *cubit);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    bool isLastPage() const;

    // The continue button: the index to move to, or -1 when it finished the introduction.
    Q_INVOKABLE int next();
    // The skip button: the last index.
    Q_INVOKABLE int lastIndex() const;

signals:
    void cubitChanged();
    void currentIndexChanged();

private:
    void onState(const QString &) override;
    int count() const;

    int m_currentIndex = 0;
};

} // namespace tamsel
