/*
 * Supplies a fixed number of sample members as plain maps that QML can read. Each read of members
 * builds the list anew from TribeMember::dummy, and the property is constant, so views get no
 * change signal.
 */
#include "features/tribes/presentation/war/war_sample_members.h"

#include "shared/tribes/single_tribe_data.h"

#include <QVariantMap>

namespace tamsel {

namespace {
constexpr int kWarSampleMembers = 10;
}

WarSampleMembers::WarSampleMembers(QObject *parent)
    : QObject(parent)
{
}

QVariantList WarSampleMembers::members() const
{
    QVariantList list;
    list.reserve(kWarSampleMembers);
    for (int i = 0; i < kWarSampleMembers; ++i) {
        const TribeMember member = TribeMember::dummy(QString::number(i));
        // A sample may lack its user or any single field; empty defaults keep all four keys in
        // every map.
        const TribeUser user = member.user.value_or(TribeUser{});
        list.append(QVariantMap{{QStringLiteral("id"), member.id.value_or(QString())},
                                {QStringLiteral("name"), user.firstName.value_or(QString())},
                                {QStringLiteral("fullName"), user.userName.value_or(QString())},
                                {QStringLiteral("photo"), member.memberImage.value_or(QString())}});
    }
    return list;
}

} // namespace tamsel
