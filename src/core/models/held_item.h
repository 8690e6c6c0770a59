#pragma once

#include "core/models/keyed_item_store.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tamsel {

// One reader's hold on one item of an area's KeyedItemStore (the tribe a room shows, the
// session the player plays): the item it follows, read from the store while the store has it,
// and a call whenever that item changes there, whoever changed it. A copy of the item that
// the reader brings (an answer, the row it was started from) goes into the store, so every
// reader of the item sees it; the reader keeps no copy of its own.
template <class Item, class Key = QString>
class HeldItem final : private KeyedItemStore<Item, Key>::Listener {
public:
    using Store = KeyedItemStore<Item, Key>;

    HeldItem(std::shared_ptr<Store> store, std::function<void()> changed)
        : m_store(std::move(store))
        , m_changed(std::move(changed))
    {
        m_store->addListener(this);
    }
    ~HeldItem()
    {
        clear();
        m_store->removeListener(this);
    }
    HeldItem(const HeldItem &) = delete;
    HeldItem &operator=(const HeldItem &) = delete;

    // Follows this item from now on; the one followed before is let go. An item the store has
    // not got yet is read once someone puts it.
    void follow(const Key &key)
    {
        if (m_key == key)
            return;
        clear();
        m_key = key;
        m_holds = m_store->retain(key);
    }
    // Follows nothing.
    void clear()
    {
        if (m_key && m_holds)
            m_store->release(*m_key);
        m_key.reset();
        m_holds = false;
    }
    const std::optional<Key> &key() const { return m_key; }
    // The followed item, or null while the store has none.
    const Item *get() const { return m_key ? m_store->find(*m_key) : nullptr; }
    // A copy of the followed item (its key is the followed one): into the store, and every
    // reader of the item is told, this one too.
    void put(Item item)
    {
        if (!m_key)
            return;
        if (m_holds) {
            m_store->put(std::move(item));
            return;
        }
        const bool known = m_store->contains(*m_key);
        m_store->hold(std::move(item));
        m_holds = true;
        // An item new to the store tells nobody by itself: the readers waiting for it are told.
        if (!known)
            m_store->update(*m_key, [](Item &) {});
    }
    // Changes the followed item in place, and every reader is told; false without one.
    bool change(const std::function<void(Item &)> &edit) { return m_key && m_store->update(*m_key, edit); }
    Store &store() const { return *m_store; }

private:
    void storedItemChanged(const Key &key) override
    {
        if (!m_key || key != *m_key)
            return;
        if (!m_holds)
            m_holds = m_store->retain(key); // the item it waited for
        if (m_changed)
            m_changed();
    }
    void storedItemRemoved(const Key &key) override
    {
        if (!m_key || key != *m_key)
            return;
        m_holds = false; // the store forgets it now
        if (m_changed)
            m_changed();
    }

    std::shared_ptr<Store> m_store;
    std::function<void()> m_changed;
    std::optional<Key> m_key;
    bool m_holds = false; // counted among the item's holders
};

} // namespace tamsel
