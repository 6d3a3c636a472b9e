#ifndef KORPCurveEquationsManager_h
#define KORPCurveEquationsManager_h

#include "KORTOVClassTail.h"

class KORMathFunctionX;
class KORPCurveTOV;

// The parameter-plane equation cache of one curve in a parameter plane: the global u and v functions
// over all arcs, the extra functions of the curve's class, and the u and v functions of every arc.
// Sizes come from the curve's GetPEquationsSize (offset, arc count, extra count): arc a runs from
// 1 - offset to arc count - offset; an arc count of 0 means that arcs are not cached.
//
// Table layout (2 + extra count + 2 x arc count entries): entries 0 and 1 the global u and v, then the
// extra functions, then the u functions of the arcs followed by their v functions, so that
// Equations()[a] is u of arc a and Equations()[a + arc count] its v. The owner frees the functions
// (DeleteEquations, DeleteFunctions, DeleteGlobalEquations) before the manager, whose destructor frees
// the table only.
//
// Managers come from their own pool.
class KORPCurveEquationsManager
{
  KORDeclareTOVPool

public:
  // An empty cache sized for iCurve.
  explicit KORPCurveEquationsManager(const KORPCurveTOV& iCurve);
  // A cache sized for iCurve's current sizes that takes over every function of ioOld: its arc
  // equations into the same arc numbers, its extra functions, its global pair. ioOld is left empty.
  KORPCurveEquationsManager(const KORPCurveTOV& iCurve, KORPCurveEquationsManager& ioOld);
  ~KORPCurveEquationsManager();
  KORPCurveEquationsManager(const KORPCurveEquationsManager&) = delete;
  KORPCurveEquationsManager& operator=(const KORPCurveEquationsManager&) = delete;

  KORMathFunctionX** Equations() const { return _table + 1 + _functionsSize + _offsetIndex; }
  KORMathFunctionX** Functions() const { return _table + 2; }
  KORMathFunctionX** GlobalEquations() const { return _table; }
  short GetOffsetIndex() const { return _offsetIndex; }
  // The number of arcs with cached equations.
  short GetMaxCount() const { return _maxCount; }
  short GetFunctionsSize() const { return _functionsSize; }
  // 1 when arc iArc has entries in the table.
  int HasArc(long iArc) const { return iArc >= 1 - _offsetIndex && iArc <= _maxCount - _offsetIndex; }

  void DeleteEquations();
  void DeleteFunctions();
  void DeleteGlobalEquations();

  // Extends the cached global pair over the arcs that iCurve gained by an extrapolation (this manager
  // already sized for them); nothing when no global pair is cached.
  void ExtrapolGlobalEquations(const KORPCurveTOV& iCurve, long iOldMaxCount, long iOldOffsetIndex);

private:
  void Initialize(const KORPCurveTOV& iCurve);
  long TableSize() const { return 2L + _functionsSize + 2L * _maxCount; }
  static void Free(KORMathFunctionX*& ioFunction);

  KORMathFunctionX** _table;
  short _offsetIndex;
  short _maxCount;
  short _functionsSize;
};

#endif
