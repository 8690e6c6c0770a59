import QtQuick
import Tamsel

// The champions' round countdown: the same card as the season's.
ChallengesTimerCard {}
