#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The no-connection page's retry: checks the internet again and, once it is back, leaves
// the page (to the page below, or to the first screen when it is the only page).
class NoConnectionPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    explicit NoConnectionPageState(QObject *parent = nullptr);

    bool checking() const { return m_checking; }

    Q_INVOKABLE void retry();
    QCoro::Task<> checkAgain();

signals:
    void checkingChanged();

private:
    void setChecking(bool checking);

    bool m_checking = false;
};

} // namespace tamsel
