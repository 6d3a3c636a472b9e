#ifndef KORMK_STREAM_h
#define KORMK_STREAM_h

// The reading switch offered to readers of containers: every object, or only the needed ones
// (environment variable KORMK_STREAM equal to "OnlyNeeded").
class KORMK_STREAM
{
public:
  enum KindOfUnstream : int
  {
    Unknown = -1,
    ReadEverything = 0,
    OnlyNeeded = 1
  };

  // Read once, on the first call.
  static KindOfUnstream UnstreamManagement();

  static KindOfUnstream _current;
};

#endif
