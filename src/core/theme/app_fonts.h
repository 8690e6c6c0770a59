#pragma once

namespace tamsel {

// Registers the Almarai faces shipped under assets/fonts/almarai/ and makes Almarai the
// application's default font, drawn natively (hinted glyphs at their size) in every Qt Quick
// window made afterwards. Needs the GUI application; later calls do nothing. Returns
// false when a face could not be loaded (the texts then use the system font).
bool installAppFonts();

} // namespace tamsel
