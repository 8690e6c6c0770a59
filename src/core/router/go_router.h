#pragma once

#include "core/bloc/cubit.h"
#include "core/router/root_navigator.h"

#include <QCoroTask>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// How a page comes in: the runtime's default page, or the horizontal slide of
// `AppTransitionPage` (from the trailing edge, 350 ms in, 300 ms back).
enum class TransitionKind { Default = 0, Slide = 1 };

// What a route's builder sees of the navigation being made.
struct GoRouterState {
    QString path;               // the matched path, e.g. "/invite"
    QString location;           // path plus query text as navigated to
    QVariantMap queryParameters;
    QString pageKey;
    QVariant extra;             // the single argument object, if any
};

// A route argument of the wrong type, or a required one that is missing.
class RouteArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One state holder handed to a page, by the name the page asks for. A "new" holder is
// built from the registry on first read and closed when the page leaves the stack; a
// "shared" one is the registry's long-lived instance and is never closed by the page.
struct PageHolder {
    QString name;
    std::function<std::shared_ptr<Cubit>()> make;
    bool owned = false;
};

// The page a route builds: its QML view, its initial properties and its holders.
struct RoutePage {
    QUrl view;
    QVariantMap properties;
    QList<PageHolder> holders;
};

struct GoRoute {
    QString path;
    std::function<RoutePage(const GoRouterState &)> builder;
    TransitionKind transition = TransitionKind::Default;
};

// Carries a page's result to a waiting pushForResult.
class RouteResultRelay : public QObject {
    Q_OBJECT
signals:
    void completed(const QVariant &result);
};

// One page on the navigation stack.
class RouteEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Route entries are made by the router")
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QString pageKey READ pageKey CONSTANT)
    Q_PROPERTY(QVariant extra READ extra CONSTANT)
    Q_PROPERTY(QVariantMap queryParameters READ queryParameters CONSTANT)
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(bool slide READ isSlide CONSTANT)

public:
    using ResultCallback = std::function<void(const QVariant &)>;

    RouteEntry(GoRouterState state, RoutePage page, TransitionKind transition, QObject *parent = nullptr);
    ~RouteEntry() override;

    QString path() const { return m_state.path; }
    QString location() const { return m_state.location; }
    QString pageKey() const { return m_state.pageKey; }
    QVariant extra() const { return m_state.extra; }
    QVariantMap queryParameters() const { return m_state.queryParameters; }
    QUrl view() const { return m_page.view; }
    QVariantMap properties() const { return m_page.properties; }
    TransitionKind transition() const { return m_transition; }
    bool isSlide() const { return m_transition == TransitionKind::Slide; }

    // The holder the page reads under `name` (built on first read); null when the route
    // hands no such holder, and then, when a view asked, a JavaScript error at its line.
    Q_INVOKABLE QObject *holder(const QString &name);
    std::shared_ptr<Cubit> holderPtr(const QString &name);
    bool holderBuilt(const QString &name) const;
    // True when one of the page's built holders is `instance`.
    bool holds(const Cubit *instance) const;

    // Closes the page's own holders and drops the shared ones.
    void release();
    bool isReleased() const { return m_released; }

    // Completes the push that opened this page (once).
    void complete(const QVariant &result);
    void setResultCallback(ResultCallback callback) { m_onResult = std::move(callback); }

private:
    struct Slot {
        PageHolder holder;
        std::shared_ptr<Cubit> instance;
    };

    GoRouterState m_state;
    RoutePage m_page;
    TransitionKind m_transition;
    QList<Slot> m_slots;
    ResultCallback m_onResult;
    bool m_released = false;
};

// The application's navigation stack. The route table is fixed at construction; paths are
// matched exactly and case-sensitively, and the query text is parsed into parameters. An
// unknown path, a wrong argument or a failing builder shows `RouteErrorPage` instead.
// The QML side (a StackView in the root window) mirrors the stack through the signals
// below; once a view is attached, a page's holders are released only when the view says
// that the page's item is gone.
class GoRouter : public QObject, public RootNavigator {
    Q_OBJECT
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON
    Q_PROPERTY(QString location READ currentLocation NOTIFY locationChanged)
    Q_PROPERTY(int depth READ depth NOTIFY locationChanged)
    Q_PROPERTY(RouteEntry *top READ top NOTIFY locationChanged)

public:
    using ResultCallback = RouteEntry::ResultCallback;

    explicit GoRouter(QList<GoRoute> routes, QObject *parent = nullptr);
    ~GoRouter() override;

    static GoRouter *create(QQmlEngine *, QJSEngine *);

    // RootNavigator
    bool hasContext() const override { return m_viewAttached; }
    QString currentLocation() const override;
    void go(const QString &location, const QVariant &extra = {}) override;
    void push(const QString &location, const QVariant &extra = {}) override;
    void pushReplacement(const QString &location, const QVariant &extra = {}) override;
    void pushAndRemoveUntil(const QString &location, const QVariant &extra = {}) override;

    // Pushes and calls `onResult` with what the page hands to pop (null when it is
    // removed otherwise).
    void push(const QString &location, const QVariant &extra, ResultCallback onResult);
    QCoro::Task<QVariant> pushForResult(const QString &location, const QVariant &extra = {});
    // Closes the top page and completes its push with `result`. The last page stays:
    // false when there is nothing to pop.
    bool pop(const QVariant &result = {});
    bool canPop() const { return m_stack.size() > 1; }

    int depth() const { return static_cast<int>(m_stack.size()); }
    RouteEntry *top() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    QList<RouteEntry *> entries() const { return m_stack; }
    // The matched path of the top page (no query text).
    QString currentPath() const;
    bool hasRoute(const QString &path) const;
    // True when a page on the stack holds `instance` (a shared holder still in use).
    bool stackHolds(const Cubit *instance) const;
    // The same question put to the root navigator, for a page that ends a shared holder as
    // it goes: false when there is no router yet.
    static bool rootStackHolds(const Cubit *instance);
    const GoRoute *findRoute(const QString &path) const;

    // For the view: QML may push with a callback that receives the result.
    Q_INVOKABLE void pushWithCallback(const QString &location, const QVariant &extra, const QJSValue &callback);
    Q_INVOKABLE bool popRoute(const QVariant &result = {}) { return pop(result); }
    Q_INVOKABLE void goTo(const QString &location, const QVariant &extra = {}) { go(location, extra); }
    Q_INVOKABLE QList<RouteEntry *> stackEntries() const { return m_stack; }
    // True when a page of `path` lies under `entry` on the stack.
    Q_INVOKABLE bool hasPageBelow(tamsel::RouteEntry *entry, const QString &path) const;
    // Back to the nearest page of `path` under the top one, closing the pages above it;
    // without such a page the top page is replaced by a new one of `path`.
    Q_INVOKABLE void backTo(const QString &path);
    // The view mirrors the stack from now on and reports removed items.
    Q_INVOKABLE void attachView();
    Q_INVOKABLE void detachView();
    Q_INVOKABLE void releaseEntry(RouteEntry *entry);

    static QUrl errorPageView();

signals:
    void entryPushed(RouteEntry *entry);
    void topReplaced(RouteEntry *entry);
    void stackReset(RouteEntry *entry);
    void entryPopped(RouteEntry *entry);
    void locationChanged();

private:
    RouteEntry *build(const QString &location, const QVariant &extra);
    void retire(RouteEntry *entry);

    QList<GoRoute> m_routes;
    QList<RouteEntry *> m_stack;
    QList<QPointer<RouteEntry>> m_leaving;
    bool m_viewAttached = false;
    quint64 m_nextKey = 1;
};

} // namespace tamsel
