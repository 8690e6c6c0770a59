#pragma once

#include "core/models/held_item.h"
#include "core/models/keyed_item_store.h"
#include "shared/tribes/single_tribe_data.h"

#include <QString>

#include <functional>
#include <memory>

namespace tamsel {

// Each tribe's record (GET /tribes/{id}: its details, members, who is online and the user's
// rights in it) held once, by id, for everything that shows a tribe: the room, its own-tribe
// sheet and the directory's details. A newer record that any of them loads (an opening, a
// reload after a member came or went, the sheet's own reading) replaces the one copy, and each
// of them repaints.
using TribeStore = KeyedItemStore<SingleTribeData, QString>;

std::shared_ptr<TribeStore> makeTribeStore();

// One reader's hold on one tribe of the store (a HeldItem): the tribe it follows, its record
// while the store has one, and a call whenever that record changes, whoever put it. A record
// that comes for the tribe (the reader's own answer) goes into the store, so every reader of the
// tribe is told.
class HeldTribe final {
public:
    HeldTribe(std::shared_ptr<TribeStore> store, std::function<void()> changed)
        : m_held(std::move(store), std::move(changed))
    {
    }

    // Follows this tribe from now on; the tribe followed before is let go.
    void follow(const QString &id) { m_held.follow(id); }
    // Follows no tribe.
    void clear() { m_held.clear(); }
    QString id() const { return m_held.key().value_or(QString()); }
    // The followed tribe's record, or null while the store has none.
    const SingleTribeData *record() const { return m_held.get(); }
    // The answer about the followed tribe: its record for everyone who shows the tribe (the
    // record is the followed tribe's, whatever id the answer wrote).
    void put(SingleTribeData record);
    // Changes the followed tribe's record in place, and every reader is told; false without one.
    bool change(const std::function<void(SingleTribeData &)> &edit) { return m_held.change(edit); }

    // ---- what the room's parts read of the record (nothing without one) ----
    // The user's rights in the tribe, all false when the record has none.
    const TribeAllowedActions &rights() const;
    // The leader's user id ("" when unknown).
    QString leaderId() const;
    bool isLeader(const QString &userId) const { return !userId.isEmpty() && leaderId() == userId; }
    const QList<TribeMember> &members() const;

private:
    HeldItem<SingleTribeData, QString> m_held;
};

} // namespace tamsel
