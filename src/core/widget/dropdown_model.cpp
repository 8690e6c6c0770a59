/*
 * Converts choices to the maps a view reads and finds a value's position in such a list.
 */
#include "core/widget/dropdown_model.h"

#include <QVariantMap>

namespace tamsel {

QVariantMap DropdownModel::toMap() const
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

QVariantList DropdownModel::toList(const QList<DropdownModel> &choices)
{
    QVariantList list;
    list.reserve(choices.size());
    for (const DropdownModel &choice : choices)
        list.append(choice.toMap());
    return list;
}

int DropdownModel::indexOf(const QVariantList &choices, const QVariant &value)
{
    // Returns before the search, so a choice whose own value is null is never found.
    if (!value.isValid() || value.isNull())
        return -1;
    for (int i = 0; i < choices.size(); ++i) {
        // With duplicate values the first position wins.
        if (choices.at(i).toMap().value(QStringLiteral("value")) == value)
            return i;
    }
    return -1;
}

} // namespace tamsel
