#pragma once

#include "core/bloc/bloc_state.h"
#include "core/bloc/run_detached.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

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
// holder's own (user-interface) thread.
//
// Phase and events are kept apart. What a view shows while an operation runs (a spinner, a
// load status) is a typed, notifying property of the holder (`bool`, or an enum such as
// LoadStatus), set by the operation itself; views never compare state names. The typed
// states are the holder's events: page states react to one-off outcomes through
// `stateChanged` and `stateAs<>()`, the observer logs them and tests record them.
//
// Lifetime: holders are always owned by a shared pointer (the registry makes them with
// std::make_shared). Every coroutine of a holder starts with
//
//     const auto op = begin();                    // or begin(m_sending, &XCubit::sendingChanged)
//
// which keeps the holder alive until the coroutine ends, so `this` stays valid across every
// `co_await`; a holder closed in between drops its later emits. No other guard is used.
class Cubit : public QObject, public std::enable_shared_from_this<Cubit> {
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

    bool isClosed() const { return m_closed; }
    // Closes the holder: later emits are dropped.
    Q_INVOKABLE virtual void close();

    static void setObserver(std::shared_ptr<BlocObserver> observer);
    static BlocObserver *observer();

signals:
    void stateChanged(const QString &previous, const QString &current);
    void closedChanged();

public:
    // One running operation of a holder (see the class comment). Moving it hands the
    // operation on; destroying it lowers its flag, then lets the holder go.
    class Operation {
    public:
        Operation() = default;
        Operation(Operation &&other) noexcept
            : m_holder(std::move(other.m_holder)), m_lower(std::exchange(other.m_lower, nullptr)), m_started(other.m_started)
        {
        }
        Operation &operator=(Operation &&other) noexcept;
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;
        ~Operation() { finish(); }

        // False when the flag was already up: the same operation is running, and the
        // caller must not start a second one.
        explicit operator bool() const { return m_started; }

    private:
        friend class Cubit;
        void finish();

        std::shared_ptr<Cubit> m_holder;
        std::function<void()> m_lower;
        bool m_started = true;
    };

protected:
    // Keeps the holder alive for the length of the calling coroutine.
    [[nodiscard]] Operation begin();
    // The same, and holds `flag` up (notifying with `changed`) until the operation ends. When
    // `flag` is up already, nothing starts and the result converts to false.
    template <class C> [[nodiscard]] Operation begin(bool &flag, void (C::*changed)())
    {
        Operation op = begin();
        if (flag) {
            op.m_started = false;
            return op;
        }
        C *self = static_cast<C *>(this);
        flag = true;
        emit(self->*changed)();
        op.m_lower = [self, &flag, changed] {
            flag = false;
            emit(self->*changed)();
        };
        return op;
    }
    // The same for an operation that shows a load status: Loading now, then the status the
    // operation sets with setStatus(); an operation that ends without one leaves Failed.
    template <class C, class E> [[nodiscard]] Operation beginLoad(E &status, void (C::*changed)(), E loading, E failed)
    {
        Operation op = begin();
        C *self = static_cast<C *>(this);
        setStatus(status, loading, changed);
        op.m_lower = [self, &status, changed, loading, failed] {
            if (status == loading)
                self->setStatus(status, failed, changed);
        };
        return op;
    }
    // Sets a status property and notifies when it changed.
    template <class C, class E> void setStatus(E &status, E value, void (C::*changed)())
    {
        if (status == value)
            return;
        status = value;
        emit(static_cast<C *>(this)->*changed)();
    }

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
