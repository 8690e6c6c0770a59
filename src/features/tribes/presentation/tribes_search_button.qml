import QtQuick
import Tamsel

// The search button: a white magnifying glass, or the button's spinner while a search runs.
CustomButton {
    property bool searching: false
    implicitWidth: 48
    implicitHeight: 48
    text: qsTr("Search")
    isLoading: searching
    child: Component {
        AppSVGImage {
            objectName: "tribesSearchIcon"
            width: 24
            height: 24
            source: "qrc:/assets/icons/search.svg"
        }
    }
}
