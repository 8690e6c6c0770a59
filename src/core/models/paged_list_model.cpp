/*
 * Holds the paging state a view binds to and decides when the next page is asked for. The view
 * reports its position through viewedAt, which records whether it stands at the end. It then
 * passes the same canFetchMore gate as Qt's own requests before the pager is called.
 */
#include "core/models/paged_list_model.h"

#include "core/models/paged_loader.h"

namespace tamsel {

PagedListModelBase::PagedListModelBase(QObject *parent) : QAbstractListModel(parent)
{
    // A list that starts over stands nowhere until its view says where.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_atEnd = false; });
}

void PagedListModelBase::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void PagedListModelBase::setHasMore(bool hasMore)
{
    if (m_hasMore == hasMore)
        return;
    m_hasMore = hasMore;
    emit hasMoreChanged();
}

void PagedListModelBase::setStatus(LoadStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void PagedListModelBase::fail(const QString &message)
{
    // Signals even when already Failed: setStatus would return early, and a second failure's new
    // text would not be announced.
    m_errorMessage = message;
    m_status = LoadStatus::Failed;
    emit statusChanged();
}

bool PagedListModelBase::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_pager && m_atEnd && m_pager->canFetchMore();
}

void PagedListModelBase::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_pager->fetchMore();
}

void PagedListModelBase::viewedAt(qreal position, qreal maxExtent)
{
    // Stored first because fetchMore reads it: with maxExtent 500, position 499.5 counts as the
    // end, 499 does not.
    m_atEnd = paging::isAtEnd(position, maxExtent);
    fetchMore({});
}

QVariant PagedListModelBase::value(int row, const QByteArray &roleName) const
{
    const int role = roleNames().key(roleName, -1);
    if (role < 0 || row < 0 || row >= rowCount())
        return {};
    return data(index(row), role);
}

void PagedListModelBase::repaintRoles(const QList<QByteArray> &names)
{
    if (rowCount() == 0)
        return;
    const QHash<int, QByteArray> all = roleNames();
    QList<int> roles;
    for (const QByteArray &name : names) {
        if (const int role = all.key(name, -1); role >= 0)
            roles.append(role);
    }
    // Qt takes an empty role list to mean that every role changed, so unknown names alone must
    // emit nothing.
    if (!roles.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

} // namespace tamsel
