import Tamsel

// The pending promises of men.
PendingPromisesList {
    male: true
}
