/*
 * Builds the shared store that files tribe records by their id, and answers a reader's questions
 * about the tribe it follows, with empty values in place of an absent record or field.
 */
#include "shared/tribes/tribe_store.h"

namespace tamsel {

std::shared_ptr<TribeStore> makeTribeStore()
{
    return std::make_shared<TribeStore>([](const SingleTribeData &tribe) { return tribe.id.value_or(QString()); });
}

void HeldTribe::put(SingleTribeData record)
{
    if (!m_held.key())
        return;
    // The store's key is read from the record's own id, so an answer with a missing or different
    // id must take the followed key before it goes in.
    record.id = *m_held.key();
    m_held.put(std::move(record));
}

const TribeAllowedActions &HeldTribe::rights() const
{
    // Static, because the method returns a reference that must stay valid after the call when
    // there is no record to point into.
    static const TribeAllowedActions none;
    const SingleTribeData *tribe = record();
    return tribe && tribe->allowedActions ? *tribe->allowedActions : none;
}

QString HeldTribe::leaderId() const
{
    const SingleTribeData *tribe = record();
    return tribe ? tribe->tribeChef.value_or(QString()) : QString();
}

const QList<TribeMember> &HeldTribe::members() const
{
    static const QList<TribeMember> none;
    const SingleTribeData *tribe = record();
    return tribe && tribe->members ? *tribe->members : none;
}

} // namespace tamsel
