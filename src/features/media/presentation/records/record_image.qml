import Tamsel

// A session's cover in its rounded frame, darkened with the check badge once watched.
CoverImage {}
