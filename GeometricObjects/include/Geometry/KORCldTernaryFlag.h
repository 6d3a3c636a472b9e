#ifndef KORCldTernaryFlag_h
#define KORCldTernaryFlag_h

// A cell property as a two-bit field: held by none of the cell's points, by some of them (the
// points' own flags decide) or by all of them. A stored 2 is read as some.
enum KORCldTernaryFlag
{
  KORCldFlagNone = 0,
  KORCldFlagSome = 1,
  KORCldFlagAll = 3
};

#endif
