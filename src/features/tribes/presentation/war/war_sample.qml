import QtQuick
import Tamsel

// The fixed sample content of the war walk-through: nothing binds it to real tribes.
QtObject {
    // Ten sample members, ids "0" to "9": each with his name and photo.
    readonly property var members: sampleMembers.members
    readonly property WarSampleMembers sampleMembers: WarSampleMembers {}
    readonly property string ourTribe: qsTr("Morning Knights")
    // The opponent's name is its own, as a tribe's name from the server is: written the same
    // in every language.
    readonly property string enemyTribe: "الابطال"
    readonly property var tasks: [
        qsTr("Pray on time today"), qsTr("Walk for 20 minutes"),
        qsTr("Read ten pages"), qsTr("Phone stays outside the bedroom"),
        qsTr("Call a friend"), qsTr("Write in your diary"),
        qsTr("No screens after 10 pm"), qsTr("Help at home"),
        qsTr("Drink eight glasses of water"), qsTr("Sleep before midnight")
    ]
}
