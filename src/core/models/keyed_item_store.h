#pragma once

#include <QHashFunctions>
#include <QList>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace tamsel {

// The one copy of each item of an area (a post, a promise) that several lists show: the
// lists hold keys and read the item here, so a change made through any of them, or a newer
// copy that any of them loads, shows in every row that shows the item.
//
// The contract:
// - An item is held once, under the key `keyOf` gives it; a change keeps its key.
// - `put` with a known key replaces the item (the newer copy wins) and tells every listener
//   that the key changed; `update` changes the item in place and tells them the same.
// - `remove` takes the item away for good (a deleted post): every listener is told, and a list
//   drops its row. A list that merely stops showing an item (an unsaved post leaving the saved
//   list) releases it instead; the item stays for the other lists.
// - Holders count: `hold` puts the item and counts one more holder, `release` counts one fewer,
//   and an item that no one holds any more is forgotten. A list holds each key it lists and
//   releases it when the row goes (and all of them when the list goes), so the store keeps
//   what is shown and nothing else.
// - Listeners are told after the store has changed, synchronously, in the order they came; a
//   listener removes itself before it goes. The store is shared (std::shared_ptr) by whoever
//   shows its items and lives as long as the last of them.
//
// Only the main thread uses a store.
template <class Item, class Key = QString> class KeyedItemStore {
public:
    using KeyOf = std::function<Key(const Item &)>;

    // Told about one key at a time.
    class Listener {
    public:
        // The item under this key is another one now (replaced or changed in place).
        virtual void storedItemChanged(const Key &key) = 0;
        // The item under this key goes for good (still readable while told).
        virtual void storedItemRemoved(const Key &key) = 0;

    protected:
        ~Listener() = default;
    };

    explicit KeyedItemStore(KeyOf keyOf) : m_keyOf(std::move(keyOf)) {}
    KeyedItemStore(const KeyedItemStore &) = delete;
    KeyedItemStore &operator=(const KeyedItemStore &) = delete;

    Key keyOf(const Item &item) const { return m_keyOf(item); }
    const Item *find(const Key &key) const
    {
        const auto it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : &it->second.item;
    }
    bool contains(const Key &key) const { return m_entries.contains(key); }
    int size() const { return int(m_entries.size()); }
    // How many hold the item (0 when unknown).
    int holders(const Key &key) const
    {
        const auto it = m_entries.find(key);
        return it == m_entries.end() ? 0 : it->second.holders;
    }

    // Puts this copy of the item: a known item is replaced and its listeners told.
    void put(Item item) { store(std::move(item), 0); }
    // Puts the item and counts one more holder of it. Gives the stored item, which stays where
    // it is until the store forgets it (null only when a listener told of the change removed it).
    const Item *hold(Item item) { return store(std::move(item), 1); }
    // One more holder of an item already here; false when it is unknown.
    bool retain(const Key &key)
    {
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return false;
        ++it->second.holders;
        return true;
    }
    // One holder fewer; the item is forgotten when none is left (no listener is told: nothing
    // shows it).
    void release(const Key &key)
    {
        const auto it = m_entries.find(key);
        if (it != m_entries.end() && --it->second.holders <= 0)
            m_entries.erase(it);
    }

    // Changes the item in place and tells the listeners; false when it is unknown. The change
    // keeps the item's key.
    bool update(const Key &key, const std::function<void(Item &)> &change)
    {
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return false;
        change(it->second.item);
        Q_ASSERT(m_keyOf(it->second.item) == key);
        notifyChanged(key);
        return true;
    }

    // Takes the item away for good and tells the listeners; false when it is unknown.
    bool remove(const Key &key)
    {
        if (!m_entries.contains(key))
            return false;
        // The lists drop their rows while the item can still be read, then it goes.
        const QList<Listener *> listeners = m_listeners;
        for (Listener *listener : listeners)
            if (m_listeners.contains(listener))
                listener->storedItemRemoved(key);
        m_entries.erase(key);
        return true;
    }

    void addListener(Listener *listener)
    {
        if (!m_listeners.contains(listener))
            m_listeners.append(listener);
    }
    void removeListener(Listener *listener) { m_listeners.removeAll(listener); }

private:
    struct Entry {
        Item item;
        int holders = 0;
    };
    // Not noexcept on purpose: the map then keeps each node's hash beside it, so a look-up
    // walking a bucket compares hashes rather than hashing every key it passes (a text's hash
    // is far from free).
    struct KeyHash {
        std::size_t operator()(const Key &key) const { return qHash(key); }
    };

    // One look-up, and a new item is moved straight into its node.
    const Item *store(Item &&item, int holders)
    {
        Key key = m_keyOf(item);
        const auto [it, added] = m_entries.try_emplace(std::move(key), std::move(item), holders);
        if (added)
            return &it->second.item; // nothing shows it yet
        it->second.item = std::move(item); // try_emplace left it untouched
        it->second.holders += holders;
        const Key changed = it->first; // a listener may drop the entry while told
        notifyChanged(changed);
        return find(changed);
    }
    void notifyChanged(const Key &key)
    {
        // A listener may come or go while told (a list dropped by another's repaint).
        const QList<Listener *> listeners = m_listeners;
        for (Listener *listener : listeners)
            if (m_listeners.contains(listener))
                listener->storedItemChanged(key);
    }

    KeyOf m_keyOf;
    // Each item in a node of its own: a growing store never moves the items it holds (an item
    // may be large, a post with its author and category), and a found item stays where it is.
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    QList<Listener *> m_listeners;
};

} // namespace tamsel
