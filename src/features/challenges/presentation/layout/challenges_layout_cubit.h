#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace challenges {
TAMSEL_SIMPLE_STATE(ChallengesLayoutInitial)
TAMSEL_SIMPLE_STATE(ChallengesLayoutChanged)
} // namespace challenges

// The Challenges tab's page switcher: the page its pager shows (the challenges page, the only
// one). The main layout's route hands one to the tab.
class ChallengesLayoutCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(int viewIndex READ viewIndex NOTIFY viewIndexChanged)

public:
    ChallengesLayoutCubit();
    ~ChallengesLayoutCubit() override;

    int viewIndex() const { return m_viewIndex; }
    // The challenges button: back to the first page.
    Q_INVOKABLE void changeViewIndex();

signals:
    void viewIndexChanged();

private:
    int m_viewIndex = 0;
};

} // namespace tamsel
