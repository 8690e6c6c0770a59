import QtQuick
import Tamsel

// The member messages page's body: the loading indicator while the messages come, then the
// member's messages, or a note when there are none.
Item {
    id: body
    property bool loading: false
    property var messages: null
    property TribeRowActions rowActions

    TribeUserMessagesList {
        id: list
        anchors.fill: parent
        visible: !body.loading
        messages: body.messages
        rowActions: body.rowActions
    }
    AppLoading { visible: body.loading }
    NoDataAnimationWidget {
        objectName: "noMemberMessages"
        anchors.centerIn: parent
        visible: !body.loading && list.count === 0
        animation: "qrc:/assets/lottie/no_comments.json"
    }
}
