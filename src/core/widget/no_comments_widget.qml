import QtQuick
import Tamsel

// The empty thread: its animation above "No Comments", centred.
NoDataAnimationWidget {
    text: qsTr("No Comments")
    animation: "qrc:/assets/lottie/no_comments.json"
}
