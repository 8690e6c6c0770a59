import QtQuick
import Tamsel

// The background of `target` (a post card or one of its chips), `at` being where the target
// lies in `card`: in the target, drawn before its children, or, when the card is in a list,
// in the list's underlay (the cards' backgrounds first, then the chips'). Hidden while the
// card waits in the list's pool.
Rectangle {
    required property Item target
    required property Item card
    property point at: Qt.point(0, 0)
    parent: card.underlay ? card.underlay : target
    x: card.underlay ? card.x + at.x : 0
    y: card.underlay ? card.y + at.y : 0
    z: card.underlay ? (target === card ? -2 : -1) : 0
    width: target.width
    height: target.height
    visible: target.visible && !card.pooled
}
