import QtQuick
import QtQuick.Layouts
import Tamsel

// The media page's two section buttons, equally wide: the one of the section shown is filled
// with the accent colour and drawn in white, the other is outlined in the accent colour.
RowLayout {
    id: bar
    property MediaCubit cubit
    readonly property int section: cubit ? cubit.currentViewIndex : 0

    objectName: "mediaTabBar"
    spacing: ScreenUtil.w(10)

    component SectionButton: RoundedIconButton {
        property int index
        readonly property bool chosen: bar.section === index
        Layout.fillWidth: true
        implicitHeight: ScreenUtil.h(40)
        color: chosen ? Colours.brandAccent : "transparent"
        borderColor: Colours.brandAccent
        contentColor: chosen ? Colours.onAccent : Colours.brandAccent
        iconTint: contentColor
        Accessible.checkable: true
        Accessible.checked: chosen
        onTap: if (bar.cubit) bar.cubit.changeViewIndex(index)
    }

    SectionButton {
        objectName: "videosSection"
        label: qsTr("Videos")
        icon: "qrc:/assets/icons/videos.svg"
        index: 0
    }
    SectionButton {
        objectName: "voicesSection"
        label: qsTr("Voices")
        icon: "qrc:/assets/icons/sound.svg"
        index: 1
    }
}
