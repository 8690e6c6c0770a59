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
    StatePtr previous = std::exchange(m_state, std::move(next));
    if (auto *obs = observer())
        obs->onChange(*this, *previous, *m_state);
    emit stateChanged(QString::fromLatin1(previous->typeName()), QString::fromLatin1(m_state->typeName()));
}

} // namespace tamsel
