// The reaction emoji as the picker, the chips and the reactions sheet draw them: each one laid
// out with the application's font and its fallbacks, compared with the colour emoji face's own
// drawing of it.
#include "core/theme/app_fonts.h"
#include "core/theme/text_style.h"
#include "core/utilities/member_text.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/tribe_chat/custom_emojis.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

QList<QGlyphRun> glyphRuns(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The text drawn in black on white, cut to what was drawn.
QImage drawn(const QString &text, const QFont &font)
{
    QImage image(96, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(8, 44), text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

// Pixels clearly not grey: a colour emoji has many, a monochrome symbol in black none.
int colouredPixels(const QImage &image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            coloured += spread > 40;
        }
    }
    return coloured;
}

// The shortlist and the joined hearts (58, the heart on fire; 59, the mended heart), as the
// picker hands them to its view.
QList<QVariantMap> pickerEmoji()
{
    QList<QVariantMap> out;
    for (const QVariant &entry : TribeReactions::reactionEmojis(false))
        out << entry.toMap();
    for (const QVariant &entry : TribeReactions::reactionEmojis(true)) {
        const int id = entry.toMap().value(QStringLiteral("id")).toInt();
        if (id == 58 || id == 59)
            out << entry.toMap();
    }
    return out;
}

} // namespace

TEST(ReactionEmojiGlyphs, ShortlistDrawsAsEmptyBoxesWithoutAColourEmojiFont)
{
    installAppFonts();
    QFont font(QString::fromLatin1(kAppFontFamily));
    font.setPixelSize(22);
    const QVariantList shortlist = TribeReactions::reactionEmojis(false);
    ASSERT_FALSE(shortlist.isEmpty());
    for (const QVariant &entry : shortlist) {
        const QString emoji = entry.toMap().value(QStringLiteral("emoji")).toString();
        ASSERT_FALSE(emoji.isEmpty());
        const QList<QGlyphRun> runs = glyphRuns(emoji, font);
        ASSERT_FALSE(runs.isEmpty()) << emoji.toStdString();
        for (const QGlyphRun &run : runs) {
            EXPECT_FALSE(run.glyphIndexes().contains(0u))
                << emoji.toStdString() << " has no glyph in " << run.rawFont().familyName().toStdString();
        }
    }
}

// Four of the shortlist drew as black symbols of DejaVu Sans and Noto Sans Symbols 2, and the
// heart on fire as a heart and a fire: each must be the colour face's one glyph, drawn alike.
TEST(ReactionEmojiGlyphs, RegressionMonochromeAndSplitReactionEmoji)
{
    installAppFonts();
    QFont app(QString::fromLatin1(kAppFontFamily));
    app.setPixelSize(24);
    // The colour face alone, shaping the whole sequence itself.
    QFont colour(QString::fromLatin1(kEmojiFontFamily));
    colour.setPixelSize(24);
    colour.setStyleStrategy(QFont::NoFontMerging);

    const QList<QVariantMap> entries = pickerEmoji();
    ASSERT_EQ(entries.size(), 9);
    for (const QVariantMap &entry : entries) {
        const QString emoji = entry.value(QStringLiteral("emoji")).toString();
        const QString shown = entry.value(QStringLiteral("shown")).toString();
        SCOPED_TRACE(QStringLiteral("emoji %1 (%2)").arg(entry.value(QStringLiteral("id")).toInt()).arg(emoji).toStdString());

        const QList<QGlyphRun> own = glyphRuns(emoji, colour);
        ASSERT_EQ(own.size(), 1);
        ASSERT_EQ(own.first().glyphIndexes().size(), 1);

        const QList<QGlyphRun> runs = glyphRuns(shown, app);
        EXPECT_EQ(runs.size(), 1) << "drawn in more than one run";
        for (const QGlyphRun &run : runs) {
            EXPECT_EQ(run.rawFont().familyName().toStdString(), kEmojiFontFamily);
            EXPECT_EQ(run.glyphIndexes(), own.first().glyphIndexes());
        }

        const QImage picture = drawn(shown, app);
        EXPECT_GT(colouredPixels(picture), picture.width() * picture.height() / 4) << "not in colour";
        EXPECT_TRUE(picture == drawn(emoji, colour)) << "not drawn as the colour face draws it";
    }
}

// What the application draws beside emoji keeps its own faces: Almarai's letters and digits
// (the colour face has digits and a space of its own).
TEST(ReactionEmojiGlyphs, LettersAndDigitsKeepTheirFaces)
{
    installAppFonts();
    QFont app(QString::fromLatin1(kAppFontFamily));
    app.setPixelSize(24);
    const char16_t *cases[] = {
        u"12 \u0633\u0644\u0627\u0645",
    };
    for (const char16_t *c : cases) {
        const QString text = QString::fromUtf16(c);
        SCOPED_TRACE(text.toStdString());
        for (const QGlyphRun &run : glyphRuns(text, app)) {
            if (run.glyphIndexes().isEmpty())
                continue;
            EXPECT_NE(run.rawFont().familyName().toStdString(), kEmojiFontFamily);
        }
    }
}

// A member's text (a message, a reply's preview, a name) is shown through member_text: the
// heart on fire in it is one glyph of the colour face, beside the member's own words.
TEST(ReactionEmojiGlyphs, RegressionTheHeartOnFireInAMembersTextDrewAsTwo)
{
    installAppFonts();
    QFont app(QString::fromLatin1(kAppFontFamily));
    app.setPixelSize(24);
    QFont colour(QString::fromLatin1(kEmojiFontFamily));
    colour.setPixelSize(24);
    colour.setStyleStrategy(QFont::NoFontMerging);
    const QString heartOnFire = CustomEmojis::byId(58)->emoji;
    const QList<quint32> ownGlyph = glyphRuns(heartOnFire, colour).value(0).glyphIndexes();
    ASSERT_EQ(ownGlyph.size(), 1);
    for (const QString &shown : {member_text::paragraph(QStringLiteral("ok ") + heartOnFire),
                                 member_text::paragraph(QStringLiteral("\u0633\u0644\u0627\u0645 ") + heartOnFire)}) {
        SCOPED_TRACE(shown.toStdString());
        QList<quint32> colourGlyphs;
        for (const QGlyphRun &run : glyphRuns(shown, app)) {
            if (run.rawFont().familyName() == QString::fromLatin1(kEmojiFontFamily))
                colourGlyphs += run.glyphIndexes();
        }
        EXPECT_EQ(colourGlyphs, ownGlyph);
    }
}
