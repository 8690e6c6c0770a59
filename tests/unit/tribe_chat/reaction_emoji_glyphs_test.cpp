// The reaction shortlist drew as empty boxes on a desktop without a colour emoji font: each
// emoji is laid out here with the application's font and its fallbacks, and none may come
// out as the missing glyph.
#include "core/theme/app_fonts.h"
#include "core/theme/text_style.h"
#include "features/tribe_chat/presentation/single_tribe_cubit.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace tamsel;

TEST(ReactionEmojiGlyphs, ShortlistDrawsAsEmptyBoxesWithoutAColourEmojiFont)
{
    installAppFonts();
    QFont font(QString::fromLatin1(kAppFontFamily));
    font.setPixelSize(22);
    const QVariantList shortlist = SingleTribeCubit::reactionEmojis(false);
    ASSERT_FALSE(shortlist.isEmpty());
    for (const QVariant &entry : shortlist) {
        const QString emoji = entry.toMap().value(QStringLiteral("emoji")).toString();
        ASSERT_FALSE(emoji.isEmpty());
        QTextLayout layout(emoji, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_FALSE(runs.isEmpty()) << emoji.toStdString();
        for (const QGlyphRun &run : runs) {
            EXPECT_FALSE(run.glyphIndexes().contains(0u))
                << emoji.toStdString() << " has no glyph in " << run.rawFont().familyName().toStdString();
        }
    }
}
