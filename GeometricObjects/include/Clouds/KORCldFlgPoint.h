#ifndef KORCldFlgPoint_h
#define KORCldFlgPoint_h

#include "KORCldFlgBitWord.h"

// The flags of one cloud point: the shared states, meshed (bit 6) and treated (bit 7).
class KORCldFlgPoint : public KORCldFlgBitWord
{
public:
  KORCldFlgPoint() = default;

  unsigned char IsMeshed() const { return TestBit(6); }
  void SetMeshed() { SetBit(6); }
  void SetUnmeshed() { ClearBit(6); }
  void InvMeshed() { InvertBit(6); }

  unsigned char IsTreated() const { return TestBit(7); }
  void SetTreated() { SetBit(7); }
  void SetUntreated() { ClearBit(7); }
  void InvTreated() { InvertBit(7); }
};

#endif
