import QtQuick
import Tamsel

// The order of the playlists: none chosen at first; a choice sorts the list and stays shown.
CustomDropdown {
    id: root
    property VideosCubit cubit
    property var sortChoice: null

    objectName: "playlistsOrder"
    hint: qsTr("Sort By")
    choices: [{ label: qsTr("Latest adding date"), value: 0 },
              { label: qsTr("Last video added"), value: 1 }]
    selectedValue: sortChoice
    onChosen: value => { root.sortChoice = value; root.cubit.sort(value) }
}
