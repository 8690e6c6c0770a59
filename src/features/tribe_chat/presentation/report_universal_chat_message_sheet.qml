import QtQuick
import Tamsel

// The universal chat's report sheet: the tribe room's, on the universal chat's holder.
ReportTribeMessageSheet {
}
