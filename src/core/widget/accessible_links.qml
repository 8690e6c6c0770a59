import QtQuick

// The links of a rich text, one screen-reader element each (a link inside rich text cannot
// be reached on its own): `links` is LinkifiedText.links; pressing one emits
// `activated(href)`. Nothing is drawn; lay it over the text.
Item {
    id: root

    property var links: []
    signal activated(string href)

    Repeater {
        model: root.links
        delegate: Item {
            required property var modelData
            width: 1
            height: 1
            Accessible.role: Accessible.Link
            Accessible.name: modelData.display
            Accessible.onPressAction: root.activated(modelData.href)
        }
    }
}
