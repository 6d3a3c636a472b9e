#ifndef KORFrFCouplingBranchKey_h
#define KORFrFCouplingBranchKey_h

#include "KORListPtrKORFrFCompositeCurve.h"

#include <cstdint>
#include <vector>

class KORFrFMovingFrame;

// What the intersection coupling's traced branches are built from, read bit for bit: the frame (pointer,
// working domain, domain limits, section axis at the domain's start) and, per guide, its working arcs and
// every arc's curve, limits, orientation and middle point. The sweeps set the same working domain several
// times per run; within one run (whose curves do not change in place) two equal keys trace the same
// branches, so the second trace can be skipped. Outside a run the key proves nothing and is not read.
class KORFrFCouplingBranchKey
{
public:
  // Reads the inputs; iFirst and iLast hold one entry per guide. Keeps its storage between reads.
  void Read(KORFrFMovingFrame& iFrame, const KORListPtrKORFrFCompositeCurve& iGuides, const long* iFirst,
            const long* iLast);
  void Clear() { _bits.clear(); }
  bool IsEmpty() const { return _bits.empty(); }
  bool operator==(const KORFrFCouplingBranchKey& iOther) const { return _bits == iOther._bits; }
  void Swap(KORFrFCouplingBranchKey& ioOther) { _bits.swap(ioOther._bits); }

private:
  void Push(double iValue);
  void Push(const void* iPointer);
  void Push(long iValue);

  std::vector<std::uint64_t> _bits;
};

#endif
