/*
 * Keeps a flat list of items and a set of the keys of those chosen. Views read both through the
 * model's roles; flip changes the set and announces the affected rows, while new items reset the
 * model and empty the set.
 */
#include "features/tribes/presentation/war/war_choices.h"

#include <QVariantMap>

namespace tamsel {

WarChoices::WarChoices(QObject *parent)
    : QAbstractListModel(parent)
{
}

void WarChoices::setItems(const QVariantList &items)
{
    beginResetModel();
    m_items = items;
    const bool hadChosen = !m_chosen.isEmpty();
    // Old keys must go with the old items: a key made from a row number would otherwise mark
    // whatever item now stands in that row.
    m_chosen.clear();
    endResetModel();
    emit itemsChanged();
    if (hadChosen)
        emit chosenChanged();
}

// A map with id 7 gets the key "7"; a text in row 2, or a map there without an id, gets "2". The
// row must be in range, which callers check first.
QString WarChoices::keyOf(int row) const
{
    const QVariant &item = m_items.at(row);
    if (item.typeId() == QMetaType::QVariantMap) {
        if (const QVariant id = item.toMap().value(QStringLiteral("id")); id.isValid())
            return id.toString();
    }
    return QString::number(row);
}

bool WarChoices::isChosen(int row) const
{
    return row >= 0 && row < m_items.size() && m_chosen.contains(keyOf(row));
}

void WarChoices::flip(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    const QString key = keyOf(row);
    // QSet::remove returns true only if the key was present, so a failed removal means the item
    // was not chosen and is added.
    if (!m_chosen.remove(key))
        m_chosen.insert(key);
    // Items that share a name flip together.
    for (int r = 0; r < m_items.size(); ++r) {
        if (keyOf(r) == key)
            emit dataChanged(index(r), index(r), {ChosenRole});
    }
    emit chosenChanged();
}

int WarChoices::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant WarChoices::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    switch (role) {
    case ItemRole:
        return m_items.at(index.row());
    case ChosenRole:
        return isChosen(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> WarChoices::roleNames() const
{
    return {{ItemRole, QByteArrayLiteral("item")}, {ChosenRole, QByteArrayLiteral("chosen")}};
}

} // namespace tamsel
