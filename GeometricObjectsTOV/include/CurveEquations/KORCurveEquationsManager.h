#ifndef KORCurveEquationsManager_h
#define KORCurveEquationsManager_h

#include "KORCurveEquationsTable.h"
#include "KORTOVClassTail.h"

class KORCurveTOV;

inline constexpr KORTOVClassConstants KORCurveEquationsManagerConstants{"KORCurveEquationsManager", 0, 0u, 100};

// The equation cache of one curve: the global equation (x, y, z), the extra functions of the curve's
// class, and the x, y, z functions of every arc slot, in a table of dimension 3 (KORCurveEquationsTable).
// Sizes come from the curve's GetEquationsSize. The manager owns every function in its table, except
// the arc functions of a curve that keeps them itself (its DeleteEquations does nothing).
//
// Managers come from their own pool.
class KORCurveEquationsManager : public KORCurveEquationsTable<3>
{
  KORDeclareTOVPool

public:
  // An empty cache sized for iCurve.
  explicit KORCurveEquationsManager(const KORCurveTOV& iCurve);
  // A cache sized for iCurve's current sizes that takes over every function of ioOld: its arc
  // equations into the same arc slots, its extra functions, its global equation. ioOld is left empty.
  KORCurveEquationsManager(const KORCurveTOV& iCurve, KORCurveEquationsManager& ioOld);
  ~KORCurveEquationsManager();

  // Extends the cached global equation over the arcs that iCurve gained by an extrapolation (this
  // manager already sized for them); nothing when no global equation is cached.
  void ExtrapolGlobalEquations(const KORCurveTOV& iCurve, long iOldMaxCount, long iOldOffsetIndex);

private:
  static Sizes SizesOf(const KORCurveTOV& iCurve);
};

#endif
