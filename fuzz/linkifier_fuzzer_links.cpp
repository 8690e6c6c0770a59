// The linkifier's fuzzer exercises what a text is split into: here no module wires the text
// and a link is never opened, so these two stand in for the registry's wiring and the
// post-link launcher.
#include "core/di/view_wiring.h"
#include "core/router/post_links.h"

namespace tamsel {

void WiredByModule::wireByModule() {}

void PostLinks::launchPostUrl(const QString &, const OutsideLinks &) {}

} // namespace tamsel
