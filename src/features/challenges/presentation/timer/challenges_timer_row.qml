import QtQuick
import Tamsel

// The days, hours and minutes of a ChallengesTimerCubit; `ended` runs the dialog's end action.
CountdownRow {}
