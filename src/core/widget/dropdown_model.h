#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tamsel {

// One choice of a CustomDropdown: the text shown and the value the choice yields. The view
// takes a list of them as {label, value} maps (toList).
struct DropdownModel {
    QString label;
    QVariant value;

    bool operator==(const DropdownModel &) const = default;

    QVariantMap toMap() const;
    static QVariantList toList(const QList<DropdownModel> &choices);
    // The position of the choice whose value is `value` in a list of {label, value} maps;
    // -1 when none is (or the value is none).
    static int indexOf(const QVariantList &choices, const QVariant &value);
};

} // namespace tamsel
