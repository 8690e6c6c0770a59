#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

namespace support {
TAMSEL_SIMPLE_STATE(SupportInitial)
TAMSEL_SIMPLE_STATE(ChangeTab)
} // namespace support

class OutsideLinks;

// The support page: which tab is shown (0 = questions, 1 = contact) and the way out to
// the support chat.
class SupportCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)

public:
    explicit SupportCubit(std::shared_ptr<OutsideLinks> links);

    int selectedTab() const { return m_selectedTab; }
    Q_INVOKABLE void changeTab(int index);
    // Opens the configured support chat in the outside application (web addresses only);
    // false, with an error toast, when it could not be opened.
    Q_INVOKABLE bool contactUs();

signals:
    void selectedTabChanged();

private:
    std::shared_ptr<OutsideLinks> m_links;
    int m_selectedTab = 0;
};

} // namespace tamsel
