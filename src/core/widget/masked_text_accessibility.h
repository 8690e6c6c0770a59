#pragma once

namespace tamsel {

// Makes every text input of the views (TextInput, TextField) answer the accessibility
// interface with the text it shows: a password field gives its mask, never its clear text
// (Qt's own interface hands out the clear text even with Accessible.passwordEdit set).
// Installed once the first window exists, so that it is asked before Qt Quick's own.
void installMaskedTextAccessibility();

} // namespace tamsel
