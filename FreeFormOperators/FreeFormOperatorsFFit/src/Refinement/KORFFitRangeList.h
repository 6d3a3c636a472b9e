#ifndef KORFFitRangeList_h
#define KORFFitRangeList_h

#include <cstddef>

// The ranges of consecutive spans (first and last span, from 1) that the iteration works on, with a
// flag byte each (-1: flagged), in one pool block carved by FRFWLALTB.
struct KORFFitRangeList
{
  long count = 0;
  int* first = nullptr;
  int* last = nullptr;
  signed char* flags = nullptr;
  void* handle = nullptr;
  long capacity = 0;
  long units = 0;
  std::ptrdiff_t positions[3] = {};
  const void* base = nullptr;

  // Room for iRanges ranges, the present ones kept; error 36.
  int Reserve(long iRanges, int& oError);
  // One range over every span.
  int SetAll(long iSpans, int& oError);
  void Release();
};

#endif
