import QtQuick
import Tamsel

// "Accept Promise", on the accent at 20 %: busy, and deaf to taps, while any acceptance is on
// its way.
CustomButton {
    property bool busy: false
    height: 44
    fillColor: Qt.alpha(Colours.brandAccent, 0.2)
    loadingColor: Colours.brandAccent
    textStyle: ({ font: Theme.font(14, 700), color: Colours.brandAccentStrong })
    text: qsTr("Accept Promise")
    isLoading: busy
}
