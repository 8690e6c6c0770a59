import QtQuick
import QtQuick.Controls
import Tamsel

// "/promises-instructions": the fixed notes and the server's posting conditions.
Page {
    id: page
    title: qsTr("Guides and Rules")
    Accessible.name: title

    property var route
    readonly property PromisesInstructionsCubit cubit: route ? route.holder("promisesInstructionsCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title; titleColor: Colours.brandAccent }
    Component.onCompleted: if (cubit) cubit.load()

    AppLoading { visible: page.cubit !== null && page.cubit.status === LoadStatus.Loading }
    ErrorContainer {
        objectName: "instructionsError"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }

    Flickable {
        anchors.fill: parent
        visible: page.cubit !== null && page.cubit.status !== LoadStatus.Loading && page.cubit.status !== LoadStatus.Failed
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14
            TitlesList {
                width: parent.width
            }
            Text {
                width: parent.width
                text: qsTr("The following is required to accept and publish your promises:")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(16, 800)
                color: Colours.brandAccent
            }
            ConditionsList {
                width: parent.width
                conditions: page.cubit ? page.cubit.conditions : []
            }
            CustomButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 48
                text: qsTr("Ok")
                onTap: Router.popRoute()
            }
        }
    }
}
