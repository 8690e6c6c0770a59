#pragma once

#include "core/di/view_wiring.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class NetworkInfo;
class ToastService;

// The no-connection page's retry: checks the internet again and, once it is back, leaves
// the page (to the page below, or to the first screen when it is the only page). Its module
// hands it the connection check and the toast queue.
class NoConnectionPageState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    explicit NoConnectionPageState(QObject *parent = nullptr);
    ~NoConnectionPageState() override;

    void wire(std::shared_ptr<NetworkInfo> networkInfo, std::shared_ptr<ToastService> toasts);

    bool checking() const { return m_checking; }

    Q_INVOKABLE void retry();
    QCoro::Task<> checkAgain();

signals:
    void checkingChanged();

private:
    void setChecking(bool checking);

    std::shared_ptr<NetworkInfo> m_networkInfo;
    std::shared_ptr<ToastService> m_toasts;
    bool m_checking = false;
};

} // namespace tamsel
