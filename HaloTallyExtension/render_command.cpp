/*
 * Draws one widget from a request: the request is checked, an entry is taken from a Provider, and
 * the widget is rendered with it. Errors are passed back as text, and no picture is made or file
 * written once one is found.
 */
#include "render_command.h"

#include "halo_tally_bundle.h"
#include "provider.h"

#include <QStringList>

namespace halo_tally {

RenderResult renderRequest(const RenderRequest &request)
{
    RenderResult result;
    const WidgetConfiguration *widget = HaloTallyBundle::widget(request.kind);
    if (!widget) {
        QStringList kinds;
        for (const WidgetConfiguration &w : HaloTallyBundle::widgets())
            kinds << w.kind;
        result.error = QStringLiteral("unknown widget kind \"%1\" (one of: %2)").arg(request.kind, kinds.join(u", "));
        return result;
    }
    if (!widget->supports(request.family)) {
        result.error = QStringLiteral("%1 has no %2 size").arg(request.kind, familyName(request.family));
        return result;
    }
    // Written as a negated range so that NaN is refused too: its comparisons are all false.
    if (!(request.scale > 0 && request.scale <= 8)) {
        result.error = QStringLiteral("the scale must be above 0 and at most 8");
        return result;
    }
    const Provider provider(request.storeFile);
    if (request.placeholder) {
        result.entry = provider.placeholder();
    } else {
        const Timeline timeline = provider.timeline();
        // back() needs at least one entry; Provider::timeline() returns exactly one.
        result.entry = timeline.entries.back();
    }
    // Applied after the entry is chosen, so it overrides the placeholder's theme as well as the
    // store's.
    if (request.darkMode)
        result.entry.darkMode = *request.darkMode;
    result.image = renderWidget(*widget, result.entry, request.family, request.scale, request.direction);
    return result;
}

QString renderToFile(const RenderRequest &request, const QString &pngFile)
{
    const RenderResult result = renderRequest(request);
    if (!result.error.isEmpty())
        return result.error;
    if (!result.image.save(pngFile, "PNG"))
        return QStringLiteral("cannot write %1").arg(pngFile);
    return {};
}

} // namespace halo_tally
