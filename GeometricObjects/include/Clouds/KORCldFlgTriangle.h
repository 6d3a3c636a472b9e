#ifndef KORCldFlgTriangle_h
#define KORCldFlgTriangle_h

#include "KORCldFlgBitWord.h"

// The flags of one cloud triangle: the shared states and two treated marks (bits 6 and 7).
class KORCldFlgTriangle : public KORCldFlgBitWord
{
public:
  KORCldFlgTriangle() = default;

  unsigned char IsTreated1() const { return TestBit(6); }
  void SetTreated1() { SetBit(6); }
  void SetUntreated1() { ClearBit(6); }
  void InvTreated1() { InvertBit(6); }

  unsigned char IsTreated2() const { return TestBit(7); }
  void SetTreated2() { SetBit(7); }
  void SetUntreated2() { ClearBit(7); }
  void InvTreated2() { InvertBit(7); }
};

#endif
