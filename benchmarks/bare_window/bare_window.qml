import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Qt.labs.lottieqt

// The bare window: the application's window size and style, the modules its views import,
// one line of text.
ApplicationWindow {
    width: 360
    height: 690
    visible: true
    Material.theme: Material.Light
    Label {
        anchors.centerIn: parent
        text: "bare window"
    }
}
