#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/run_detached.h"
#include "core/models/paged_loader.h"
#include "core/network/network_exceptions.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tamsel {

// What the request for one page gave: its items and whether more pages follow, or the text
// of its failure (nothing is listed then).
template <class Item> struct FetchedPage {
    QList<Item> items;
    bool hasMore = false;
    std::optional<QString> error;

    static FetchedPage failed(QString message) { return FetchedPage{{}, false, std::move(message)}; }
};

// The page an answer of the usual shape gives (`success`, `message`, and `data` with its
// items and whether more follow): a failed call fails with the text of its failure, and a
// refusal (success false, or no data) with the server's message.
// A result handed over (std::move) gives its items up rather than sharing them, so that the
// list moves them in rather than copying each.
template <class Item, class Response>
FetchedPage<Item> fetchedPageOf(NetworkResult<Response> &&result)
{
    if (result.isFailure())
        return FetchedPage<Item>::failed(NetworkExceptions::getErrorMessage(result.error()));
    Response &answer = result.data();
    if (!answer.success || !answer.data)
        return FetchedPage<Item>::failed(answer.message);
    const bool hasMore = answer.data->hasMore();
    return FetchedPage<Item>{std::move(*answer.data).itemsOrEmpty(), hasMore, {}};
}
template <class Item, class Response>
FetchedPage<Item> fetchedPageOf(const NetworkResult<Response> &result)
{
    return fetchedPageOf<Item>(NetworkResult<Response>(result));
}

// The paging of one list, built from the function that asks for a page: the holder owns it
// beside its list and says only how a page is asked for (and what its own events are).
// Everything else is here: one page on its way at a time, the page to ask for next, the end,
// the list's status and the text of its failure, a refresh that drops a page asked for before
// it, and the next page whenever the list's view stands at its end (the list's fetchMore).
//
//     m_feed(m_model, [this] { return begin(); }, [this](int page) { return fetchPage(page); })
//
// The fetch function is the holder's coroutine; `keep` is its begin(), which keeps the holder,
// and so this feed and its list, alive while a page is on its way. A page that the list no
// longer owns (a reload came between) is dropped without a word.
template <class Item, class Key = QString> class PagedFeed final : public PagedListModelBase::Pager {
public:
    using List = PagedListModel<Item, Key>;
    using Fetch = std::function<QCoro::Task<FetchedPage<Item>>(int page)>;
    using Keep = std::function<Cubit::Operation()>;

    PagedFeed(List *list, Keep keep, Fetch fetch, const char *name)
        : m_list(list), m_loader(list), m_keep(std::move(keep)), m_fetch(std::move(fetch)), m_name(name)
    {
        m_list->setPager(this);
    }
    ~PagedFeed() override { m_list->setPager(nullptr); }
    PagedFeed(const PagedFeed &) = delete;
    PagedFeed &operator=(const PagedFeed &) = delete;

    // Called after each page has landed in the list (the holder's success event, a copy it
    // keeps of the list).
    void onLanded(std::function<void()> landed) { m_landed = std::move(landed); }
    // Called with the items of a page that the list is about to take, before they reach it:
    // the holder may keep some out of the list (the first page's podium).
    void onArriving(std::function<void(int page, QList<Item> &items)> arriving) { m_arriving = std::move(arriving); }
    // Whether the next page may be asked for when the view stands at the list's end, in place
    // of "the list shows a row" (a holder that keeps the first rows out of the list, or holds
    // the rest back for a while). Never asked while a page is on its way or after the last.
    void moreWhen(std::function<bool()> allowed) { m_moreWhen = std::move(allowed); }

    List *list() const { return m_list; }
    int page() const { return m_loader.page(); }
    bool isEnd() const { return m_loader.isEnd(); }
    LoadStatus status() const { return m_list->status(); }

    // The page is shown: its first page, unless the list holds one or failed (a failed list
    // waits for reload()).
    void open()
    {
        if (m_list->count() == 0 && m_list->status() != LoadStatus::Failed)
            runDetached(load(), m_name);
    }
    // Starts over from the first page (a page opened again, a refresh, another language or
    // order); a page still on its way is dropped when it comes.
    void reload() { runDetached(restart(), m_name); }
    // The same, for a holder's own coroutine or a test: the list is emptied now, and the
    // task loads the first page.
    QCoro::Task<void> restart()
    {
        m_loader.reset();
        return load();
    }
    // Empties the list without asking for anything (the next open() starts over).
    void clear()
    {
        m_loader.reset();
        m_list->setStatus(LoadStatus::Idle);
    }
    // Starts over with these items as the first and last page, without asking for any (the
    // copy the device keeps, shown offline); a page still on its way is dropped when it comes.
    void showOnly(const QList<Item> &items)
    {
        m_loader.reset();
        const auto ticket = m_loader.start();
        m_loader.take(ticket, items, false);
        m_list->setStatus(LoadStatus::Loaded);
        if (m_landed)
            m_landed();
    }

    // The next page (or the first); nothing while one is on its way or after the last.
    QCoro::Task<void> load()
    {
        const auto op = m_keep();
        const auto ticket = m_loader.start();
        if (!ticket)
            co_return; // a page is on its way, or the last one has come
        m_list->setStatus(LoadStatus::Loading);
        QCoro::Task<FetchedPage<Item>> request = m_fetch(ticket.page());
        FetchedPage<Item> fetched = co_await std::move(request);
        if (!m_loader.owns(ticket))
            co_return; // refreshed meanwhile
        if (fetched.error) {
            m_list->fail(*fetched.error);
            co_return;
        }
        if (m_arriving)
            m_arriving(ticket.page(), fetched.items);
        m_loader.take(ticket, std::move(fetched.items), fetched.hasMore);
        m_list->setStatus(LoadStatus::Loaded);
        if (m_landed)
            m_landed();
    }

    // ---- PagedListModelBase::Pager ----
    bool canFetchMore() const override
    {
        return !m_loader.isEnd() && !m_loader.isLoading() && (m_moreWhen ? m_moreWhen() : m_list->count() > 0);
    }
    void fetchMore() override { runDetached(load(), m_name); }

private:
    List *m_list;
    PagedLoader<Item, Key> m_loader;
    Keep m_keep;
    Fetch m_fetch;
    std::function<void()> m_landed;
    std::function<void(int, QList<Item> &)> m_arriving;
    std::function<bool()> m_moreWhen;
    const char *m_name;
};

} // namespace tamsel
