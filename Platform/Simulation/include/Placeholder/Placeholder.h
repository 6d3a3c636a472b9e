// Removed once the library exports headers of its own.
