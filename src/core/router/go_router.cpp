/*
 * Keeps the stack of open pages and ties each page's holders and pending result to its lifetime. A
 * navigation call builds an entry, changes m_stack, emits the signal for the view and then retires
 * what left the stack; locationChanged comes last, when the stack is settled. Retired entries are
 * released at once without a view, or wait in m_leaving until the view calls releaseEntry or
 * detachView. release() also completes a push that still waits, so an opener gets an answer even
 * when its page is not popped.
 */
#include "core/router/go_router.h"

#include "core/logging/app_log.h"
#include "core/router/go_router_config.h"

#include <QCoroSignal>
#include <QJSEngine>
#include <QQmlEngine>
#include <QUrlQuery>

namespace tamsel {

// ---- RouteEntry ----

RouteEntry::RouteEntry(GoRouterState state, RoutePage page, TransitionKind transition, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_page(std::move(page)), m_transition(transition)
{
    for (const PageHolder &declared : std::as_const(m_page.holders))
        m_slots.append(Slot{declared, nullptr});
}

RouteEntry::~RouteEntry()
{
    release();
}

std::shared_ptr<Cubit> RouteEntry::holderPtr(const QString &name)
{
    // release() runs its loop only once, so a holder built after it would never be closed.
    if (m_released)
        return nullptr;
    for (Slot &slot : m_slots) {
        if (slot.holder.name != name)
            continue;
        // The slot keeps the instance, so later reads under this name return the same object until
        // release().
        if (!slot.instance)
            slot.instance = slot.holder.make();
        return slot.instance;
    }
    return nullptr;
}

QObject *RouteEntry::holder(const QString &name)
{
    Cubit *cubit = holderPtr(name).get();
    if (cubit) {
        // An object without a parent that an invokable returns may be taken over by the JavaScript
        // engine and garbage collected, while the slot's shared_ptr still owns it.
        QJSEngine::setObjectOwnership(cubit, QJSEngine::CppOwnership);
        return cubit;
    }
    if (m_released)
        return nullptr; // the page is leaving; its holders are gone
    const QString message = QStringLiteral("page %1 asked for a holder it is not given: %2").arg(m_state.path, name);
    // Asked from a view (a misspelt name, a holder the route does not hand out): an error at
    // the view's line, which the view tests fail on, instead of a page that quietly reads null.
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(message);
    else
        qCWarning(lcRouter).noquote() << message;
    return nullptr;
}

bool RouteEntry::holderBuilt(const QString &name) const
{
    for (const Slot &slot : m_slots)
        if (slot.holder.name == name)
            return slot.instance != nullptr;
    return false;
}

bool RouteEntry::holds(const Cubit *instance) const
{
    // The null check matters: slots not yet built hold null, and a null argument would otherwise
    // match them.
    for (const Slot &slot : m_slots)
        if (instance && slot.instance.get() == instance)
            return true;
    return false;
}

void RouteEntry::release()
{
    if (m_released)
        return;
    // Set before the loop, so that a close() which leads back here returns at once and no holder
    // is built meanwhile.
    m_released = true;
    // Holders were nested around the page in the order listed: close from the inside out.
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
        if (it->instance && it->holder.owned)
            it->instance->close();
        it->instance.reset();
    }
    // Answers with null only if nothing has completed the push yet; after pop() the callback is
    // already gone.
    complete(QVariant());
}

void RouteEntry::complete(const QVariant &result)
{
    if (!m_onResult)
        return;
    // Taken out of the member before the call, so that a callback which leads back to complete()
    // finds nothing and cannot run twice.
    auto callback = std::move(m_onResult);
    m_onResult = nullptr;
    callback(result);
}

// ---- GoRouter ----

GoRouter::GoRouter(QList<GoRoute> routes, QObject *parent) : QObject(parent), m_routes(std::move(routes)) {}

GoRouter::~GoRouter()
{
    if (rootNavigator() == this)
        setRootNavigator(nullptr);
    // The entries are children of the router and would be deleted by QObject's destructor;
    // releasing them here lets holders close while the router's members still exist.
    for (RouteEntry *entry : std::as_const(m_stack))
        entry->release();
    for (const auto &entry : std::as_const(m_leaving))
        if (entry)
            entry->release();
}

GoRouter *GoRouter::create(QQmlEngine *, QJSEngine *)
{
    GoRouter *router = GoRouterConfig::router();
    // The router belongs to the process, so a QML engine that shuts down must not delete it.
    QJSEngine::setObjectOwnership(router, QJSEngine::CppOwnership);
    return router;
}

QUrl GoRouter::errorPageView()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/core/router/route_error_page.qml"));
}

const GoRoute *GoRouter::findRoute(const QString &path) const
{
    for (const GoRoute &route : m_routes)
        if (route.path == path) // exact, case-sensitive
            return &route;
    return nullptr;
}

bool GoRouter::hasRoute(const QString &path) const
{
    return findRoute(path) != nullptr;
}

bool GoRouter::stackHolds(const Cubit *instance) const
{
    for (const RouteEntry *entry : m_stack)
        if (entry->holds(instance))
            return true;
    return false;
}

bool GoRouter::rootStackHolds(const Cubit *instance)
{
    const auto *router = dynamic_cast<const GoRouter *>(rootNavigator());
    return router && router->stackHolds(instance);
}

bool GoRouter::hasPageBelow(RouteEntry *entry, const QString &path) const
{
    // For an entry that is not on the stack indexOf gives -1, the loop does not run and the answer
    // is false.
    const qsizetype at = m_stack.indexOf(entry);
    for (qsizetype i = 0; i < at; ++i)
        if (m_stack[i]->path() == path)
            return true;
    return false;
}

void GoRouter::backTo(const QString &path)
{
    // Starts below the top page. With /, /a, /b, /c and the path /a, i stops at 1 and pop() runs
    // twice, until two pages are left. With a single page i starts at -1 and the page is replaced.
    for (qsizetype i = m_stack.size() - 2; i >= 0; --i) {
        if (m_stack[i]->path() != path)
            continue;
        while (m_stack.size() > i + 1)
            pop();
        return;
    }
    pushReplacement(path);
}

QString GoRouter::currentLocation() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last()->location();
}

QString GoRouter::currentPath() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last()->path();
}

// Returns an entry in every case but one: an exception not derived from std::exception passes
// through. The caller puts the entry on the stack.
RouteEntry *GoRouter::build(const QString &location, const QVariant &extra)
{
    GoRouterState state;
    const qsizetype q = location.indexOf(QLatin1Char('?'));
    // "/invite?code=7" gives the path "/invite" and the parameter code with the value "7".
    state.path = q < 0 ? location : location.left(q);
    state.location = location;
    // Objects made in QML arrive wrapped; routes see plain values.
    state.extra = extra.metaType() == QMetaType::fromType<QJSValue>() ? extra.value<QJSValue>().toVariant() : extra;
    // The running number keeps two pages of one path apart, such as "/invite#4" and "/invite#5".
    state.pageKey = QStringLiteral("%1#%2").arg(state.path).arg(m_nextKey++);
    if (q >= 0) {
        const QUrlQuery query(location.mid(q + 1));
        // When a key is repeated the last value wins: "a=1&a=2" leaves "2".
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
            state.queryParameters.insert(key, value);
    }

    auto errorPage = [&](const QString &message) {
        qCWarning(lcRouter).noquote() << "no page for" << state.path << "-" << message;
        RoutePage page{errorPageView(), {{QStringLiteral("location"), state.path},
                                         {QStringLiteral("message"), message}}, {}};
        return new RouteEntry(state, std::move(page), TransitionKind::Default, this);
    };

    const GoRoute *route = findRoute(state.path);
    if (!route)
        return errorPage(QStringLiteral("Page not found"));
    try {
        return new RouteEntry(state, route->builder(state), route->transition, this);
    } catch (const std::exception &e) {
        return errorPage(QString::fromUtf8(e.what()));
    }
}

void GoRouter::retire(RouteEntry *entry)
{
    if (m_viewAttached) {
        // The view still animates the item away; it reports when the item is gone.
        m_leaving.append(entry);
        return;
    }
    entry->release();
    // Deletion waits for the event loop, because callers and signal handlers further up may still
    // use the pointer.
    entry->deleteLater();
}

void GoRouter::releaseEntry(RouteEntry *entry)
{
    // An entry still on the stack is left alone, so a report from the view cannot close a page
    // that is open.
    if (!entry || m_stack.contains(entry))
        return;
    m_leaving.removeAll(entry);
    entry->release();
    entry->deleteLater();
}

void GoRouter::attachView()
{
    m_viewAttached = true;
}

void GoRouter::detachView()
{
    // Lowered first, so that a page retired while these are closing is released directly instead
    // of waiting for a view that has gone.
    m_viewAttached = false;
    const auto leaving = m_leaving;
    m_leaving.clear();
    for (const auto &entry : leaving)
        if (entry)
            releaseEntry(entry);
}

void GoRouter::go(const QString &location, const QVariant &extra)
{
    RouteEntry *entry = build(location, extra);
    const QList<RouteEntry *> old = m_stack;
    m_stack = {entry};
    qCDebug(lcRouter).noquote() << "go" << entry->path();
    emit stackReset(entry);
    // Only after stackReset, so that the view has been told of the new page before the old ones
    // are released.
    for (RouteEntry *e : old)
        retire(e);
    emit locationChanged();
}

void GoRouter::pushAndRemoveUntil(const QString &location, const QVariant &extra)
{
    go(location, extra);
}

void GoRouter::push(const QString &location, const QVariant &extra)
{
    push(location, extra, ResultCallback{});
}

void GoRouter::push(const QString &location, const QVariant &extra, ResultCallback onResult)
{
    RouteEntry *entry = build(location, extra);
    // Must come before entryPushed: a handler of that signal may already close the page, and the
    // result would be lost.
    entry->setResultCallback(std::move(onResult));
    m_stack.append(entry);
    qCDebug(lcRouter).noquote() << "push" << entry->path();
    emit entryPushed(entry);
    emit locationChanged();
}

QCoro::Task<QVariant> GoRouter::pushForResult(const QString &location, const QVariant &extra)
{
    auto relay = std::make_shared<RouteResultRelay>();
    auto result = std::make_shared<std::optional<QVariant>>();
    push(location, extra, [relay, result](const QVariant &value) {
        *result = value;
        emit relay->completed(value);
    });
    // The page may have completed during push(). The signal has then already been emitted, and
    // waiting for it would never end.
    if (!result->has_value())
        co_await qCoro(relay.get(), &RouteResultRelay::completed);
    co_return result->value_or(QVariant());
}

void GoRouter::pushReplacement(const QString &location, const QVariant &extra)
{
    if (m_stack.isEmpty()) {
        go(location, extra);
        return;
    }
    RouteEntry *entry = build(location, extra);
    // The callback of the old page is not passed on to the new one; its opener gets null when the
    // old entry is released.
    RouteEntry *old = m_stack.takeLast();
    m_stack.append(entry);
    qCDebug(lcRouter).noquote() << "replace" << old->path() << "by" << entry->path();
    emit topReplaced(entry);
    retire(old);
    emit locationChanged();
}

bool GoRouter::pop(const QVariant &result)
{
    if (!canPop()) {
        qCDebug(lcRouter) << "nothing to pop";
        return false;
    }
    RouteEntry *entry = m_stack.takeLast();
    qCDebug(lcRouter).noquote() << "pop" << entry->path();
    emit entryPopped(entry);
    // Before retire(), whose release() would otherwise complete the push with null first. The
    // page's holders are still open while the callback runs.
    entry->complete(result);
    retire(entry);
    emit locationChanged();
    return true;
}

void GoRouter::pushWithCallback(const QString &location, const QVariant &extra, const QJSValue &callback)
{
    if (!callback.isCallable()) {
        push(location, extra);
        return;
    }
    QPointer<GoRouter> self(this);
    push(location, extra, [self, callback](const QVariant &value) mutable {
        // The callback outlives this call, so the router may be gone by the time it runs; without
        // an engine the result cannot be converted and the callback is skipped.
        QJSEngine *engine = self ? qjsEngine(self.data()) : nullptr;
        if (!engine)
            return;
        callback.call({engine->toScriptValue(value)});
    });
}

} // namespace tamsel
