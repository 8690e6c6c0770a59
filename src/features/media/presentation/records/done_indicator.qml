import QtQuick
import Tamsel

// The mark of a watched session in the player's playlist.
CheckMarkText {
    text: qsTr("Done")
}
