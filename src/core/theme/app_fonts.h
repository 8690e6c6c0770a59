#pragma once

#include <QString>
#include <QStringView>

namespace tamsel {

// Registers the faces shipped under assets/fonts/ (Almarai's, and Cairo's for the few texts
// drawn in Cairo) and makes Almarai the
// application's default font, drawn natively (hinted glyphs at their size) in every Qt Quick
// window made afterwards. A character Almarai lacks is drawn from the colour emoji face
// (kEmojiFontFamily) when it has it, and only then from the system's fallbacks, so an emoji
// draws in colour and not as the monochrome symbol of a system face. Needs the GUI
// application; later calls do nothing. Returns false when a face could not be loaded (the
// texts then use the system font).
bool installAppFonts();

// The emoji presentation selector (U+FE0F), dropped from the texts the application draws.
inline constexpr char16_t kEmojiPresentationSelector = u'\uFE0F';

// The text as the application's fonts draw it: without emoji presentation selectors. Every
// emoji the colour face has draws in colour without one, and the face has no glyph for the
// selector itself: Qt takes a font for each character apart, so the selector would come from
// another face and cut the emoji around it into runs of their own, and a joined sequence
// (U+2764 U+FE0F U+200D U+1F525, the heart on fire) would draw as a heart and a fire.
QString drawnText(QStringView text);

} // namespace tamsel
