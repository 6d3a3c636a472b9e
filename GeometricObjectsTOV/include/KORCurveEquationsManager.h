#ifndef KORCurveEquationsManager_h
#define KORCurveEquationsManager_h

#include "KORTOVClassTail.h"

class KORCurveTOV;
class KORMathFunctionX;

// The equation cache of one curve: the global equation (x, y, z), the extra functions of the curve's
// class, and the x, y, z functions of every arc slot. Sizes come from the curve's GetEquationsSize:
// arc slot b runs from 1 - offset index to maximum count - offset index.
//
// Table layout: entries 0 to 2 the global equation, then the functions size extra functions, then
// three blocks of maximum count entries for the x, y and z functions of the arcs. The manager owns
// every function in its table, except the arc functions of a curve that keeps them itself (its
// DeleteEquations does nothing); the owner frees the functions (DeleteEquations, DeleteFunctions,
// DeleteGlobalEquations) before the manager, whose destructor frees the table only.
//
// Managers come from their own pool.
class KORCurveEquationsManager
{
  KORDeclareTOVPool

public:
  // An empty cache sized for iCurve.
  explicit KORCurveEquationsManager(const KORCurveTOV& iCurve);
  // A cache sized for iCurve's current sizes that takes over every function of ioOld: its arc
  // equations into the same arc slots, its extra functions, its global equation. ioOld is left empty.
  KORCurveEquationsManager(const KORCurveTOV& iCurve, KORCurveEquationsManager& ioOld);
  ~KORCurveEquationsManager();
  KORCurveEquationsManager(const KORCurveEquationsManager&) = delete;
  KORCurveEquationsManager& operator=(const KORCurveEquationsManager&) = delete;

  // Position from which arc slot b holds x at [b], y at [b + max count], z at [b + 2 x max count].
  KORMathFunctionX** Equations() const { return _table + _functionsSize + _offsetIndex + 2; }
  // The extra function slots.
  KORMathFunctionX** Functions() const { return _table + 3; }
  // The three global functions.
  KORMathFunctionX** GlobalEquations() const { return _table; }
  short GetOffsetIndex() const { return _offsetIndex; }
  short GetMaxCount() const { return _maxCount; }
  short GetFunctionsSize() const { return _functionsSize; }
  // 1 when arc slot b lies in the table.
  int HasSlot(long iSlot) const { return iSlot >= 1 - _offsetIndex && iSlot <= _maxCount - _offsetIndex; }

  // Free and clear the arc functions, the extra functions, the global functions.
  void DeleteEquations();
  void DeleteFunctions();
  void DeleteGlobalEquations();

  // Extends the cached global equation over the arcs that iCurve gained by an extrapolation (this
  // manager already sized for them); nothing when no global equation is cached.
  void ExtrapolGlobalEquations(const KORCurveTOV& iCurve, long iOldMaxCount, long iOldOffsetIndex);

private:
  void Initialize(const KORCurveTOV& iCurve);
  long TableSize() const { return 3L * _maxCount + _functionsSize + 3; }
  static void Free(KORMathFunctionX*& ioFunction);

  KORMathFunctionX** _table;
  short _offsetIndex;
  short _maxCount;
  short _functionsSize;
};

#endif
