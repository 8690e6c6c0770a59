#pragma once

#include <QObject>
#include <QtQml/qqmlparserstatus.h>

#include <functional>
#include <type_traits>

namespace tamsel {

// What views create (a page state, a list row's player) is made by QML, not by a module, so no
// registration hands it what it uses through a constructor. Its module registers instead how
// to hand it over, per type, in its TAMSEL_DI_MODULE body:
//
//     ViewWiring::add<ForumPageState>([&getIt](ForumPageState &page) {
//         page.setToastService(getIt.get<ToastService>());
//         page.setCurrentUser(getIt.get<CurrentUser>());
//     });
//
// and the object, a `WiredByModule`, runs it once when QML begins it, before its properties
// are set. The object itself never asks the registry. configureDependencies() starts the table
// afresh, so the wirings are those of the current registrations.
class ViewWiring {
public:
    template <class T> static void add(std::function<void(T &)> wire)
    {
        static_assert(std::is_base_of_v<QObject, T>, "a view-created object is a QObject");
        put(&T::staticMetaObject, [wire = std::move(wire)](QObject &object) { wire(static_cast<T &>(object)); });
    }

    // Runs the wiring registered for `object`'s class (the nearest in its chain of classes: QML
    // makes a type's objects as a subclass of it); false when there is none, which is reported
    // (see setMissingReport).
    static bool wire(QObject &object);
    static bool has(const QMetaObject &type);
    // Forgets every wiring.
    static void clear();

    // Told the type of an object that has no wiring. By default a critical log line, and a
    // fatal one under the test doubles, where a page that quietly misses its queue or its holder
    // would pass. Returns the report it replaces.
    using MissingReport = std::function<void(const char *typeName)>;
    static MissingReport setMissingReport(MissingReport report);

private:
    static void put(const QMetaObject *type, std::function<void(QObject &)> wire);
};

// Base of a view-created object that its module wires: list it after QObject
// (`class ForumPageState : public CubitPageState, public WiredByModule`) with
// Q_INTERFACES(QQmlParserStatus). QML runs the wiring as it begins the object; code that makes
// one itself (a test) calls wireByModule().
class WiredByModule : public QQmlParserStatus {
public:
    // Runs the wiring of this object's type unless it ran already.
    void wireByModule();
    bool isWiredByModule() const { return m_wired; }

protected:
    void classBegin() override { wireByModule(); }
    void componentComplete() override {}

private:
    bool m_wired = false;
};

} // namespace tamsel
