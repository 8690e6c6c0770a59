import QtQuick
import Tamsel

// The fixed sample content of the war walk-through: nothing binds it to real tribes.
QtObject {
    readonly property var members: [
        { id: "0", name: qsTr("Khalid") }, { id: "1", name: qsTr("Yusuf") },
        { id: "2", name: qsTr("Abdullah") }, { id: "3", name: qsTr("Omar") },
        { id: "4", name: qsTr("Hamza") }, { id: "5", name: qsTr("Bilal") },
        { id: "6", name: qsTr("Sami") }, { id: "7", name: qsTr("Tariq") },
        { id: "8", name: qsTr("Idris") }, { id: "9", name: qsTr("Mustafa") }
    ]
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
