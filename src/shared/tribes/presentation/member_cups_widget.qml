import QtQuick
import Tamsel

// A member's cups on his row: the outlined cup beside the number.
CupsPill {
    property string cups

    icon: "qrc:/assets/icons/outlined_cup.svg"
    iconTint: Colours.cupIcon
    text: cups
}
