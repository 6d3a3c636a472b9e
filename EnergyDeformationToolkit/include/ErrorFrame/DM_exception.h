#ifndef DM_exception_h
#define DM_exception_h

// What a frame throws: one negative code (-1 to -18 for faults, -24 for a failed allocation). Caught
// by value.
class DM_exception
{
public:
  explicit DM_exception(int iCode) : code(iCode) {}

  int code;
};

#endif
