#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace tamsel {

// The process-wide service locator (`getIt`): how to build every service, repository and
// state holder, with three lifetimes. Objects are shared pointers; a page or a holder that
// keeps one keeps the object alive after a reset of its registration.
class ServiceLocator {
public:
    enum class Lifetime { Factory, LazySingleton, Singleton };

    struct Counts {
        int factories = 0;
        int lazySingletons = 0;
        int singletons = 0;
        int total() const { return factories + lazySingletons + singletons; }
    };

    template <class T> using Maker = std::function<std::shared_ptr<T>()>;

    // A new object on every request.
    template <class T> void registerFactory(Maker<T> make)
    {
        put<T>(Lifetime::Factory, [make] { return std::static_pointer_cast<void>(make()); }, nullptr);
    }
    // Built on first request, kept until reset.
    template <class T> void registerLazySingleton(Maker<T> make)
    {
        put<T>(Lifetime::LazySingleton, [make] { return std::static_pointer_cast<void>(make()); }, nullptr);
    }
    // Built now, at registration.
    template <class T> void registerSingleton(Maker<T> make)
    {
        std::shared_ptr<void> instance = std::static_pointer_cast<void>(make());
        put<T>(Lifetime::Singleton, [make] { return std::static_pointer_cast<void>(make()); }, instance);
    }
    template <class T> void registerSingletonInstance(std::shared_ptr<T> instance)
    {
        put<T>(Lifetime::Singleton, [instance] { return std::static_pointer_cast<void>(instance); },
               std::static_pointer_cast<void>(instance));
    }

    template <class T> std::shared_ptr<T> get()
    {
        return std::static_pointer_cast<T>(resolve(std::type_index(typeid(T)), typeid(T).name()));
    }
    template <class T> bool isRegistered() const { return m_entries.count(std::type_index(typeid(T))) != 0; }
    // True when a lazy singleton has been built and not reset since.
    template <class T> bool isBuilt() const
    {
        auto it = m_entries.find(std::type_index(typeid(T)));
        return it != m_entries.end() && it->second.instance != nullptr;
    }
    // The next request builds a new object.
    template <class T> void resetLazySingleton() { resetInstance(std::type_index(typeid(T))); }

    // Drops every registration and every built object.
    void reset();
    Counts counts() const;

private:
    struct Entry {
        Lifetime lifetime;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> instance;
        int order;
    };

    template <class T> void put(Lifetime lifetime, std::function<std::shared_ptr<void>()> make,
                                std::shared_ptr<void> instance)
    {
        store(std::type_index(typeid(T)), Entry{lifetime, std::move(make), std::move(instance), 0});
    }
    void store(std::type_index type, Entry entry);
    std::shared_ptr<void> resolve(std::type_index type, const char *name);
    void resetInstance(std::type_index type);

    std::map<std::type_index, Entry> m_entries;
    int m_nextOrder = 0;
};

class NotRegisteredError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The locator of this execution context.
ServiceLocator &getIt();

} // namespace tamsel
