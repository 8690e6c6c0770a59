#pragma once

#include "simple_entry.h"
#include "widget_family.h"

#include <QImage>
#include <QString>

#include <optional>

namespace halo_tally {

// One widget drawn to a picture from the command line, the way the host would show it.
struct RenderRequest {
    QString kind;
    WidgetFamily family = WidgetFamily::Medium;
    QString storeFile;                // the shared store to read
    std::optional<bool> darkMode;     // overrides the store's theme flag when set
    bool placeholder = false;         // draw the placeholder entry instead of a reading
    qreal scale = 2;                  // device pixels per point
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

struct RenderResult {
    QImage image;
    SimpleEntry entry;
    QString error; // empty on success
};

RenderResult renderRequest(const RenderRequest &request);
// Renders and writes a PNG file; the error text, empty on success.
QString renderToFile(const RenderRequest &request, const QString &pngFile);

} // namespace halo_tally
