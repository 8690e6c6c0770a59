import QtQuick
import Tamsel

// The champions page's bar: back and the title, drawn over the podium's picture.
SidePageAppBar {
    color: "transparent"
}
