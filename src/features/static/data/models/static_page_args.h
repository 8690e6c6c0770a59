#pragma once

#include <QMetaType>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The argument of "/static-page": which of the two back-end pages to show.
struct StaticPageArgs {
    Q_GADGET
    QML_VALUE_TYPE(staticPageArgs)
    Q_PROPERTY(bool isPrivacy MEMBER isPrivacy)
public:
    bool isPrivacy = false; // true: the privacy policy; false: the terms and conditions
    bool operator==(const StaticPageArgs &) const = default;
};

} // namespace tamsel
