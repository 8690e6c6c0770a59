import QtQuick
import Tamsel

// The mark of a watched video.
CheckMarkText {
    text: qsTr("Watched")
}
