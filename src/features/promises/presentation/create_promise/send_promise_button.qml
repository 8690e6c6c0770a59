import QtQuick
import Tamsel

// "Send": drawn disabled, and deaf to taps, until something is typed.
CustomButton {
    property CreatePromiseCubit cubit: null
    width: ScreenUtil.w(160)
    height: ScreenUtil.h(66)
    radius: ScreenUtil.r(12)
    text: qsTr("Send")
    isEnabled: cubit !== null && cubit.canSend
    onTap: cubit.send()
}
