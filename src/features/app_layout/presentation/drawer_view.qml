import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// The side drawer: 80 % of the width, the title band above the scrolling entries, the
// administrators' section for administrators and the row of social links.
Drawer {
    id: drawer

    width: parent ? parent.width * 0.8 : 0
    height: parent ? parent.height : 0
    edge: Localization.rightToLeft ? Qt.RightEdge : Qt.LeftEdge

    // The entries are built again each time the drawer opens, the administrators' ones also
    // on the profile holder's states (DrawerState); its content is built the first time
    // (nothing of it is needed before).
    onAboutToShow: {
        content.active = true
        drawerState.refresh()
    }
    PopupAccessibleName { popup: drawer; name: qsTr("Menu") }

    DrawerState { id: drawerState }

    background: Rectangle {
        color: Theme.colorScheme.secondaryContainer.a > 0 ? Theme.colorScheme.secondaryContainer
                                                          : Theme.colorScheme.secondary
    }

    component DrawerDivider: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: ScreenUtil.w(8)
        Layout.rightMargin: ScreenUtil.w(8)
        implicitHeight: ScreenUtil.h(0.5)
        color: Colours.selectedOption
    }

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ColumnLayout {
                spacing: 0

                DrawerTitle {
                    Layout.fillWidth: true
                }
                Item { implicitHeight: ScreenUtil.h(32) }

                Flickable {
                    id: list
                    objectName: "drawerSectionsList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: sections.implicitHeight
                    boundsBehavior: Flickable.DragAndOvershootBounds
                    clip: true

                    ColumnLayout {
                        id: sections
                        width: list.width
                        spacing: 0

                        Repeater {
                            model: drawerState.entries
                            delegate: ColumnLayout {
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                spacing: 0
                                DrawerTile {
                                    Layout.fillWidth: true
                                    entry: modelData
                                    onTapped: { drawer.close(); drawerState.activate(modelData.key) }
                                }
                                // The divider after "Settings".
                                DrawerDivider { visible: modelData.key === "settings" }
                            }
                        }

                        ColumnLayout {
                            objectName: "adminSection"
                            Layout.fillWidth: true
                            visible: drawerState.showAdminSection
                            spacing: 0
                            DrawerDivider {}
                            Repeater {
                                model: drawerState.adminEntries
                                delegate: DrawerTile {
                                    required property var modelData
                                    Layout.fillWidth: true
                                    entry: modelData
                                    onTapped: { drawer.close(); drawerState.activate(modelData.key) }
                                }
                            }
                        }

                        DrawerDivider { Layout.bottomMargin: ScreenUtil.h(8) }

                        SocialLinksRow {
                            Layout.fillWidth: true
                            links: drawerState.socialLinks
                            onOpened: index => drawerState.openSocialLink(index)
                        }
                    }
                }
            }
        }
    }
}
