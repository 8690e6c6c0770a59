import QtQuick
import QtQuick.Controls
import Tamsel

// The tribe sheet: a new tribe from the directory (no tribe id), or the leader's own tribe
// from its own-tribe sheet (its id). Each opening makes its own form holder; the form
// scrolls, and Create or Edit stays below it on a card-coloured strip.
Drawer {
    id: root
    objectName: "createTribeSheet"
    PopupAccessibleName { popup: root; name: qsTr("Create Your Own Tribe") }
    // The tribe being edited; empty to create one.
    property string tribeId
    readonly property CreateTribeCubit cubit: formState.cubit
    readonly property bool editing: cubit !== null && cubit.editing
    // The tribe was saved (an edit).
    signal updated()

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.9 : 600
    // A modal sheet under another open one swallows the wheel turned over the upper sheet
    // (it takes the turn for one outside itself): it stays modal only while nothing of the
    // form is open above it.
    modal: !form.pickerOpen
    // Only the top corners are round: the lower half is square.
    background: Rectangle {
        color: Colours.tribeBackdrop
        radius: 25
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.height / 2; color: parent.color }
    }
    bottomPadding: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    onAboutToShow: formState.start(root.tribeId)

    CreateTribeFormState {
        id: formState
        onCreated: root.close()
        onUpdated: {
            root.close()
            root.updated()
        }
    }
    Component.onDestruction: formState.dispose()

    Component { id: createButton; CreateTribeButton { cubit: root.cubit } }
    Component { id: editButton; EditTribeButton { cubit: root.cubit } }

    Column {
        anchors.fill: parent
        CreateTribeSheetHandle {
            id: handle
            width: parent.width
            onBack: root.close()
        }
        Flickable {
            objectName: "createTribeFlickable"
            width: parent.width
            height: parent.height - handle.height - strip.height
            contentHeight: card.height + 32
            clip: true
            CardShadows {
                anchors.fill: card
                source: card
            }
            Rectangle {
                id: card
                x: 16
                y: 16
                width: parent.width - 32
                height: form.implicitHeight + 32
                radius: 10
                color: Colours.tribeSurface
                CreateTribeForm {
                    id: form
                    x: 16
                    y: 16
                    width: parent.width - 32
                    cubit: root.cubit
                }
            }
        }
        Loader {
            id: strip
            width: parent.width
            sourceComponent: root.tribeId.length > 0 ? editButton : createButton
        }
    }
}
