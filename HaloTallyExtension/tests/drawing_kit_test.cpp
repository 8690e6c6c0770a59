/*
 * Checks the drawing helpers the widgets share: reading colours from hex text, the path with
 * rounded top corners, and the two-line title and value. The tests look at computed colours, paths
 * and line rectangles and do not paint anything.
 */
#include "color_hex.h"
#include "title_and_value.h"
#include "top_rounded_rectangle.h"

#include <gtest/gtest.h>

using namespace halo_tally;

TEST(ColorFromHex, ReadsSixDigitsWithOrWithoutHashAndNeverFails)
{
    const struct {
        const char *text;
        QRgb rgb;
    } cases[] = {
        {"#1AC5CF", 0x1AC5CF}, {"1AC5CF", 0x1AC5CF}, {"#1ac5cf", 0x1AC5CF}, {"#141416", 0x141416},
        {"#FFFFFF", 0xFFFFFF}, {"", 0x000000},       {"#", 0x000000},       {"zz1234", 0x000000},
        {"#GG0000", 0x000000}, {"#80FF0000", 0xFF0000}, // eight digits: the last six, no alpha
        {"#12", 0x000012},     {"#1AC5CFxyz", 0x1AC5CF},
    };
    for (const auto &c : cases) {
        const QColor color = colorFromHex(QString::fromUtf8(c.text));
        // The mask removes the alpha byte, which is checked separately on the next line.
        EXPECT_EQ(color.rgb() & 0xFFFFFF, c.rgb) << c.text;
        EXPECT_EQ(color.alpha(), 255) << c.text;
        // QColor's comparison includes the colour model, so this fails for a colour with the same
        // look held as HSV, for example.
        EXPECT_EQ(color, color.toRgb()) << c.text; // held as plain RGB
    }
}

TEST(TopRoundedRectangle, RoundsOnlyTheTopCornersAndIgnoresTheOrigin)
{
    // The rectangle lies away from the origin on purpose: the path must keep its size, 200 by 80,
    // but start at 0, 0.
    const QRectF rect(100, 50, 200, 80);
    const QPainterPath rounded = TopRoundedRectangle(20).path(rect);
    EXPECT_EQ(rounded.boundingRect(), QRectF(0, 0, 200, 80));
    // The corner's arc has its centre at (20, 20) and radius 20. The point (2, 2) is about 25.5
    // away from it and so outside; (198, 2) is the same case on the right.
    EXPECT_FALSE(rounded.contains(QPointF(2, 2)));
    EXPECT_FALSE(rounded.contains(QPointF(198, 2)));
    EXPECT_TRUE(rounded.contains(QPointF(20, 1)));
    EXPECT_TRUE(rounded.contains(QPointF(1, 20)));
    EXPECT_TRUE(rounded.contains(QPointF(0.5, 79.5))) << "bottom corners stay square";
    EXPECT_TRUE(rounded.contains(QPointF(199.5, 79.5)));
    EXPECT_EQ(rounded.fillRule(), Qt::WindingFill);

    // A radius of 0 must give a plain rectangle, so points half a unit from the top corners are
    // inside.
    const QPainterPath plain = TopRoundedRectangle(0).path(rect);
    EXPECT_EQ(plain.boundingRect(), QRectF(0, 0, 200, 80));
    EXPECT_TRUE(plain.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(plain.contains(QPointF(199.5, 0.5)));
}

TEST(TitleAndVAlue, OrdersTheLinesAndFallsBackToSixteenAndEighteenPointsRegular)
{
    // The four nullopt arguments leave weights and sizes unset, so the fallbacks are what is
    // tested.
    const TitleAndVAlue plain(QStringLiteral("Days"), QStringLiteral("12"), QStringLiteral("#FFFFFF"), std::nullopt,
                              std::nullopt, std::nullopt, std::nullopt, false);
    ASSERT_EQ(plain.lines().size(), 2u);
    EXPECT_EQ(plain.lines()[0].text, "Days");
    EXPECT_EQ(plain.lines()[0].font.pixelSize(), 16);
    EXPECT_EQ(plain.lines()[0].font.weight(), QFont::Normal);
    EXPECT_EQ(plain.lines()[1].text, "12");
    EXPECT_EQ(plain.lines()[1].font.pixelSize(), 18);
    EXPECT_EQ(plain.lines()[1].font.weight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(plain.lines()[1].rect.top(), plain.lines()[0].rect.bottom()) << "spacing 0";

    // The last argument puts the value above the title. Font and size must move with their text:
    // "-3" keeps 24 points bold although it is now the first line.
    const TitleAndVAlue reversed(QStringLiteral("Days"), QStringLiteral("-3"), QStringLiteral("#159EA6"), QFont::Normal,
                                 QFont::Bold, 22.0, 24.0, true);
    EXPECT_EQ(reversed.lines()[0].text, "-3");
    EXPECT_EQ(reversed.lines()[0].font.pixelSize(), 24);
    EXPECT_EQ(reversed.lines()[0].font.weight(), QFont::Bold);
    EXPECT_EQ(reversed.lines()[1].text, "Days");
    EXPECT_EQ(reversed.color(), QColor(0x15, 0x9E, 0xA6));
    // Both lines centred on one axis.
    EXPECT_NEAR(reversed.lines()[0].rect.center().x(), reversed.lines()[1].rect.center().x(), 0.01);
    // The height is the sum of both lines, so no gap is added in the reversed order either.
    EXPECT_DOUBLE_EQ(reversed.size().height(), reversed.lines()[0].rect.height() + reversed.lines()[1].rect.height());
}
