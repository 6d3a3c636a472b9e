#ifndef KORAttributeStream_h
#define KORAttributeStream_h

// The 12-byte header of the attribute sections of the container stream, fields in stream order:
// tag (4 bytes), type (2), marker (2), length of what the header opens (4).
struct KORAttributeStream
{
  unsigned long tag = 0;
  short type = 0;
  short marker = 0;
  unsigned long length = 0;
};

// Size of an attribute header on the stream.
inline constexpr unsigned long KORAttributeStreamSize = 12;

#endif
