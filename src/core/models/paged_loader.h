#pragma once

#include "core/models/paged_list_model.h"

#include <QList>

#include <utility>

namespace tamsel {

namespace paging {
// How far a list is pulled down past its start to refresh it.
inline constexpr qreal kRefreshPull = 64;

// Whether a list view that reports its scroll position and its largest one stands at its
// end (within half a point), or is too short to scroll at all: a first page that does not
// fill the view must not wait for a scroll that cannot happen.
inline bool isAtEnd(qreal position, qreal maxExtent)
{
    return maxExtent <= 0 || position >= maxExtent - 0.5;
}

// Whether a list let go at this position (negative: above its start) was pulled to refresh.
inline bool isPulledToRefresh(qreal position)
{
    return position <= -kRefreshPull;
}
} // namespace paging

// The paging of one list: the page to ask for (from 1), whether a page is on its way (the
// list's `loading`), whether the last page has come, and a generation so that a page asked
// for before a refresh never lands in the refreshed list. The holder owns it beside its list
// and does the asking:
//
//     const auto ticket = m_loader.start();
//     if (!ticket)
//         co_return; // a page is on its way, or the last one has come
//     const auto result = co_await m_repository->getNotifications(ticket.page());
//     if (!m_loader.owns(ticket))
//         co_return; // the list was refreshed meanwhile
//     ...
//     m_loader.take(ticket, std::move(*response.data).itemsOrEmpty(), response.data->hasMore());
//
// A failed page leaves the page number and the listed items as they are: the next start()
// asks for the same page again.
template <class Item, class Key = QString> class PagedLoader {
public:
    using List = PagedListModel<Item, Key>;

    // The right to load one page. While it lives and its list was not refreshed, the list
    // reads as loading; an empty ticket (false) says that nothing is to be loaded.
    class Ticket {
    public:
        Ticket(Ticket &&other) noexcept
            : m_loader(std::exchange(other.m_loader, nullptr)), m_generation(other.m_generation), m_page(other.m_page)
        {
        }
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;
        Ticket &operator=(Ticket &&) = delete;
        ~Ticket()
        {
            if (m_loader && m_generation == m_loader->m_generation)
                m_loader->m_list->setLoading(false);
        }

        explicit operator bool() const { return m_loader != nullptr; }
        // The page to ask for.
        int page() const { return m_page; }

    private:
        friend class PagedLoader;
        Ticket() = default;
        Ticket(PagedLoader *loader, quint64 generation, int page) : m_loader(loader), m_generation(generation), m_page(page)
        {
        }

        PagedLoader *m_loader = nullptr;
        quint64 m_generation = 0;
        int m_page = 0;
    };

    // The list belongs to the holder, which also owns this loader and outlives its tickets
    // (each of its coroutines keeps it alive).
    explicit PagedLoader(List *list) : m_list(list) {}
    PagedLoader(const PagedLoader &) = delete;
    PagedLoader &operator=(const PagedLoader &) = delete;

    int page() const { return m_page; }
    bool isEnd() const { return m_end; }
    bool isLoading() const { return m_list->loading(); }

    // The ticket for the next page; empty while a page is on its way or after the last one.
    [[nodiscard]] Ticket start()
    {
        if (m_end || m_list->loading())
            return Ticket();
        m_list->setLoading(true);
        return Ticket(this, m_generation, m_page);
    }

    // Whether the page of this ticket still belongs to the list (no refresh since).
    bool owns(const Ticket &ticket) const { return ticket && ticket.m_generation == m_generation; }

    // The page of this ticket came: its items are appended, and the next start() asks for
    // the following page, or for none after the last. Nothing for a ticket the list no longer
    // owns.
    // Items handed over (std::move) are moved into the list rather than copied.
    void take(const Ticket &ticket, QList<Item> items, bool hasMore)
    {
        if (!owns(ticket))
            return;
        m_list->appendPage(std::move(items), hasMore);
        if (hasMore)
            ++m_page;
        else
            m_end = true;
    }

    // Starts over (a refresh, or a list page opened again): page 1, not at the end, the list
    // emptied through resetItems and not loading; a page still on its way is dropped when it
    // comes.
    void reset()
    {
        ++m_generation;
        m_page = 1;
        m_end = false;
        m_list->resetItems({}, true);
        m_list->setLoading(false);
    }

private:
    List *m_list;
    int m_page = 1;
    bool m_end = false;
    quint64 m_generation = 0;
};

} // namespace tamsel
