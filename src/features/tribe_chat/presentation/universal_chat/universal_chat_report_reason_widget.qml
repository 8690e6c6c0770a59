import QtQuick
import Tamsel

// A reason for reporting a universal chat message: the tribe room's reason.
ReportReasonWidget {
}
