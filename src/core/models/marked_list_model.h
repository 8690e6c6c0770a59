#pragma once

#include "core/models/paged_list_model.h"

namespace tamsel {

// A list whose items carry marks the member sets from other pages (liked, read): a mark
// repaints the one row, and a read item may sink to the end of the list.
template <class Item, class Key = int>
class MarkedListModel : public PagedListModel<Item, Key> {
public:
    using PagedListModel<Item, Key>::PagedListModel;

    // Sets the mark `field` of the listed item; false when it is not listed. An item that
    // carries the mark as asked already keeps its row as it is.
    bool setMark(const Key &key, bool Item::*field, bool on)
    {
        const Item *item = this->find(key);
        if (!item)
            return false;
        if ((*item).*field == on)
            return true;
        return this->update(key, [field, on](Item &changed) { changed.*field = on; });
    }

    // Moves the listed item to the end (read items sink below unread ones); false when it is
    // not listed.
    bool moveToEnd(const Key &key)
    {
        const int row = this->indexOf(key);
        return row >= 0 && this->move(row, this->count() - 1);
    }
};

} // namespace tamsel
