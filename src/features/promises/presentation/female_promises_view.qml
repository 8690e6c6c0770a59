import Tamsel

// The pending promises of women.
PendingPromisesList {
    male: false
}
