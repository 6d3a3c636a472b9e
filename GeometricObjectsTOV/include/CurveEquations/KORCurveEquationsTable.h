#ifndef KORCurveEquationsTable_h
#define KORCurveEquationsTable_h

#include <functional>

class KORCurveBaseTOV;
class KORMathFunctionX;

// The function table of an equation cache of Dimension coordinates (3 for a curve in space, 2 for the
// (u, v) of a curve in a parameter plane): the global equation, the extra functions of the curve's
// class and the coordinate functions of every arc slot. Arc slot b runs from 1 - offset index to
// maximum count - offset index.
//
// Table layout: entries 0 to Dimension - 1 the global equation, then the functions size extra
// functions, then Dimension blocks of maximum count entries, one per coordinate, for the arc slots:
// Equations()[b + c x maximum count] is coordinate c of slot b. The owner frees the functions
// (DeleteEquations, DeleteFunctions, DeleteGlobalEquations) before the table, whose destructor frees
// the table only.
template <int Dimension>
class KORCurveEquationsTable
{
public:
  KORCurveEquationsTable(const KORCurveEquationsTable&) = delete;
  KORCurveEquationsTable& operator=(const KORCurveEquationsTable&) = delete;

  // Position from which arc slot b holds coordinate c at [b + c x maximum count].
  KORMathFunctionX** Equations() const { return _table + Dimension - 1 + _functionsSize + _offsetIndex; }
  // The extra function slots.
  KORMathFunctionX** Functions() const { return _table + Dimension; }
  // The Dimension global functions.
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

protected:
  // The sizes that a curve gives for its cache (offset index, maximum count, functions size).
  struct Sizes
  {
    int offsetIndex = 0;
    int maxCount = 0;
    int functionsSize = 0;
  };
  // The Dimension functions of an arc.
  using ArcEquation = std::function<void(long iArc, const KORMathFunctionX** oFunctions)>;

  // An empty table of the given sizes (negative counts count as 0).
  explicit KORCurveEquationsTable(const Sizes& iSizes);
  ~KORCurveEquationsTable();

  // Takes over every function of ioOld: its arc functions into the same arc slots, its extra functions,
  // its global equation. ioOld is left empty.
  void TakeOver(KORCurveEquationsTable& ioOld);
  // Extends the cached global equation over the arcs that iCurve gained by an extrapolation (this table
  // already sized for them); nothing when no global equation is cached.
  void ExtrapolGlobal(const KORCurveBaseTOV& iCurve, long iOldMaxCount, long iOldOffsetIndex,
                      const ArcEquation& iArcEquation);

private:
  long TableSize() const { return Dimension * (1L + _maxCount) + _functionsSize; }
  static void Free(KORMathFunctionX*& ioFunction);

  KORMathFunctionX** _table;
  short _offsetIndex;
  short _maxCount;
  short _functionsSize;
};

extern template class KORCurveEquationsTable<2>;
extern template class KORCurveEquationsTable<3>;

#endif
