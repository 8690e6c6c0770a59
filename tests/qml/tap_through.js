.pragma library
// A tap on a sheet, dialog or menu reaches nothing under it: the view tests tap an item of an
// open popup where a control of the page lies beneath it, and check that the press stayed on
// the popup. Every mouse area, button and pointer handler of the page under the tapped point
// is listened to while the tap is made: none may see the press (a pointer handler not even
// watching it, which is how a tap used to reach a tap handler under a modal popup), and no
// popup may open or close.
//
//     import "tap_through.js" as TapThrough
//     TapThrough.tapOver(testCase, findChild(sheet.contentItem, "sheetTitle"), page, "the sheet's title")

// What a press can reach, told apart by their properties (a script library cannot name QML types).
function isMouseArea(o) { return o !== null && "containsPress" in o && "pressAndHoldInterval" in o }
function isButton(o) { return o !== null && "autoRepeat" in o && "pressX" in o && "checkable" in o }
function isPointerHandler(o) { return o !== null && "grabPermissions" in o && "acceptedDevices" in o }

function contains(item, sceneX, sceneY) {
    const p = item.mapFromItem(null, sceneX, sceneY)
    return p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height
}

// The mouse areas, buttons and pointer handlers of `root`'s tree shown at the window's point
// (sceneX, sceneY): inside every clipping item above them, enabled and visible.
function controlsAt(root, sceneX, sceneY) {
    const found = []
    const visit = (item) => {
        if (!item || !item.visible || !item.enabled)
            return
        const inside = contains(item, sceneX, sceneY)
        if (item.clip && !inside)
            return
        if (inside && (isMouseArea(item) || isButton(item)))
            found.push(item)
        if (inside) {
            const data = item.data
            for (let i = 0; i < data.length; ++i)
                if (isPointerHandler(data[i]) && data[i].enabled)
                    found.push(data[i])
        }
        const children = item.children
        for (let i = 0; i < children.length; ++i)
            visit(children[i])
    }
    visit(root)
    return found
}

// The popup's own item (the overlay's child) that holds `item`.
function popupItemOf(item) {
    let popup = item
    while (popup.parent && popup.parent.parent && popup.parent.parent.parent)
        popup = popup.parent
    return popup
}

// Whether the point (x, y) of `item` lies over a control of its popup other than `item` (a
// button of the sheet, which a tap there would press).
function overOwnControl(item, x, y) {
    const scene = item.mapToItem(null, x, y)
    return controlsAt(popupItemOf(item), scene.x, scene.y).some(o => o !== item)
}

// A point of `item` (in its own coordinates) over a control of `under` and, unless
// `ownControls`, over none of its popup's own, or null.
function pointOverAControl(item, under, ownControls) {
    // From the middle outwards, so that a point well inside `item` comes first.
    const steps = [0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9, 0.05, 0.95]
    for (const fy of steps) {
        for (const fx of steps) {
            const x = item.width * fx
            const y = item.height * fy
            const scene = item.mapToItem(null, x, y)
            if ((ownControls || !overOwnControl(item, x, y)) && controlsAt(under, scene.x, scene.y).length > 0)
                return { x: x, y: y }
        }
    }
    return null
}

// The window's overlay, which holds every popup: the item of the window's content that holds `item`.
function overlayOf(item) {
    let overlay = item
    while (overlay.parent && overlay.parent.parent)
        overlay = overlay.parent
    return overlay
}

// The items of the window's overlay shown now (sheets, dialogs, menus and their dims).
function shownPopups(overlay) {
    const out = []
    for (let i = 0; i < overlay.children.length; ++i)
        if (overlay.children[i].visible)
            out.push(overlay.children[i])
    return out
}

function describe(o) {
    let named = o
    while (named && !named.objectName)
        named = named.parent
    return String(o) + (named ? " in " + named.objectName : "")
}

// Listens to what `controls` do with a press, into `heard`; returns how to stop listening.
function listen(controls, heard) {
    const links = []
    for (const o of controls) {
        const names = isPointerHandler(o) ? ["grabChanged", "tapped", "longPressed", "activeChanged"]
                                           : ["pressedChanged", "clicked", "pressAndHold"]
        for (const name of names) {
            if (!o[name] || typeof o[name].connect !== "function")
                continue
            const heardIt = function() { heard.push(name + " of " + describe(o)) }
            o[name].connect(heardIt)
            links.push(() => o[name].disconnect(heardIt))
        }
    }
    return () => links.forEach(stop => stop())
}

// Taps `item` (an item of an open popup) where a control of `under` (the page below) lies
// beneath it, and checks that no control of `under` there saw the press and that no popup
// opened or closed. Options: `at`, the point of `item` to tap ({x, y}, else one is found);
// `ownControls`, a point over a control of the popup will do (`item` is tapped for what it does);
// `popupsChange`, what `item` does opens or closes popups (only the page is then listened to);
// `check(what)`, what else the caller holds unchanged (a request not sent, the page shown).
function tapOver(test, item, under, what, options) {
    options = options || {}
    test.verify(item !== null && item.visible, what + ": not shown")
    test.waitForRendering(item)
    const at = options.at || pointOverAControl(item, under, options.ownControls === true)
    test.verify(at !== null, what + ": no control of the page lies under it")
    const scene = item.mapToItem(null, at.x, at.y)
    const controls = controlsAt(under, scene.x, scene.y)
    test.verify(controls.length > 0, what + ": no control of the page lies under it")
    const heard = []
    const stop = listen(controls, heard)
    const overlay = overlayOf(item)
    const before = shownPopups(overlay)
    test.mouseClick(item, at.x, at.y)
    test.wait(300) // a tap that reached the page has opened what it opens by now
    stop()
    test.verify(heard.length === 0, what + ": the page under it heard the tap: " + heard.join("; "))
    if (options.popupsChange !== true) {
        const after = shownPopups(overlay)
        test.compare(after.length, before.length, what + ": a popup opened or closed under the tap")
        for (let i = 0; i < after.length; ++i)
            test.verify(before.indexOf(after[i]) >= 0, what + ": " + after[i] + " opened under the tap")
    }
    if (options.check)
        options.check(what)
}
