#pragma once

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
// - One listener at a time may keep a row number beside each item (`keepRows`): the list that
//   shows most of the area's items (a room's messages) then needs no index of its own, and
//   finding an item's row costs the one look-up the store makes anyway. A row is -1 until the
//   keeper sets it, and every row goes back to -1 when the keeper stops.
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
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : it->item;
    }
    bool contains(const Key &key) const { return m_index.contains(key); }
    int size() const { return int(m_index.size()); }
    // How many hold the item (0 when unknown).
    int holders(const Key &key) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? 0 : it->holders;
    }

    // Puts this copy of the item: a known item is replaced and its listeners told.
    void put(Item item) { store(std::move(item), 0); }
    // Puts the item and counts one more holder of it. Gives the stored item, which stays where
    // it is until the store forgets it (null only when a listener told of the change removed it).
    const Item *hold(Item item) { return store(std::move(item), 1); }
    // Holds each item of a run as `hold` would, `keys` being their keys in order; gives the
    // stored item of each. The new items stay where the run has them: the run's buffer becomes
    // a block of the store, so a batch of new items (a busy chat's messages) costs no move
    // per item, and the block goes once the store has forgotten all of them. A known item is
    // replaced and its listeners told, as `hold` does.
    QList<const Item *> holdRun(QList<Item> run, const QList<Key> &keys)
    {
        Q_ASSERT(run.size() == keys.size());
        QList<const Item *> held(run.size(), nullptr);
        if (run.isEmpty())
            return held;
        auto block = std::make_unique<Run>();
        block->items = std::move(run);
        Item *const items = block->items.data(); // the run's own copy: it is not resized from here on
        Run *const owner = block.get();
        QList<qsizetype> known;
        for (qsizetype i = 0; i < owner->items.size(); ++i) {
            Entry &entry = m_index[keys.at(i)];
            if (entry.item) {
                known.append(i);
                continue;
            }
            entry = Entry{items + i, 1, -1, owner};
            held[i] = items + i;
            ++owner->live;
        }
        if (owner->live > 0) {
            owner->at = m_runs.size();
            m_runs.push_back(std::move(block));
        }
        // The known keys last, since their listeners are told: each copy replaces the stored
        // item, and what the old copy held is let go at once.
        for (const qsizetype i : known) {
            held[i] = store(std::move(items[i]), 1);
            items[i] = Item{};
        }
        return held;
    }
    // One more holder of an item already here; false when it is unknown.
    bool retain(const Key &key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        ++it->holders;
        return true;
    }
    // One holder fewer; the item is forgotten when none is left (no listener is told: nothing
    // shows it).
    void release(const Key &key)
    {
        const auto it = m_index.find(key);
        if (it != m_index.end() && --it->holders <= 0) {
            const Entry entry = *it;
            m_index.erase(it);
            forget(entry);
        }
    }

    // Changes the item in place and tells the listeners; false when it is unknown. The change
    // keeps the item's key.
    bool update(const Key &key, const std::function<void(Item &)> &change)
    {
        const auto it = m_index.constFind(key);
        if (it == m_index.cend())
            return false;
        Item *const item = it->item;
        change(*item);
        Q_ASSERT(m_keyOf(*item) == key);
        notifyChanged(key);
        return true;
    }

    // Takes the item away for good and tells the listeners; false when it is unknown.
    bool remove(const Key &key)
    {
        if (!m_index.contains(key))
            return false;
        // The lists drop their rows while the item can still be read, then it goes.
        const QList<Listener *> listeners = m_listeners;
        for (Listener *listener : listeners)
            if (m_listeners.contains(listener))
                listener->storedItemRemoved(key);
        if (const auto it = m_index.constFind(key); it != m_index.cend()) {
            const Entry entry = *it;
            m_index.erase(it);
            forget(entry);
        }
        return true;
    }

    void addListener(Listener *listener)
    {
        if (!m_listeners.contains(listener))
            m_listeners.append(listener);
    }
    void removeListener(Listener *listener) { m_listeners.removeAll(listener); }

    // ---- rows kept for one listener ----
    // Makes `keeper` the one whose rows the store keeps; false when another keeps them.
    bool keepRows(const Listener *keeper)
    {
        if (m_rowKeeper && m_rowKeeper != keeper)
            return false;
        m_rowKeeper = keeper;
        return true;
    }
    // The keeper no longer keeps rows here: every row is -1 again, and another may keep them.
    void stopKeepingRows(const Listener *keeper)
    {
        if (m_rowKeeper != keeper)
            return;
        m_rowKeeper = nullptr;
        for (Entry &entry : m_index)
            entry.row = -1;
    }
    // The keeper's row of the item (-1 when it is unknown or has no row).
    int row(const Key &key) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? -1 : it->row;
    }
    // Sets the keeper's row of a known item (-1: none); false when it is unknown.
    bool setRow(const Key &key, int row)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        it->row = row;
        return true;
    }

private:
    // Items live in slots that never move: a growing store never moves the items it holds (an
    // item may be large, a post with its author and category), a found item stays where it
    // is, and a store of many items costs one allocation per block, not per item. A single
    // item goes into a block of kBlock slots, whose forgotten slots are emptied and given to
    // the next single item; a run given at once is kept as its own block, where it came, and
    // goes with the last of its items the store forgets.
    struct Run {
        QList<Item> items;  // never resized: its items stay where they are
        qsizetype live = 0; // its items the store holds
        size_t at = 0;      // its place in m_runs
    };
    struct Entry {
        Item *item = nullptr;
        int holders = 0;
        int row = -1;       // the row keeper's
        Run *run = nullptr; // the run it came in, if it did
    };
    static constexpr int kBlock = 64;

    Item *takeSlot()
    {
        if (!m_free.empty()) {
            Item *slot = m_free.back();
            m_free.pop_back();
            return slot;
        }
        if (m_blocks.empty() || m_used == kBlock) {
            m_blocks.push_back(std::make_unique<Item[]>(kBlock));
            m_used = 0;
        }
        return &m_blocks.back()[m_used++];
    }
    void forget(const Entry &entry)
    {
        if (Run *const run = entry.run) {
            if (--run->live > 0) {
                *entry.item = Item{}; // lets go of what the item held now
                return;
            }
            const size_t at = run->at;
            if (at + 1 != m_runs.size()) {
                m_runs[at] = std::move(m_runs.back()); // the emptied run goes here
                m_runs[at]->at = at;
            }
            m_runs.pop_back();
            return;
        }
        *entry.item = Item{}; // lets go of what the item held now
        m_free.push_back(entry.item);
    }

    // One look-up, and a new item is moved straight into its slot.
    const Item *store(Item &&item, int holders)
    {
        const Key key = m_keyOf(item);
        Entry &entry = m_index[key];
        if (!entry.item) {
            Item *const slot = takeSlot();
            *slot = std::move(item);
            entry = Entry{slot, holders, -1, nullptr};
            return slot; // nothing shows it yet
        }
        // The index may move its entries while listeners are told: done with `entry` first.
        *entry.item = std::move(item);
        entry.holders += holders;
        notifyChanged(key);
        return find(key);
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
    QHash<Key, Entry> m_index;
    std::vector<std::unique_ptr<Item[]>> m_blocks;
    int m_used = 0; // slots handed out of the last block
    std::vector<std::unique_ptr<Run>> m_runs; // runs kept where they came
    std::vector<Item *> m_free;
    QList<Listener *> m_listeners;
    const Listener *m_rowKeeper = nullptr;
};

} // namespace tamsel
