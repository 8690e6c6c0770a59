import QtQuick
import Tamsel

// The composer's top row: the author line as the card will show it (anonymous the moment the
// switch says so), and the send button at the end.
Item {
    id: header
    property CreatePromiseCubit cubit: null
    property string shieldPicture: ""

    height: 56
    PromisingUserWidget {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anonymous: header.cubit !== null && header.cubit.anonymous
        name: CurrentUser.name
        picture: CurrentUser.picture
        isAdmin: CurrentUser.isAdmin
        isMale: CurrentUser.gender === "M"
        isBadged: CurrentUser.isBadged
        badgeName: CurrentUser.badgeName
        shieldPicture: header.shieldPicture
    }
    SendPromiseButton {
        objectName: "sendPromiseButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        cubit: header.cubit
    }
}
