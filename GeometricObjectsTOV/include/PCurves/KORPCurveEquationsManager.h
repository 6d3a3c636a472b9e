#ifndef KORPCurveEquationsManager_h
#define KORPCurveEquationsManager_h

#include "KORCurveEquationsTable.h"
#include "KORTOVClassTail.h"

class KORPCurveTOV;

inline constexpr KORTOVClassConstants KORPCurveEquationsManagerConstants{"KORPCurveEquationsManager", 0, 0u, 100};

// The parameter-plane equation cache of one curve in a parameter plane: the global u and v functions
// over all arcs, the extra functions of the curve's class, and the u and v functions of every arc, in a
// table of dimension 2 (KORCurveEquationsTable): Equations()[a] is u of arc a and
// Equations()[a + arc count] its v. Sizes come from the curve's GetPEquationsSize (offset, arc count,
// extra count); an arc count of 0 means that arcs are not cached.
//
// Managers come from their own pool.
class KORPCurveEquationsManager : public KORCurveEquationsTable<2>
{
  KORDeclareTOVPool

public:
  // An empty cache sized for iCurve.
  explicit KORPCurveEquationsManager(const KORPCurveTOV& iCurve);
  // A cache sized for iCurve's current sizes that takes over every function of ioOld: its arc
  // equations into the same arc numbers, its extra functions, its global pair. ioOld is left empty.
  KORPCurveEquationsManager(const KORPCurveTOV& iCurve, KORPCurveEquationsManager& ioOld);
  ~KORPCurveEquationsManager();

  // 1 when arc iArc has entries in the table.
  int HasArc(long iArc) const { return HasSlot(iArc); }

  // Extends the cached global pair over the arcs that iCurve gained by an extrapolation (this manager
  // already sized for them); nothing when no global pair is cached.
  void ExtrapolGlobalEquations(const KORPCurveTOV& iCurve, long iOldMaxCount, long iOldOffsetIndex);

private:
  static Sizes SizesOf(const KORPCurveTOV& iCurve);
};

#endif
