import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 360
    height: 690
    visible: true
    title: "تامسل"
    Label { anchors.centerIn: parent; text: "Tamsel" }
}
