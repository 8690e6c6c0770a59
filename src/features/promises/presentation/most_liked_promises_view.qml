import Tamsel

// The feed's tab of the most liked promises.
PromisesList {
    kind: 1
}
