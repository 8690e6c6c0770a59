import QtQuick
import Tamsel

// The days, hours and minutes of the cool-down's PromisesTimerCubit; at its end the dialog
// closes and the composer opens.
CountdownRow {}
