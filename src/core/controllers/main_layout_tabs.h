#pragma once

namespace tamsel {

// The main layout's bottom bar, for the pieces outside the layout that switch its page (the
// back button that goes home). The layout provides it through the registry.
class MainLayoutTabs {
public:
    virtual ~MainLayoutTabs() = default;
    // Shows the layout's page `index` (0 is Home).
    virtual void changeBottomNavBarIndex(int index) = 0;
};

} // namespace tamsel
