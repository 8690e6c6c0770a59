#include "core/models/paged_list_model.h"

namespace tamsel {

PagedListModelBase::PagedListModelBase(QObject *parent) : QAbstractListModel(parent) {}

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

QVariant PagedListModelBase::value(int row, const QByteArray &roleName) const
{
    const int role = roleNames().key(roleName, -1);
    if (role < 0 || row < 0 || row >= rowCount())
        return {};
    return data(index(row), role);
}

} // namespace tamsel
