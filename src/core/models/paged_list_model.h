#pragma once

#include "core/bloc/load_status.h"
#include "core/models/keyed_item_store.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace tamsel {

// What a view reads of a paged list: its rows (roles named by the item type's table), whether
// a page is on its way, whether the server has more pages, and where the load of its latest
// page stands with the text of its failure. The typed list below holds the items; this untyped
// base is what holders expose to QML.
//
// A list that pages itself has a Pager (a PagedFeed, which asks for its pages): the view says
// where it stands (viewedAt), and while it stands at its end Qt's own canFetchMore/fetchMore
// offer and ask for the next page. Only a view at its end makes a further page wanted, so a
// view that builds every row at once (a Repeater of tabs) does not load the whole list.
class PagedListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    // What asks for the pages of a list.
    class Pager {
    public:
        virtual ~Pager() = default;
        // Whether a further page can be asked for now (none on its way, more to come and the
        // first one listed; a further page that failed is asked for again).
        virtual bool canFetchMore() const = 0;
        virtual void fetchMore() = 0;
    };

    explicit PagedListModelBase(QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    bool hasMore() const { return m_hasMore; }
    void setHasMore(bool hasMore);
    int count() const { return rowCount(); }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    void setStatus(LoadStatus status);
    // The latest page failed with this text.
    void fail(const QString &message);

    void setPager(Pager *pager) { m_pager = pager; }

    // ---- QAbstractItemModel ----
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Where the view stands and the largest position it can take: at its end (or too short to
    // scroll), the next page when there is one to ask for.
    Q_INVOKABLE void viewedAt(qreal position, qreal maxExtent);

    // The value of one role of one row by the role's name (invalid when either is unknown).
    Q_INVOKABLE QVariant value(int row, const QByteArray &roleName) const;

    // What these roles read beside the items changed (who the user is, say): every row
    // repaints them, in one change; the items and the other roles stay.
    void repaintRoles(const QList<QByteArray> &roleNames);

signals:
    void loadingChanged();
    void hasMoreChanged();
    void countChanged();
    void statusChanged();

private:
    bool m_loading = false;
    bool m_hasMore = true;
    bool m_atEnd = false;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    Pager *m_pager = nullptr;
};

// One role of an item type: its name in QML and how to read it from an item.
template <class Item> struct ListRole {
    QByteArray name;
    std::function<QVariant(const Item &)> read;
};

// A list of items that arrive in pages and change one at a time (live updates), each known by
// a key. Every change tells the view exactly which rows moved or changed: a change of one item
// never resets the list. The item type supplies its key and its role table:
//
//   PagedListModel<PostModel> posts([](const PostModel &p) { return p.id; },
//                                   {{"postId", [](const PostModel &p) { return p.id; }},
//                                    {"body", [](const PostModel &p) { return p.body; }}});
//
// Keys are unique: an item whose key is already listed replaces the listed one in place.
//
// A list of items that other lists show too (a post in the feed and on the member's page) is
// built over the area's KeyedItemStore instead of a key function: its rows then hold keys and
// read the items from the store, so that there is one copy of each item. Everything above
// holds, and with it:
// - an item that a page, insertOrReplace or insertRun brings is put in the store: a newer copy
//   of a known item replaces it there, and every list over the store that shows it repaints
//   that row (dataChanged; never a reset, never the other rows);
// - update changes the item in the store, and so in every list (the change keeps its key);
// - removeByKey, a reset or the list's end only drop this list's rows (the store forgets an
//   item no list shows any more); the store's remove drops the item's row from every list;
// - items() is a copy of the listed items taken at the call, for reading; at(), find() and
//   the rows read the store.
// A list without a store holds its items itself, as described above.
template <class Item, class Key = QString>
class PagedListModel : public PagedListModelBase, private KeyedItemStore<Item, Key>::Listener {
public:
    using KeyOf = std::function<Key(const Item &)>;
    using Roles = QList<ListRole<Item>>;
    using Store = KeyedItemStore<Item, Key>;

    PagedListModel(KeyOf keyOf, Roles roles, QObject *parent = nullptr)
        : PagedListModelBase(parent), m_keyOf(std::move(keyOf)), m_roles(std::move(roles))
    {
    }
    // A list whose items are held in `store`, shared with the other lists of the area.
    PagedListModel(std::shared_ptr<Store> store, Roles roles, QObject *parent = nullptr)
        : PagedListModelBase(parent)
        , m_keyOf([s = store.get()](const Item &item) { return s->keyOf(item); })
        , m_roles(std::move(roles))
        , m_store(std::move(store))
    {
        m_store->addListener(this);
        // The first list over the store keeps its rows there (a room's list of messages, the
        // area's main feed): one index for the items and their rows.
        m_rowsInStore = m_store->keepRows(this);
    }
    ~PagedListModel() override
    {
        if (!m_store)
            return;
        m_store->removeListener(this);
        // A store that no one else shares goes with this list: nothing to let go one by one.
        if (m_store.use_count() == 1)
            return;
        if (m_rowsInStore)
            m_store->stopKeepingRows(this);
        for (const Key &key : std::as_const(m_keys))
            m_store->release(key);
    }
    PagedListModel(const PagedListModel &) = delete;
    PagedListModel &operator=(const PagedListModel &) = delete;

    // The store the rows read, or null when the list holds its items itself.
    Store *store() const { return m_store.get(); }

    // ---- QAbstractListModel ----
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int r = role - kFirstRole;
        if (!index.isValid() || index.row() >= size() || r < 0 || r >= m_roles.size())
            return {};
        return m_roles.at(r).read(itemAt(index.row()));
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < m_roles.size(); ++i)
            names.insert(kFirstRole + i, m_roles.at(i).name);
        return names;
    }

    // ---- reading ----
    const QList<Item> &items() const
    {
        if (!m_store)
            return m_items;
        m_snapshot.clear();
        m_snapshot.reserve(m_keys.size());
        for (const Key &key : m_keys)
            m_snapshot.append(*m_store->find(key));
        return m_snapshot;
    }
    // The listed keys in their order (with a store).
    const QList<Key> &keys() const { return m_keys; }
    const Item &at(int row) const { return itemAt(row); }
    int indexOf(const Key &key) const
    {
        const int row = listedRow(key);
        if (row < 0 || row < m_staleFrom)
            return row;
        refreshRows();
        return listedRow(key);
    }
    bool contains(const Key &key) const { return listedRow(key) >= 0; }
    const Item *find(const Key &key) const
    {
        const int row = indexOf(key);
        return row < 0 ? nullptr : &itemAt(row);
    }

    // ---- changing ----
    // Adds a page at the end. Items already listed (a page that shifted while the list was
    // read) replace their rows in place; the others are appended in their order. A page
    // handed over (std::move) is moved in rather than copied.
    void appendPage(QList<Item> page, bool hasMore)
    {
        if (m_store) {
            appendStoredPage(std::move(page));
            setHasMore(hasMore);
            return;
        }
        // The usual page lists nothing listed already and each item once: it is moved in
        // whole (the list's first page becomes the list) or appended after one growth, with
        // no copy of an item and no second array of them.
        QHash<Key, int> freshRows;
        freshRows.reserve(page.size());
        bool plain = true;
        for (const Item &item : std::as_const(page)) {
            const Key key = m_keyOf(item);
            if (indexOf(key) >= 0 || freshRows.contains(key)) {
                plain = false;
                break;
            }
            freshRows.insert(key, int(freshRows.size()));
        }
        if (plain) {
            if (!page.isEmpty()) {
                const int first = int(m_items.size());
                beginInsertRows({}, first, first + int(page.size()) - 1);
                if (m_items.isEmpty()) {
                    m_items = std::move(page);
                    m_rows = std::move(freshRows);
                } else {
                    m_items.append(std::move(page));
                    m_rows.reserve(m_rows.size() + freshRows.size());
                    for (auto it = freshRows.cbegin(); it != freshRows.cend(); ++it)
                        m_rows.insert(it.key(), first + it.value());
                }
                endInsertRows();
                emit countChanged();
            }
            setHasMore(hasMore);
            return;
        }
        QList<Item> fresh;
        freshRows.clear();
        fresh.reserve(page.size());
        for (Item &item : page) {
            const Key key = m_keyOf(item);
            const int row = indexOf(key);
            if (row >= 0) {
                replaceRow(row, item);
            } else if (const auto it = freshRows.constFind(key); it != freshRows.constEnd()) {
                fresh[*it] = std::move(item); // listed twice in one page: the later one wins
            } else {
                freshRows.insert(key, int(fresh.size()));
                fresh.append(std::move(item));
            }
        }
        if (!fresh.isEmpty()) {
            const int first = int(m_items.size());
            beginInsertRows({}, first, first + int(fresh.size()) - 1);
            for (Item &item : fresh) {
                m_rows.insert(m_keyOf(item), int(m_items.size()));
                m_items.append(std::move(item));
            }
            endInsertRows();
            emit countChanged();
        }
        setHasMore(hasMore);
    }

    // Starts over with these items (a refresh): the one change that resets the view.
    void resetItems(const QList<Item> &items, bool hasMore)
    {
        if (m_store) {
            resetStoredItems(items);
            setHasMore(hasMore);
            return;
        }
        beginResetModel();
        m_items.clear();
        m_rows.clear();
        m_staleFrom = kNoneStale;
        for (const Item &item : items) {
            const Key key = m_keyOf(item);
            const auto it = m_rows.constFind(key);
            if (it != m_rows.constEnd()) {
                m_items[*it] = item;
                continue;
            }
            m_rows.insert(key, int(m_items.size()));
            m_items.append(item);
        }
        endResetModel();
        emit countChanged();
        setHasMore(hasMore);
    }
    void clear() { resetItems({}, true); }

    // With a store: starts over with items the store holds already (another list over it shows
    // them), in this order. Nothing is put, so no other list repaints; a key the store does
    // not know is left out.
    void resetKeys(const QList<Key> &keys, bool hasMore)
    {
        Q_ASSERT(m_store);
        QList<Key> listed;
        QHash<Key, int> rows;
        listed.reserve(keys.size());
        for (const Key &key : keys) {
            if (rows.contains(key) || !m_store->retain(key))
                continue;
            rows.insert(key, int(listed.size()));
            listed.append(key);
        }
        relistKeys(std::move(listed), std::move(rows));
        setHasMore(hasMore);
    }

    // Replaces the item with the same key in place, or inserts it at `row` (the end when
    // `row` is out of range). Gives the item's row.
    int insertOrReplace(const Item &item, int row = -1)
    {
        const Key key = m_keyOf(item);
        const int existing = indexOf(key);
        if (existing >= 0) {
            replaceRow(existing, item);
            return existing;
        }
        if (row < 0 || row > size())
            row = size();
        const Item *held = m_store ? m_store->hold(item) : nullptr;
        beginInsertRows({}, row, row);
        if (m_store) {
            m_keys.insert(row, key);
            m_stored.insert(row, held);
        } else
            m_items.insert(row, item);
        setListedRow(key, row);
        reindexFrom(row);
        endInsertRows();
        emit countChanged();
        return row;
    }

    // Inserts items that are not listed (keys unlisted and distinct, which the caller has
    // checked) as one block of rows from `row` (the end when out of range), in their order:
    // one insertion for the view, the rows after it renumbered when next looked up.
    void insertRun(int row, QList<Item> run)
    {
        if (run.isEmpty())
            return;
        if (m_store) {
            QList<Key> keys;
            keys.reserve(run.size());
            for (const Item &item : run)
                keys.append(m_keyOf(item));
            QList<const Item *> held = m_store->holdRun(std::move(run), keys);
            insertKeys(row, std::move(keys), std::move(held));
            return;
        }
        if (row < 0 || row > m_items.size())
            row = int(m_items.size());
        const int last = row + int(run.size()) - 1;
        beginInsertRows({}, row, last);
        m_rows.reserve(m_rows.size() + run.size());
        for (qsizetype i = 0; i < run.size(); ++i) {
            Q_ASSERT(!m_rows.contains(m_keyOf(run.at(i))));
            m_rows.insert(m_keyOf(run.at(i)), row + int(i));
        }
        if (row == m_items.size()) {
            m_items.append(std::move(run));
        } else {
            m_items.insert(row, run.size(), Item{});
            std::move(run.begin(), run.end(), m_items.begin() + row);
            reindexFrom(row);
        }
        endInsertRows();
        emit countChanged();
    }

    // Changes the listed item with this key in place; false when it is not listed. A change
    // may give the item another key (a sent chat message that now carries the server's id):
    // the item is then found by its new key only. Keys stay unique: another row that already
    // carries the new key (the server's copy of the same item, arrived first) goes, and the
    // changed row keeps its place.
    bool update(const Key &key, const std::function<void(Item &)> &change)
    {
        refreshRows(); // the rows' keys right before one of them changes
        int row = indexOf(key);
        if (row < 0)
            return false;
        if (m_store)
            return m_store->update(key, change); // every list showing it repaints its row
        change(m_items[row]);
        const Key now = m_keyOf(m_items.at(row));
        if (now != key) {
            m_rows.remove(key);
            if (const int other = indexOf(now); other >= 0) {
                beginRemoveRows({}, other, other);
                m_items.removeAt(other);
                if (other < row)
                    --row;
                m_rows.insert(now, row);
                reindexFrom(std::min(other, row));
                endRemoveRows();
                emit countChanged();
            } else {
                m_rows.insert(now, row);
            }
        }
        const QModelIndex at = index(row);
        emit dataChanged(at, at);
        return true;
    }

    bool removeByKey(const Key &key)
    {
        const int row = indexOf(key);
        if (row < 0)
            return false;
        dropRow(row, key);
        if (m_store)
            m_store->release(key);
        return true;
    }

    // Moves one row so that it ends up at row `to`; false when either row is out of range.
    bool move(int from, int to)
    {
        if (from < 0 || to < 0 || from >= size() || to >= size())
            return false;
        if (from == to)
            return true;
        // Qt counts the destination before the move: one past `to` when moving down.
        if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
            return false;
        if (m_store) {
            m_keys.move(from, to);
            m_stored.move(from, to);
        } else
            m_items.move(from, to);
        reindexFrom(std::min(from, to), std::max(from, to) + 1);
        endMoveRows();
        return true;
    }

private:
    static constexpr int kFirstRole = Qt::UserRole + 1;
    static constexpr int kNoneStale = std::numeric_limits<int>::max();

    int size() const { return int(m_store ? m_keys.size() : m_items.size()); }
    const Item &itemAt(int row) const { return m_store ? *m_stored.at(row) : m_items.at(row); }
    Key keyAt(int row) const { return m_store ? m_keys.at(row) : m_keyOf(m_items.at(row)); }

    void replaceRow(int row, const Item &item)
    {
        if (m_store) {
            m_store->put(item); // repaints this row and every other list's
            return;
        }
        m_items[row] = item;
        const QModelIndex at = index(row);
        emit dataChanged(at, at);
    }
    void dropRow(int row, const Key &key)
    {
        beginRemoveRows({}, row, row);
        unlistRow(key);
        if (m_store) {
            m_keys.removeAt(row);
            m_stored.removeAt(row);
        } else
            m_items.removeAt(row);
        reindexFrom(row);
        endRemoveRows();
        emit countChanged();
    }

    // ---- with a store ----
    void appendStoredPage(QList<Item> page)
    {
        QList<Key> fresh;
        QList<const Item *> held;
        QHash<Key, int> freshRows;
        fresh.reserve(page.size());
        held.reserve(page.size());
        for (Item &item : page) {
            const Key key = m_keyOf(item);
            if (indexOf(key) >= 0 || freshRows.contains(key)) {
                m_store->put(std::move(item)); // a newer copy: the later one wins
                continue;
            }
            freshRows.insert(key, int(fresh.size()));
            fresh.append(key);
            held.append(m_store->hold(std::move(item)));
        }
        insertKeys(size(), std::move(fresh), std::move(held));
    }
    void resetStoredItems(const QList<Item> &items)
    {
        // The new items are held before the old ones are let go, so that an item in both
        // stays in the store.
        QList<Key> keys;
        QHash<Key, int> rows;
        keys.reserve(items.size());
        for (const Item &item : items) {
            const Key key = m_keyOf(item);
            if (rows.contains(key)) {
                m_store->put(item);
                continue;
            }
            rows.insert(key, int(keys.size()));
            keys.append(key);
            m_store->hold(item);
        }
        relistKeys(std::move(keys), std::move(rows));
    }
    // Lists these keys (each held once more already) in place of the listed ones: a reset.
    void relistKeys(QList<Key> keys, QHash<Key, int> rows)
    {
        beginResetModel();
        const QList<Key> old = std::exchange(m_keys, std::move(keys));
        m_stored.clear();
        m_stored.reserve(m_keys.size());
        for (const Key &key : std::as_const(m_keys))
            m_stored.append(m_store->find(key));
        if (m_rowsInStore) {
            for (const Key &key : old)
                m_store->setRow(key, -1);
            for (qsizetype row = 0; row < m_keys.size(); ++row)
                m_store->setRow(m_keys.at(row), int(row));
        } else {
            m_rows = std::move(rows);
        }
        m_staleFrom = kNoneStale;
        endResetModel();
        for (const Key &key : old)
            m_store->release(key);
        emit countChanged();
    }
    // Lists keys that are held in the store and not listed yet as rows from `row`; `stored`
    // holds the store's item of each key.
    void insertKeys(int row, QList<Key> keys, QList<const Item *> stored)
    {
        Q_ASSERT(keys.size() == stored.size());
        if (keys.isEmpty())
            return;
        if (row < 0 || row > size())
            row = size();
        beginInsertRows({}, row, row + int(keys.size()) - 1);
        for (qsizetype i = 0; i < keys.size(); ++i)
            setListedRow(keys.at(i), row + int(i));
        if (row == size()) {
            m_keys.append(std::move(keys));
            m_stored.append(std::move(stored));
        } else {
            for (qsizetype i = 0; i < keys.size(); ++i)
                m_keys.insert(row + i, keys.at(i));
            m_stored.insert(row, stored.size(), nullptr);
            std::copy(stored.cbegin(), stored.cend(), m_stored.begin() + row);
            reindexFrom(row);
        }
        endInsertRows();
        emit countChanged();
    }
    void storedItemChanged(const Key &key) override
    {
        if (const int row = indexOf(key); row >= 0) {
            const QModelIndex at = index(row);
            emit dataChanged(at, at);
        }
    }
    void storedItemRemoved(const Key &key) override
    {
        if (const int row = indexOf(key); row >= 0)
            dropRow(row, key); // the store has let it go already
    }
    // Rows from `first` on may have moved: their keys' rows are brought up to date when one
    // of them is next looked up, so that a run of inserts near the end (a chat's late
    // messages) renumbers the rows after them once, not once per insert. `end` is accepted
    // for callers that know where the moves stop.
    void reindexFrom(int first, [[maybe_unused]] int end = -1) { m_staleFrom = std::min(m_staleFrom, first); }
    // Every row's key found at a row below m_staleFrom is right; the others are renumbered.
    void refreshRows() const
    {
        for (int row = m_staleFrom; row < size(); ++row)
            setListedRow(keyAt(row), row);
        m_staleFrom = kNoneStale;
    }
    // A listed key's row as last numbered (-1 when not listed): kept in the store when this
    // list keeps its rows there, else in m_rows.
    int listedRow(const Key &key) const
    {
        if (m_rowsInStore)
            return m_store->row(key);
        const auto it = m_rows.constFind(key);
        return it == m_rows.constEnd() ? -1 : *it;
    }
    void setListedRow(const Key &key, int row) const
    {
        if (m_rowsInStore)
            m_store->setRow(key, row);
        else
            m_rows.insert(key, row);
    }
    void unlistRow(const Key &key)
    {
        if (m_rowsInStore)
            m_store->setRow(key, -1);
        else
            m_rows.remove(key);
    }
    KeyOf m_keyOf;
    Roles m_roles;
    QList<Item> m_items; // without a store
    std::shared_ptr<Store> m_store;
    QList<Key> m_keys; // with a store
    // The store's item of each row, beside its key: a listed key is held, and the store leaves
    // a held item where it is, so the pointer stays good while the row lists it.
    QList<const Item *> m_stored;
    mutable QList<Item> m_snapshot;
    mutable QHash<Key, int> m_rows; // unless kept in the store
    bool m_rowsInStore = false;
    mutable int m_staleFrom = kNoneStale;
};

} // namespace tamsel
