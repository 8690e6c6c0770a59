import QtQuick
import Tamsel

// A rounded box lit from its middle: `centre` there, fading to `edge` half its width away
// (and beyond). Painted, so it shows under every scene graph back end.
Canvas {
    id: root
    property color centre
    property color edge
    property real radius: 0

    onCentreChanged: requestPaint()
    onEdgeChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (width <= 0 || height <= 0)
            return
        const r = Math.min(root.radius, width / 2, height / 2)
        ctx.beginPath()
        ctx.roundedRect(0, 0, width, height, r, r)
        ctx.closePath()
        const fill = ctx.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2, width / 2)
        fill.addColorStop(0, root.centre)
        fill.addColorStop(0.5, root.edge)
        fill.addColorStop(1, root.edge)
        ctx.fillStyle = fill
        ctx.fill()
    }
}
