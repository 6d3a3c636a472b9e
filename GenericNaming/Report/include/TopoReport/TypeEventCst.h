#ifndef TypeEventCst_h
#define TypeEventCst_h

// Kind of a topological event. As a translation rule, -1 means that the journal kind is ignored.
enum TypeEventCst : int
{
  SUPPRESS = 0,
  REPLACE = 1,
  REFERENCE = 2,
  GENER = 3,
  KEEP = 4,
  COVERING = 5
};

#endif
