// The war walk-through's choices: the members sent to war and a duel's tasks done.
#include "features/tribes/presentation/war/war_choices.h"

#include <QAbstractItemModelTester>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

QVariantMap member(const char *id)
{
    return {{QStringLiteral("id"), QString::fromLatin1(id)}, {QStringLiteral("name"), QStringLiteral("m") + QString::fromLatin1(id)}};
}

bool chosenAt(const WarChoices &choices, int row)
{
    return choices.data(choices.index(row), WarChoices::ChosenRole).toBool();
}

} // namespace

TEST(WarChoices, ATapFlipsOneItemAndTwoTapsLeaveTheSetEmpty)
{
    WarChoices members;
    QAbstractItemModelTester tester(&members);
    members.setItems({member("0"), member("1"), member("2")});
    members.flip(1);
    EXPECT_EQ(members.chosen(), QStringList{"1"});
    EXPECT_TRUE(chosenAt(members, 1));
    EXPECT_FALSE(chosenAt(members, 0));
    members.flip(1);
    EXPECT_TRUE(members.chosen().isEmpty());
    members.flip(7); // no such row
    EXPECT_TRUE(members.chosen().isEmpty());

    // Tasks are named by their row: two of the same text are ticked apart.
    WarChoices tasks;
    tasks.setItems({QStringLiteral("Read"), QStringLiteral("Read")});
    tasks.flip(0);
    EXPECT_TRUE(chosenAt(tasks, 0));
    EXPECT_FALSE(chosenAt(tasks, 1));
    // New items start with nothing chosen.
    tasks.setItems({QStringLiteral("Walk")});
    EXPECT_TRUE(tasks.chosen().isEmpty());
}
