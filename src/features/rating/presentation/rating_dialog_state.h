#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/di/view_wiring.h"

#include <memory>

namespace tamsel {

class OutsideLinks;

// The rating dialog's action: "Rate App Now" opens the application's store page when the
// store-review facility is available; the dialog stays open either way. The rating module
// hands it the opener of outside links.
class RatingDialogState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }

    // True when the store page was opened.
    Q_INVOKABLE bool rateApp();

private:
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
