import QtQuick
import Tamsel

// A tribe's cups on its card: the yellow cup above the number.
CupsPill {
    property string cups

    stacked: true
    text: cups
}
