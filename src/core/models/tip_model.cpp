#include "core/models/tip_model.h"

namespace tamsel {

TipModel TipModel::fromDatabase(const QVariantMap &row)
{
    TipModel tip;
    tip.id = row.value(QStringLiteral("tip_id")).toInt();
    const QVariant description = row.value(QStringLiteral("description"));
    if (description.isValid() && !description.isNull())
        tip.description = description.toString();
    return tip;
}

} // namespace tamsel
