/*
 * Keeps one process-wide table from a C++ type to its maker, its lifetime and any object already
 * built. The header's templates erase the type to shared_ptr<void> and end in store, resolve or
 * resetInstance, which work on the same m_entries. A type has to be registered before it is asked
 * for, because resolve throws for an unknown one.
 */
#include "core/di/service_locator.h"

#include <algorithm>
#include <string>

namespace tamsel {

ServiceLocator &getIt()
{
    static ServiceLocator locator;
    return locator;
}

void ServiceLocator::reset()
{
    // Drop singletons in reverse registration order so later objects go first.
    std::vector<std::pair<int, std::type_index>> order;
    // The map is sorted by type_index, not by registration, so the order numbers are sorted
    // separately: 0, 1, 2 are released as 2, 1, 0.
    for (const auto &[type, entry] : m_entries)
        order.emplace_back(entry.order, type);
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &item : order)
        m_entries.at(item.second).instance.reset();
    m_entries.clear();
    m_nextOrder = 0;
}

ServiceLocator::Counts ServiceLocator::counts() const
{
    Counts c;
    for (const auto &[type, entry] : m_entries) {
        switch (entry.lifetime) {
        case Lifetime::Factory: ++c.factories; break;
        case Lifetime::LazySingleton: ++c.lazySingletons; break;
        case Lifetime::Singleton: ++c.singletons; break;
        }
    }
    return c;
}

void ServiceLocator::store(std::type_index type, Entry entry)
{
    // Registering a type again replaces its entry and takes a new number: after A, B, A the
    // numbers are B 1 and A 2, so reset releases A first.
    entry.order = m_nextOrder++;
    m_entries.insert_or_assign(type, std::move(entry));
}

std::shared_ptr<void> ServiceLocator::resolve(std::type_index type, const char *name)
{
    auto it = m_entries.find(type);
    if (it == m_entries.end())
        throw NotRegisteredError(std::string("no registration for ") + name);
    Entry &entry = it->second;
    switch (entry.lifetime) {
    case Lifetime::Factory:
        return entry.make();
    case Lifetime::LazySingleton:
    case Lifetime::Singleton:
        // A Singleton arrives with its instance, so it is built here only when the stored one is
        // null.
        if (!entry.instance) {
            auto made = entry.make();
            // The maker may have asked the locator for other objects: look the entry up again.
            auto again = m_entries.find(type);
            // The registration went away while the maker ran: the caller still gets the object,
            // but the locator keeps no reference to it.
            if (again == m_entries.end())
                return made;
            again->second.instance = made;
            return made;
        }
        return entry.instance;
    }
    return {};
}

void ServiceLocator::resetInstance(std::type_index type)
{
    auto it = m_entries.find(type);
    // Factories, plain singletons and unknown types are left as they are.
    if (it != m_entries.end() && it->second.lifetime == Lifetime::LazySingleton)
        it->second.instance.reset();
}

} // namespace tamsel
