#ifndef TOVHeaderStream_h
#define TOVHeaderStream_h

// Marker of every record header: a reader that does not find it there reads a corrupted stream.
inline constexpr short TOVHeaderMarker = 179;

// The 21-byte header of a record of the container stream, fields in stream order: tag (4 bytes),
// type number (2), marker (2), first length (4), second length (4), reserved (2), three state bytes.
struct TOVHeaderStream
{
  unsigned long tag = 0;
  short type = 0;
  short marker = TOVHeaderMarker;
  unsigned long firstLength = 0;
  unsigned long secondLength = 0;
  unsigned short reserved = 0;
  unsigned char stateBytes[3] = {0, 0, 0};
};

// Size of a header on the stream.
inline constexpr unsigned long TOVHeaderStreamSize = 21;

// All fields 0 but the marker: readers start from a copy of it.
extern const TOVHeaderStream TOVHeaderStandard;

#endif
