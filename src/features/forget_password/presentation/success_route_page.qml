import QtQuick
import Tamsel

// "/success-page": the kit's success page with the route's title and message; "Ok" closes it.
SuccessPage {
    property var route
    onDone: Context.popRoute()
}
