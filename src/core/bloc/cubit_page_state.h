#pragma once

#include "core/bloc/cubit.h"
#include "core/enum/toast_states.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ToastService;

// Base of the `..._page_state` objects: what a page does on its holder's one-off outcomes
// (navigation, toasts). It owns the pointer to the followed holder, the connection to its
// events and the disposal; a page state adds its typed `cubit` property and its reactions:
//
//     void LoginPageState::setCubit(LoginCubit *cubit)
//     {
//         if (follow(cubit))
//             emit cubitChanged();
//     }
//     void LoginPageState::onState(const QString &)
//     {
//         if (const auto *s = cubit()->stateAs<LoginError>()) ...
//     }
//
// A page state that views create and that uses more than its holder is a `WiredByModule`
// (core/di/view_wiring.h): its module hands it the toast queue and the rest.
class CubitPageState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~CubitPageState() override;

    // The page is being removed: the events stop and onDispose() runs, once.
    Q_INVOKABLE void dispose();
    bool isDisposed() const { return m_disposed; }

    // The queue the page's toasts go to.
    void setToastService(std::shared_ptr<ToastService> toasts);

protected:
    explicit CubitPageState(QObject *parent = nullptr);

    // Follows `cubit` from now on (the previous holder's events stop); false when `cubit`
    // already was the followed one.
    bool follow(Cubit *cubit);
    template <class C> C *held() const { return static_cast<C *>(m_cubit.data()); }
    // Tells the person `message` through the handed queue.
    void toast(const QString &message, ToastStates state) const;

    // An event of the followed holder (its state's name); not called after dispose().
    virtual void onState(const QString &name) = 0;
    // The page is gone; the followed holder, if any, is still known through held().
    virtual void onDispose() {}

private:
    QPointer<Cubit> m_cubit;
    QMetaObject::Connection m_connection;
    std::shared_ptr<ToastService> m_toasts;
    bool m_disposed = false;
};

} // namespace tamsel
