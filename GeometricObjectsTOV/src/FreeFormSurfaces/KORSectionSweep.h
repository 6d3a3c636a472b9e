#ifndef KORSectionSweep_h
#define KORSectionSweep_h

class KORKnotVector;
class KORMathFunctionX;
class KORMathSetOfLongs;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;
class KORTOVOutput;

// What the surfaces swept by a section along n samples at increasing parameters (the circular sweep
// and the generic fillet) share: U runs over the knot vector of the sample parameters, U arc k
// (1..n - 1) joining samples k - 1 and k with its local value from 0 to the arc's length; V is one
// patch whose local value is the global v.
class KORSectionSweep
{
public:
  KORSectionSweep(const KORKnotVector& iKnots, long iCount, const KORSurParamReference* iReference)
    : _knots(iKnots), _count(iCount), _reference(iReference)
  {
  }

  double ArcLength(long iArc) const;
  // Input error 0x20006 "Arc Number" for a U arc outside 1..n - 1.
  void CheckArc(long iArc) const;
  // Input error 0x20008 naming the refused input iWhat.
  [[noreturn]] static void RefuseInput(const char* iWhat);

  void CreateParam(double iLocalU, long iPatchU, double iLocalV, long iPatchV, KORSurParam& oParam) const;
  void CreateParam(double iGlobalU, double iGlobalV, KORSurParam& oParam) const;
  // (n - 1, 1).
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const;
  // The same as a new set, owned by the caller.
  KORMathSetOfLongs* NewNumberOfComponent() const;
  // The whole U range, or that of U arc iArc (CheckArc), with V from iVLow to iVHigh.
  KORSurLimits MaxLimits(double iVLow, double iVHigh) const;
  KORSurLimits InternalMaxLimits(long iArc, double iVLow, double iVHigh) const;

  // The eleven one-variable functions of U arc iArc in a surface's auxiliary table (iAuxiliary,
  // iCount slots, 11 per arc from the first): iMake fills entries 0 to 8 and 10 on first use, and
  // entry 9 remembers entry 10, the quantity that the three coordinates share, for one u. CheckArc;
  // internal error 0x20008 iMethod when the table has no room for the arc.
  template <class Make>
  KORMathFunctionX** ArcFunctions(long iArc, KORMathFunctionX** iAuxiliary, long iAuxiliaryCount,
                                  const char* iMethod, Make iMake) const;

  // The dump of the knot vector and the count of samples.
  void DumpKnots(KORTOVOutput& oOutput) const;

private:
  KORMathFunctionX** ArcEntries(long iArc, KORMathFunctionX** iAuxiliary, long iAuxiliaryCount,
                                const char* iMethod) const;
  // Entry 9 of arc entries whose others are made.
  static void RememberShared(KORMathFunctionX** ioEntries);

  const KORKnotVector& _knots;
  long _count;
  const KORSurParamReference* _reference;
};

template <class Make>
KORMathFunctionX** KORSectionSweep::ArcFunctions(long iArc, KORMathFunctionX** iAuxiliary, long iAuxiliaryCount,
                                                 const char* iMethod, Make iMake) const
{
  KORMathFunctionX** entries = ArcEntries(iArc, iAuxiliary, iAuxiliaryCount, iMethod);
  if (!entries[0])
  {
    iMake(entries);
    RememberShared(entries);
  }
  return entries;
}

#endif
