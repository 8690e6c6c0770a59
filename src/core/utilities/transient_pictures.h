#pragma once

#include <QtGlobal>

namespace tamsel {

// A shown picture is kept once, as the renderer's texture: Qt's picture loading drops its
// decoded copy as soon as the texture is made (QSG_TRANSIENT_IMAGES), where it kept both
// while the picture was shown (the splash's background, the onboarding's slides, the home
// page's pictures: some megabytes at each page's start). A texture is made again only when
// the window's scene graph is released, which Qt does not do while the window lives (its
// scene graph and graphics are persistent by default, and nothing here asks otherwise), and
// nothing reads a shown picture back. Call before the application object exists; a value
// set in the environment is left as it is.
inline void keepShownPicturesOnlyAsTextures()
{
    if (!qEnvironmentVariableIsSet("QSG_TRANSIENT_IMAGES"))
        qputenv("QSG_TRANSIENT_IMAGES", "1");
}

} // namespace tamsel
