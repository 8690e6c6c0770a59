#pragma once

#include "core/bloc/bloc_state.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace tamsel {

class Cubit;

// Sees every state change of every state holder.
class BlocObserver {
public:
    virtual ~BlocObserver() = default;
    virtual void onChange(const Cubit &cubit, const BlocState &previous, const BlocState &next) = 0;
};

// Base of the `...Cubit` state holders: holds the current typed state and emits every new
// state object, also when it equals the previous one. States are always emitted on the
// holder's own (user-interface) thread. Views bind to `state` / `stateData` and react to
// one-off states through `stateChanged`.
class Cubit : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap stateData READ stateData NOTIFY stateChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    explicit Cubit(StatePtr initial, QObject *parent = nullptr);
    ~Cubit() override;

    const BlocState &state() const { return *m_state; }
    StatePtr statePtr() const { return m_state; }
    template <class S> const S *stateAs() const { return dynamic_cast<const S *>(m_state.get()); }
    template <class S> bool isIn() const { return stateAs<S>() != nullptr; }

    QString stateName() const { return QString::fromLatin1(m_state->typeName()); }
    QVariantMap stateData() const { return m_state->data(); }
    Q_INVOKABLE bool stateIs(const QString &name) const { return stateName() == name; }

    bool isClosed() const { return m_closed; }
    // Closes the holder: later emits are dropped.
    Q_INVOKABLE virtual void close();

    static void setObserver(std::shared_ptr<BlocObserver> observer);
    static BlocObserver *observer();

signals:
    void stateChanged(const QString &previous, const QString &current);
    void closedChanged();

protected:
    void emitState(StatePtr next);
    template <class S, class... Args> void emitNew(Args &&...args)
    {
        emitState(std::make_shared<const S>(std::forward<Args>(args)...));
    }

private:
    void applyState(StatePtr next);

    StatePtr m_state;
    bool m_closed = false;
};

} // namespace tamsel
