/*
 * Runs the life of a state holder: operations keep it alive, and emitted states replace the
 * current one, reach the observer and then the signal. A state emitted on another thread is first
 * queued to the holder's thread. Closing is final, and the check for it comes when a state is
 * applied, so queued states are dropped too.
 */
#include "core/bloc/cubit.h"

#include "core/logging/app_log.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace tamsel {

namespace {
std::shared_ptr<BlocObserver> &observerSlot()
{
    static std::shared_ptr<BlocObserver> slot;
    return slot;
}
} // namespace

Cubit::Cubit(StatePtr initial, QObject *parent) : QObject(parent), m_state(std::move(initial))
{
    Q_ASSERT(m_state);
}

Cubit::~Cubit() = default;

void Cubit::close()
{
    if (m_closed)
        return;
    m_closed = true;
    emit closedChanged();
}

Cubit::Operation Cubit::begin()
{
    Operation op;
    // lock() gives null instead of throwing when no shared pointer owns the holder.
    op.m_holder = weak_from_this().lock();
    if (!op.m_holder) {
        // A holder on the stack (some tests): it outlives what it runs by construction.
        qCDebug(lcBloc) << metaObject()->className() << "runs an operation without a shared owner";
    }
    return op;
}

Cubit::Operation &Cubit::Operation::operator=(Operation &&other) noexcept
{
    if (this != &other) {
        // The operation held so far ends first, so its flag is lowered before the new one moves
        // in.
        finish();
        m_holder = std::move(other.m_holder);
        m_lower = std::move(other.m_lower);
        m_started = other.m_started;
        // A moved-from std::function may still hold its target; clearing it keeps `other` from
        // lowering the flag a second time.
        other.m_lower = nullptr;
    }
    return *this;
}

void Cubit::Operation::finish()
{
    // The callback uses a raw pointer to the holder, so it must run before the reset, which may
    // destroy the holder. The exchange makes a second finish() harmless.
    if (auto lower = std::exchange(m_lower, nullptr))
        lower();
    m_holder.reset();
}

void Cubit::setObserver(std::shared_ptr<BlocObserver> observer)
{
    observerSlot() = std::move(observer);
}

BlocObserver *Cubit::observer()
{
    return observerSlot().get();
}

void Cubit::emitState(StatePtr next)
{
    Q_ASSERT(next);
    // On this path state() still returns the old state when emitState() returns.
    if (QThread::currentThread() != thread()) {
        QPointer<Cubit> self(this);
        QMetaObject::invokeMethod(this, [self, next] {
            if (self)
                self->applyState(next);
        }, Qt::QueuedConnection);
        return;
    }
    applyState(std::move(next));
}

void Cubit::applyState(StatePtr next)
{
    if (m_closed) {
        qCDebug(lcBloc) << metaObject()->className() << "dropped" << next->typeName() << "after close";
        return;
    }
    // The new state is in place before anyone is told, so listeners that read state() see it;
    // `previous` keeps the old one alive for both calls.
    StatePtr previous = std::exchange(m_state, std::move(next));
    if (auto *obs = observer())
        obs->onChange(*this, *previous, *m_state);
    emit stateChanged(QString::fromLatin1(previous->typeName()), QString::fromLatin1(m_state->typeName()));
}

} // namespace tamsel
