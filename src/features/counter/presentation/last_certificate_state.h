#pragma once

#include "features/counter/presentation/counter_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The certificate announcement: asks for the certificate list when the page opens and, once
// the answer (or a failure) is in, tells the page to close when the list holds no
// certificate at the announced number.
class LastCertificateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CounterCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(int days READ days NOTIFY changed)

public:
    explicit LastCertificateState(QObject *parent = nullptr);

    CounterCubit *cubit() const { return m_cubit; }
    void setCubit(CounterCubit *cubit);
    int number() const { return m_number; }
    void setNumber(int number);
    bool hasCertificate() const;
    QString image() const;
    int days() const;

    // Asks for the list; closeRequested() follows when it has no such certificate.
    Q_INVOKABLE void load();

signals:
    void cubitChanged();
    void changed();
    void closeRequested();

private:
    void onState();

    QPointer<CounterCubit> m_cubit;
    QMetaObject::Connection m_connection;
    int m_number = 0;
    bool m_asked = false;
};

} // namespace tamsel
