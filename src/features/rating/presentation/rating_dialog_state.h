#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The rating dialog's action: "Rate App Now" opens the application's store page when the
// store-review facility is available; the dialog stays open either way.
class RatingDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // True when the store page was opened.
    Q_INVOKABLE bool rateApp();
};

} // namespace tamsel
