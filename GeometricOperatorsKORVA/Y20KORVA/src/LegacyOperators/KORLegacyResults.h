#ifndef KORLegacyResults_h
#define KORLegacyResults_h

#include "KORError.h"

#include <new>
#include <vector>

class KORBaseUnknown;
class KORCartesianPoint;
class KORCurve;
class KORGeoFactory;
class KORPointOnCurve;
class KORPointOnSurface;
class KORSurface;

// What the intersections and projections share: their bound results, the kernel's result pile, the
// points made on their inputs at the kernel's parameters.

// Bound result objects of a run, a reference held on each (null entries allowed), released together.
class KORLegacyBoundResults
{
public:
  KORLegacyBoundResults() = default;
  ~KORLegacyBoundResults() { Clear(); }
  KORLegacyBoundResults(const KORLegacyBoundResults&) = delete;
  KORLegacyBoundResults& operator=(const KORLegacyBoundResults&) = delete;

  void Clear();
  // Room for n more results; a failed allocation raises the resource error 0x20001.
  void Reserve(long iCount);
  void Add(KORBaseUnknown* iResult) { _results.push_back(iResult); }
  // Puts another bound object (a reference already held) at a position; the former one is released.
  void Replace(long iIndex, KORBaseUnknown* iResult);
  long Count() const { return static_cast<long>(_results.size()); }
  // The result at an index, null outside.
  KORBaseUnknown* At(long iIndex) const;

private:
  std::vector<KORBaseUnknown*> _results;
};

// Reserves room for n more results, raising the resource error 0x20001 when it cannot.
template <class T>
void KORLegacyReserve(std::vector<T>& ioResults, long iCount)
{
  try
  {
    ioResults.reserve(ioResults.size() + static_cast<std::size_t>(iCount > 0 ? iCount : 0));
  }
  catch (const std::bad_alloc&)
  {
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  }
}

// A legacy element bound to the interface named: a reference the caller releases, null for element 0.
KORBaseUnknown* KORLegacyBind(int iElement, const char* iInterfaceName);

// The kernel's result pile opened by a routine: freed on every exit. End frees it at once and raises a
// failure when iTested (a failure on an error path is not looked at).
class KORLegacyPileScope
{
public:
  KORLegacyPileScope() = default;
  ~KORLegacyPileScope();
  KORLegacyPileScope(const KORLegacyPileScope&) = delete;
  KORLegacyPileScope& operator=(const KORLegacyPileScope&) = delete;
  void End(bool iTested);

private:
  bool _open = true;
};

// The next element of the pile bound as a point; a failed pop raises.
KORCartesianPoint* KORLegacyPopPoint();

// A point of the factory on a curve (a surface) at the kernel's arc and local parameter (patches and
// parameters), the start limit as model; nothing is converted.
KORPointOnCurve* KORLegacyPointOnCurveAt(KORGeoFactory* iFactory, KORCurve* iCurve, int iArc, double iLocal);
KORPointOnSurface* KORLegacyPointOnSurfaceAt(KORGeoFactory* iFactory, KORSurface* iSurface, const int* iPatches,
                                             const double* iUV);

// The element and the model of an input through its legacy implementation; element 0 for anything else.
struct KORLegacyElement
{
  int element = 0;
  int model = 0;
};
KORLegacyElement KORLegacyElementOf(const KORBaseUnknown* iInput);

// The curve on a surface of a legacy curve: the first edge laid on the curve whose support is the
// surface's element, bound as a p-curve (a reference for the caller); null when there is none. When
// iTested, the failures of the walk (but that of the support's address) raise; else they end it.
KORBaseUnknown* KORLegacyPCurveOf(int iCurve, int iSurface, bool iTested);

// Whether an input is of the class named (its interfaces answer for their own class and its bases).
bool KORLegacyIsKind(const KORBaseUnknown* iInput, const char* iClassName);

// Whether an iteration index is within n results.
inline bool KORLegacyWithin(long iIndex, long iCount) { return iIndex >= 0 && iIndex < iCount; }

#endif
