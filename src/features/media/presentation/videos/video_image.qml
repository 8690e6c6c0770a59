import Tamsel

// A video's thumbnail in its rounded frame, darkened with the check badge once watched.
CoverImage {}
