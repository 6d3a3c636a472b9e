// Holds the library until its first class lands.
