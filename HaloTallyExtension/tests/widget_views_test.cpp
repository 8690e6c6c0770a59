// Each widget drawn from an entry the way the host shows it, checked at the positions its
// layout computes.

#include "circular_progress_counter_view.h"
#include "color_hex.h"
#include "daily_info_view.h"
#include "halo_tally_bundle.h"
#include "halo_tally_entry_view.h"
#include "progress_counter_entry_view.h"
#include "provider.h"
#include "system_font.h"
#include "test_support.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

using namespace halo_tally;
using namespace halo_tally::test;

namespace {

// These constants are set before main() creates the application object, so they may only call
// functions that work without one; anything that measures text belongs inside a test.
const QSizeF medium = familySize(WidgetFamily::Medium);
const QColor teal = colorFromHex(QStringLiteral("#1AC5CF"));
const QColor grey = colorFromHex(QStringLiteral("#BDD3D5"));
const QColor progressTeal = colorFromHex(QStringLiteral("#159EA6"));
const QColor darkBackground = colorFromHex(QStringLiteral("#141416"));

// Goes through the bundle's configuration, so the picture has the widget's background as well as
// its view. The scale has to be testScale, because pixelAt() and whitePixels() multiply widget
// points by it.
QImage render(const QString &kind, const SimpleEntry &entry, WidgetFamily family = WidgetFamily::Medium,
              Qt::LayoutDirection direction = Qt::LeftToRight)
{
    const WidgetConfiguration *widget = HaloTallyBundle::widget(kind);
    EXPECT_NE(widget, nullptr) << kind.toStdString();
    return renderWidget(*widget, entry, family, testScale, direction);
}

// Fifteen columns 15 points wide with 1 point between them. The entry is always a light one; the
// tests use this layout for dark pictures too, so dot positions must not depend on the theme.
HaloTallyEntryView dotView(qint64 counter)
{
    return HaloTallyEntryView(entryWith(counter), std::vector<GridColumn>(15, GridColumn{15, 1}));
}

// A point on the progress arc's centre line, `degrees` clockwise from the top.
QPointF onArc(const QRectF &ring, double degrees)
{
    // The y axis points down, so the minus sign puts 0 degrees at the top, and growing angles run
    // clockwise: 90 degrees gives (47.5, 0), the right side. The radius lies 2.5 points inside the
    // edge of the 100-point ring.
    const double a = qDegreesToRadians(degrees);
    return ring.center() + QPointF(47.5 * std::sin(a), -47.5 * std::cos(a));
}

} // namespace

TEST(DayDotWidget, FillsThePassedDaysOfTheCurrentBlock)
{
    // Below 270 the blocks have 90 dots and start empty again at each multiple of 90: 179 fills
    // 179 - 90 = 89. From 270 on there is one block of 95 that stays full once reached: 364 fills
    // 94, while 365 and 400 both fill 95. A negative counter fills none.
    const struct {
        qint64 counter;
        int dots;
        int filled;
    } cases[] = {
        {0, 90, 0},   {1, 90, 1},    {89, 90, 89},  {90, 90, 0},   {179, 90, 89},  {180, 90, 0},  {269, 90, 89},
        {270, 95, 0}, {364, 95, 94}, {365, 95, 95}, {400, 95, 95}, {-5, 90, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        for (bool dark : {false, true}) {
            const QImage image = render(QStringLiteral("HaloTally"), entryWith(c.counter, dark));
            const HaloTallyEntryView::Layout layout = dotView(c.counter).layout(medium);
            // Has to stop the test on a mismatch, as the last loop below indexes the dots up to
            // c.dots.
            ASSERT_EQ(int(layout.dots.size()), c.dots);
            int filled = 0;
            for (size_t i = 0; i < layout.dots.size(); ++i) {
                const HaloTallyEntryView::Dot &dot = layout.dots[i];
                // The position comes from the layout and the colour from the picture, so this
                // fails if the drawing and the layout disagree.
                const QColor pixel = pixelAt(image, dot.rect.center());
                EXPECT_TRUE(near(pixel, dot.filled ? teal : grey))
                    << "dot " << i << " is " << describe(pixel) << (dark ? " (dark)" : " (light)");
                filled += dot.filled;
                // Between two dots of a row the widget's background shows.
                if (i % 15 != 14 && i + 1 < layout.dots.size()) {
                    // The last dot of a row, such as index 14 or 29, is left out because the next
                    // dot starts a new row, and the very last dot has no next one.
                    const QPointF gap((dot.rect.right() + layout.dots[i + 1].rect.left()) / 2, dot.rect.center().y());
                    EXPECT_TRUE(near(pixelAt(image, gap), dark ? darkBackground : QColor(Qt::white))) << "gap " << i;
                }
            }
            // The number alone would accept filled dots anywhere; the loop after it pins them to
            // the front.
            EXPECT_EQ(filled, c.filled);
            for (int i = 0; i < c.dots; ++i)
                EXPECT_EQ(layout.dots[i].filled, i < c.filled) << "filled dots come first, dot " << i;
        }
    }
}

TEST(DayDotWidget, GridIsFifteenColumnsCentredBelowTheBand)
{
    // 300 falls in the 95-dot block, which is what makes the dot at index 90 below exist.
    const HaloTallyEntryView::Layout layout = dotView(300).layout(medium);
    EXPECT_DOUBLE_EQ(layout.band.height(), 0.46 * medium.height());
    // Fifteen columns of 15 points and fourteen gaps of 1 point: 239.
    EXPECT_DOUBLE_EQ(layout.grid.width(), 15 * 15 + 14);
    EXPECT_NEAR(layout.grid.center().x(), medium.width() / 2, 0.01);
    // The grid is centred in a box that starts where the band ends, at 46% of the height, and is
    // 55% high, so its middle lies at 73.5% of the height.
    EXPECT_NEAR(layout.grid.center().y(), (0.46 + 0.55 / 2) * medium.height(), 0.01);
    EXPECT_EQ(layout.dots[15].rect.left(), layout.dots[0].rect.left()) << "row of 15";
    EXPECT_DOUBLE_EQ(layout.dots[15].rect.top() - layout.dots[0].rect.top(), 12) << "8-point dots, 4 between rows";
    EXPECT_DOUBLE_EQ(layout.dots[1].rect.left() - layout.dots[0].rect.left(), 16);
    // Index 90 is 90 / 15 = 6 rows below the first, and rows are 12 points apart, so 72 points.
    EXPECT_DOUBLE_EQ(layout.dots[90].rect.top() - layout.dots[0].rect.top(), 6 * 12) << "95th block: a 7th row";

    const QImage image = render(QStringLiteral("HaloTally"), entryWith(12));
    EXPECT_TRUE(near(pixelAt(image, QPointF(medium.width() / 2, 2)), teal)) << "band across the top";
    EXPECT_TRUE(near(pixelAt(image, QPointF(1, 1)), Qt::white)) << "outside the rounded corner";
    EXPECT_TRUE(near(pixelAt(image, QPointF(medium.width() - 1, 1)), Qt::white));
    EXPECT_TRUE(near(pixelAt(image, QPointF(1, layout.band.bottom() - 1)), teal)) << "square bottom corner";
    EXPECT_LT(layout.logo.center().x(), layout.count.center().x()) << "logo leading, count trailing";
    EXPECT_NEAR(layout.count.right(), medium.width() - 35, 0.01);
    EXPECT_NEAR(layout.logoFrame.left(), 35, 0.01);

    // The same 35-point margins are measured from the opposite edges, and the dots of a row run
    // from right to left.
    const HaloTallyEntryView::Layout rtl = dotView(12).layout(medium, Qt::RightToLeft);
    EXPECT_NEAR(rtl.logoFrame.right(), medium.width() - 35, 0.01) << "logo at the right edge";
    EXPECT_NEAR(rtl.count.left(), 35, 0.01);
    EXPECT_GT(rtl.dots[0].rect.left(), rtl.dots[1].rect.left()) << "first day at the right";
}

TEST(DayDotWidget, PlaceholderShowsOneFilledDot)
{
    // The path leads to no file, so the placeholder has to come without reading a store.
    const SimpleEntry placeholder = Provider(QStringLiteral("/nonexistent/widget_store.json")).placeholder();
    const QImage image = render(QStringLiteral("HaloTally"), placeholder);
    const HaloTallyEntryView::Layout layout = dotView(1).layout(medium);
    EXPECT_TRUE(near(pixelAt(image, layout.dots[0].rect.center()), teal));
    EXPECT_TRUE(near(pixelAt(image, layout.dots[1].rect.center()), grey));
    EXPECT_TRUE(near(pixelAt(image, QPointF(2, medium.height() - 2)), Qt::white)) << "light background";
}

TEST(CircularProgressWidget, RingFillsClockwiseFromTheTopTowardItsGoal)
{
    // The goal is the next multiple of 90 above the counter, so reaching one makes the ring drop:
    // 89 of 90 is almost full, 90 of 180 is half. At 360 the goal stops growing and the ring stays
    // full.
    const struct {
        qint64 counter;
        int goal;
        double progress;
    } cases[] = {
        {-3, 90, 0},       {0, 90, 0},          {1, 90, 1.0 / 90},    {45, 90, 0.5},    {89, 90, 89.0 / 90},
        {90, 180, 0.5},    {179, 180, 179.0 / 180}, {180, 270, 2.0 / 3}, {270, 360, 0.75}, {360, 360, 1},
        {500, 360, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        const CircularProgressCounterView::Layout layout = CircularProgressCounterView(entryWith(c.counter)).layout(medium);
        EXPECT_EQ(layout.progress.goal, c.goal);
        // bounded() holds the value between 0 and 1: -3 gives 0, and 500 / 360, about 1.39, gives
        // 1.
        EXPECT_NEAR(layout.progress.bounded(), c.progress, 1e-9);
        EXPECT_EQ(layout.ring.size(), QSizeF(100, 100));
        const QImage image = render(QStringLiteral("CircularProgressCounter"), entryWith(c.counter));
        const double end = c.progress * 360;
        // The sample lies 8 degrees before the end, which must still be on the arc. One day ends
        // at 4 degrees, so 8 less would fall before the top; that case relies on the midway sample
        // at 2 degrees.
        if (end > 10) {
            EXPECT_TRUE(near(pixelAt(image, onArc(layout.ring, end - 8)), progressTeal, 24)) << "arc before its end";
        }
        if (end > 0) {
            EXPECT_TRUE(near(pixelAt(image, onArc(layout.ring, end / 2)), progressTeal, 24)) << "arc midway";
        }
        // Near a full circle the sample would wrap onto the arc's start: 89 days end at 356
        // degrees, and 8 more is 4 degrees past the top.
        if (end < 350) {
            const QColor after = pixelAt(image, onArc(layout.ring, end + 8));
            EXPECT_FALSE(near(after, progressTeal, 24)) << "track after the arc's end: " << describe(after);
            // A half-white track takes on some of the colour beneath it, so its lightness is
            // bounded instead of matching one colour.
            EXPECT_GT(after.lightness(), 150) << "half-white track: " << describe(after);
        }
        if (end == 0) {
            // With no progress even the starting point has to stay clear; a zero-length stroke
            // with round caps could still leave a dot there.
            EXPECT_FALSE(near(pixelAt(image, onArc(layout.ring, 0)), progressTeal, 24)) << "no arc at all";
        }
        // The white disc and the count in the middle.
        EXPECT_TRUE(near(pixelAt(image, layout.ring.center() + QPointF(0, -38)), Qt::white)) << "disc";
    }
}

TEST(CircularProgressWidget, PlaceholderShowsAShortArcAtTheTop)
{
    const CircularProgressCounterView::Layout layout = CircularProgressCounterView(entryWith(1)).layout(medium);
    const QImage image = render(QStringLiteral("CircularProgressCounter"), entryWith(1));
    // One day of 90 is an arc of 4 degrees, so 2 degrees is its middle. The samples at 20 degrees
    // on either side show that it neither runs on nor reaches back past the top.
    EXPECT_TRUE(near(pixelAt(image, onArc(layout.ring, 2)), progressTeal, 30));
    EXPECT_FALSE(near(pixelAt(image, onArc(layout.ring, 20)), progressTeal, 24));
    EXPECT_FALSE(near(pixelAt(image, onArc(layout.ring, -20)), progressTeal, 24));
}

TEST(LinearProgressWidget, BarFillsTowardItsGoalFromTheLeadingEnd)
{
    const qreal half = 0.5 * medium.width();
    // Unlike the ring's bounded value, the progress here may be negative: -3 days give -3/90. The
    // goals step in the same way, so 90 days fall back to half.
    const struct {
        qint64 counter;
        double progress;
    } cases[] = {
        {-3, -3.0 / 90}, {0, 0}, {1, 1.0 / 90}, {8, 8.0 / 90}, {12, 12.0 / 90}, {45, 0.5}, {89, 89.0 / 90}, {90, 0.5},
        {180, 2.0 / 3},  {270, 0.75}, {360, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        for (bool dark : {false, true}) {
            const ProgressCounterEntryView::Layout layout = ProgressCounterEntryView(entryWith(c.counter)).layout(medium);
            const QImage image = render(QStringLiteral("ProgressCounter"), entryWith(c.counter, dark));
            EXPECT_DOUBLE_EQ(layout.track.width(), half);
            EXPECT_DOUBLE_EQ(layout.track.height(), 13);
            // The fill is 15 points shorter than its share of the 169-point track. One day gives
            // 1.9 - 15, which is no fill; 8 days give 15.02 - 15 = 0.02, the first sliver; 45 days
            // give 69.5; 360 days give 154, so even a reached goal ends 15 points before the track
            // does.
            const qreal width = c.progress * half - 15;
            // Its x is 0, so the offsets added below are plain x positions in the widget.
            const QPointF trackMiddle(0, layout.track.center().y());
            if (width <= 0) {
                EXPECT_TRUE(layout.fill.isNull()) << "no fill below 15 points";
                EXPECT_TRUE(near(pixelAt(image, trackMiddle + QPointF(layout.track.left() + 8, 0)), Qt::white));
                continue;
            }
            EXPECT_NEAR(layout.fill.width(), width, 1e-9);
            EXPECT_DOUBLE_EQ(layout.fill.left(), layout.track.left());
            EXPECT_NEAR(layout.fill.center().y(), layout.track.center().y(), 1e-9);
            // The sample lies 3 points inside the fill's end, so slivers are skipped: 8 days leave
            // 0.02 points, while 12 days leave about 7.5 and are sampled.
            if (width > 6) {
                EXPECT_TRUE(near(pixelAt(image, trackMiddle + QPointF(layout.fill.right() - 3, 0)), progressTeal))
                    << "fill end";
            }
            // Still on the track at 360 days, where the fill ends 15 points early. The track is
            // white in both themes, so dark pictures are held to the same colour.
            EXPECT_TRUE(near(pixelAt(image, trackMiddle + QPointF(layout.fill.right() + 3, 0)), Qt::white))
                << "track after the fill";
        }
    }
}

TEST(ProgressWidgets, RightToLeftStartsFromTheRightEdge)
{
    const ProgressCounterEntryView::Layout bar = ProgressCounterEntryView(entryWith(45)).layout(medium, Qt::RightToLeft);
    const ProgressCounterEntryView::Layout ltr = ProgressCounterEntryView(entryWith(45)).layout(medium);
    EXPECT_DOUBLE_EQ(bar.fill.right(), bar.track.right()) << "the fill starts at the leading (right) end";
    // The track is the mirror image of the left-to-right one: its left edge is as far from the
    // left side as the other's right edge is from the right side.
    EXPECT_DOUBLE_EQ(bar.track.left(), medium.width() - ltr.track.right());
    EXPECT_LT(bar.shield.center().x(), bar.count.center().x());
    const QImage image = render(QStringLiteral("ProgressCounter"), entryWith(45), WidgetFamily::Medium, Qt::RightToLeft);
    EXPECT_TRUE(near(pixelAt(image, QPointF(bar.fill.right() - 3, bar.track.center().y())), progressTeal));
    EXPECT_TRUE(near(pixelAt(image, QPointF(bar.fill.left() - 3, bar.track.center().y())), Qt::white));

    const CircularProgressCounterView::Layout ring =
        CircularProgressCounterView(entryWith(45)).layout(medium, Qt::RightToLeft);
    EXPECT_GT(ring.ring.center().x(), ring.shield.center().x()) << "ring on the right, shield on the left";
    const QImage ringImage =
        render(QStringLiteral("CircularProgressCounter"), entryWith(45), WidgetFamily::Medium, Qt::RightToLeft);
    // 45 of 90 days cover 0 to 180 degrees, the right half. A ring mirrored along with the layout
    // would have its arc at 270 degrees instead, so the two samples tell the cases apart.
    EXPECT_TRUE(near(pixelAt(ringImage, onArc(ring.ring, 90)), progressTeal, 24)) << "still clockwise from the top";
    EXPECT_FALSE(near(pixelAt(ringImage, onArc(ring.ring, 270)), progressTeal, 24));
}

// Beyond 360 days the progress exceeds 1; the fill is held to the goal's width so that it
// never runs past the end of its track.
TEST(LinearProgressWidget, FillBeyond360DaysStaysInsideTheTrack)
{
    // The raw progress goes on growing, from just over 1 at 361 days to about 278 at 100000;
    // without the limit that last fill would be almost 47,000 points wide.
    for (qint64 counter : {361, 500, 720, 100000}) {
        SCOPED_TRACE(counter);
        const ProgressCounterEntryView::Layout layout = ProgressCounterEntryView(entryWith(counter)).layout(medium);
        EXPECT_EQ(layout.progress.goal, 360);
        EXPECT_GT(layout.progress.progress, 1);
        EXPECT_LE(layout.fill.right(), layout.track.right());
        // The same 154 points as at exactly 360 days.
        EXPECT_NEAR(layout.fill.width(), 0.5 * medium.width() - 15, 1e-9);
        // Past the end of the track the picture is the same as without any fill.
        const QImage image = render(QStringLiteral("ProgressCounter"), entryWith(counter));
        // A counter of 0 draws no fill, so it serves as the reference. The colours are compared
        // for equality, without a tolerance, so even a faint trace of the fill would show.
        const QImage noFill = render(QStringLiteral("ProgressCounter"), entryWith(0));
        for (qreal beyond : {1.0, 4.0, 20.0, 100.0}) {
            const QPointF p(layout.track.right() + beyond, layout.track.center().y());
            EXPECT_EQ(pixelAt(image, p), pixelAt(noFill, p)) << "nothing of the fill " << beyond << " points beyond";
        }
    }
}

TEST(WidgetBackgrounds, FollowTheThemeExceptTheTipWidget)
{
    // Each view covers different parts of the widget, so each kind has its own point where the
    // bare background can be sampled.
    const struct {
        const char *kind;
        QPointF free; // a point the view leaves uncovered
    } counterWidgets[] = {
        {"HaloTally", {2, 156}},
        {"ProgressCounter", {335, 3}},
        {"CircularProgressCounter", {335, 155}},
    };
    for (const auto &w : counterWidgets) {
        SCOPED_TRACE(w.kind);
        EXPECT_TRUE(near(pixelAt(render(QString::fromLatin1(w.kind), entryWith(30, false)), w.free), Qt::white, 2));
        EXPECT_TRUE(near(pixelAt(render(QString::fromLatin1(w.kind), entryWith(30, true)), w.free), darkBackground, 2));
    }
    // The entry's theme must make no difference here, so both themes and both sizes are held to
    // the same teal in two opposite corners.
    for (bool dark : {false, true})
        for (WidgetFamily family : {WidgetFamily::Medium, WidgetFamily::Large}) {
            const QImage image = render(QStringLiteral("DailyInfoWidget"), entryWith(30, dark), family);
            const QSizeF size = familySize(family);
            EXPECT_TRUE(near(pixelAt(image, QPointF(size.width() - 2, size.height() - 2)), teal, 2));
            EXPECT_TRUE(near(pixelAt(image, QPointF(2, 2)), teal, 2));
        }
}

namespace {

// How many pixels of a region of the image are (nearly) white.
int whitePixels(const QImage &image, const QRectF &points)
{
    // Turns widget points into pixels, cutting off fractions. A region may reach past the picture,
    // since the loop skips positions that are not valid in it. The tolerance of 30 also takes in
    // the lighter edge pixels of smoothed text.
    const QRect r(int(points.left() * testScale), int(points.top() * testScale), int(points.width() * testScale),
                  int(points.height() * testScale));
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.valid(x, y) && near(image.pixelColor(x, y), Qt::white, 30))
                ++count;
    return count;
}

} // namespace

TEST(DailyTipWidget, ShowsTheHeaderAndTheTipAtTheTrailingEdge)
{
    // The text itself runs from right to left, yet the block's place follows the layout direction:
    // it sits at the right edge in a left-to-right layout and at the left edge in the mirrored one
    // below.
    const QString tip = QStringLiteral("اشرب كوبًا من الماء عندما تشعر بالرغبة.");
    const DailyInfoView::Layout layout = DailyInfoView(entryWith(0, false, tip)).layout(medium);
    const QImage image = render(QStringLiteral("DailyInfoWidget"), entryWith(0, false, tip));
    EXPECT_GT(whitePixels(image, layout.header), 100) << "header drawn";
    EXPECT_GT(whitePixels(image, layout.tip), 100) << "tip drawn";
    EXPECT_NEAR(layout.tip.right(), medium.width() - 10, 0.01);
    EXPECT_NEAR(layout.logoFrame.right(), medium.width() - 30, 0.01);
    EXPECT_NEAR(layout.logoFrame.right() - layout.header.right(), 5 + 30, 0.01);
    EXPECT_GE(layout.header.top(), 20);
    // The full size, with no shrinking, as this tip fits on one line.
    EXPECT_EQ(layout.tipFontSize, 20);
    EXPECT_EQ(layout.tipLines.size(), 1);
    EXPECT_FALSE(layout.tipCut);

    const DailyInfoView::Layout rtl = DailyInfoView(entryWith(0, false, tip)).layout(medium, Qt::RightToLeft);
    EXPECT_NEAR(rtl.tip.left(), 10, 0.01) << "trailing is the left edge";
    EXPECT_NEAR(rtl.logoFrame.left(), 30, 0.01);
    const QImage rtlImage = render(QStringLiteral("DailyInfoWidget"), entryWith(0, false, tip), WidgetFamily::Medium,
                                   Qt::RightToLeft);
    EXPECT_GT(whitePixels(rtlImage, rtl.tip), 100);
}

TEST(DailyTipWidget, EmptyTipLeavesTheBlockEmpty)
{
    // The default tip of entryWith() is a single space, so a blank tip counts as empty. The header
    // still has to be drawn, while the tip's whole area may not hold one white pixel.
    const DailyInfoView::Layout layout = DailyInfoView(entryWith(0)).layout(medium);
    const QImage image = render(QStringLiteral("DailyInfoWidget"), entryWith(0));
    EXPECT_GT(whitePixels(image, layout.header), 100);
    EXPECT_EQ(whitePixels(image, layout.tipArea), 0);
}

TEST(DailyTipWidget, LongTipShrinksThenEndsInAnEllipsis)
{
    // 40 copies of a 24-character sentence make 960 characters, too much for either size.
    QString longTip;
    for (int i = 0; i < 40; ++i)
        longTip += QStringLiteral("Every clean day counts. ");
    const DailyInfoView::Layout mediumLayout = DailyInfoView(entryWith(0, false, longTip)).layout(medium);
    EXPECT_TRUE(mediumLayout.tipCut);
    // The full size is 20 points, and 20 x 0.9 = 18. Text is cut only once it no longer fits at
    // the smaller size.
    EXPECT_EQ(mediumLayout.tipFontSize, 18) << "shrunk to 0.9 before cutting";
    EXPECT_TRUE(mediumLayout.tipLines.last().endsWith(QChar(0x2026)));
    // The last line has to end 3 points above the widget's bottom edge; 0.01 allows for rounding.
    EXPECT_LE(mediumLayout.tip.bottom(), medium.height() - 3 + 0.01);

    const QSizeF large = familySize(WidgetFamily::Large);
    const DailyInfoView::Layout largeLayout = DailyInfoView(entryWith(0, false, longTip)).layout(large);
    // The larger widget has more height to offer, yet the tip still stops at the line limit and is
    // cut there.
    EXPECT_EQ(largeLayout.tipLines.size(), 10) << "at most 10 lines";
    EXPECT_TRUE(largeLayout.tipCut);
    EXPECT_DOUBLE_EQ(largeLayout.header.top(), mediumLayout.header.top()) << "header stays at the top";
}

namespace {

// The ink of lines drawn one below the other in the tip's font, on the widget's teal, with
// nothing cut off.
int inkOfLines(const QStringList &lines, int fontSize)
{
    // The reference for the line break test. It is drawn at testScale because whitePixels()
    // converts points with that factor, and in the layout's font size so that the amounts of ink
    // can be compared.
    const QFont font = systemFont(fontSize);
    const qreal lineHeight = QFontMetricsF(font).lineSpacing();
    // One line higher than the text, with each line starting 100 points in, so that glyphs
    // reaching out of their box stay inside the picture.
    QImage image(int(1000 * testScale), int((lines.size() + 1) * lineHeight * testScale), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it needs filling before it is drawn on; teal is far
    // enough from white not to be counted.
    image.fill(teal);
    QPainter painter(&image);
    painter.scale(testScale, testScale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(100, i * lineHeight, 800, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, lines.at(i));
    painter.end();
    return whitePixels(image, QRectF(0, 0, 1000, (lines.size() + 1) * lineHeight));
}

} // namespace

// A line break of the tip was drawn as a space one glyph wider than the measured box, which
// cut the first letters off.
TEST(DailyTipWidget, LineBreakStartsANewLineDrawnWhole)
{
    // The carriage return and line feed pair has to count as a single break, or an empty line
    // would appear between the two. The last entry is the Unicode paragraph separator.
    const QString breaks[] = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                              QString(QChar(0x2029))};
    for (const QString &lineBreak : breaks) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            // Replaces the control characters with letters so that the trace stays on one line:
            // the pair is shown as "rn".
            SCOPED_TRACE(QString(lineBreak).replace(u'\n', u'n').replace(u'\r', u'r').toStdString()
                         + (direction == Qt::RightToLeft ? " rtl" : " ltr"));
            const SimpleEntry twoLines =
                entryWith(0, false, QStringLiteral("First line") + lineBreak + QStringLiteral("Second line"));
            const DailyInfoView::Layout layout = DailyInfoView(twoLines).layout(medium, direction);
            EXPECT_EQ(layout.tipLines.join(u'|'), QStringLiteral("First line|Second line"));

            // Every letter drawn: the widget's tip has the ink of its lines drawn uncut (give or
            // take the edges of the glyphs, which fall on other fractions of a pixel).
            const QString letters = QStringList{"A", "B", "C", "D", "E", "F"}.join(lineBreak);
            const DailyInfoView::Layout lettersLayout = DailyInfoView(entryWith(0, false, letters)).layout(medium, direction);
            const QImage image = render(QStringLiteral("DailyInfoWidget"), entryWith(0, false, letters),
                                        WidgetFamily::Medium, direction);
            const int drawn = whitePixels(image, lettersLayout.tipArea);
            // Takes the lines and the font size from the layout, not from the six letters, so a
            // tip that was shrunk or cut to fit is compared with the lines it really shows.
            const int whole = inkOfLines(lettersLayout.tipLines, lettersLayout.tipFontSize);
            // Without this, two blank pictures would agree with each other and pass the comparison
            // below.
            EXPECT_GT(whole, 100);
            EXPECT_NEAR(drawn, whole, whole * 0.15);
        }
    }
}

// Laying out a tip took time with the square of its longest word and memory with its length
// (a 10 MB tip: 30 s and 818 MB); the view now lays out only what it can show.
TEST(DailyTipWidget, HugeTipIsLaidOutOnlyAsFarAsItIsShown)
{
    // Two opposite extremes: a single word of ten million letters with no place to break, and
    // 100,000 short lines with a break after each. Both have to end in a cut tip of at most 10
    // lines on either size.
    const QString oneWord(10'000'000, u'a');
    QString words;
    for (int i = 0; i < 100'000; ++i)
        words += QStringLiteral("word\n");
    for (const QString &tip : {oneWord, words}) {
        for (WidgetFamily family : {WidgetFamily::Medium, WidgetFamily::Large}) {
            const DailyInfoView::Layout layout = DailyInfoView(entryWith(0, false, tip)).layout(familySize(family));
            EXPECT_TRUE(layout.tipCut);
            EXPECT_TRUE(layout.tipLines.last().endsWith(QChar(0x2026)));
            EXPECT_LE(layout.tipLines.size(), 10);
        }
        // Drawing has to cope with the full tip as well, and has to leave ink where the layout
        // puts the text.
        EXPECT_GT(whitePixels(render(QStringLiteral("DailyInfoWidget"), entryWith(0, false, tip)),
                              DailyInfoView(entryWith(0, false, tip)).layout(medium).tip),
                  100);
    }
}
