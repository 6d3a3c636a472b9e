#ifndef KORRootSearch_h
#define KORRootSearch_h

#include "KORMathFunctionX.h"

#include <cstdint>
#include <vector>

// One search for every root of a function in a closed interval (KORMathFunctionX::Solve). Roots are
// gathered as candidates (bracketed sign changes, touching minima of |f|, points where |f| is within
// the tolerance), then merged: candidates closer than the abscissa tolerance, or joined by a stretch
// where |f| stays within the value tolerance, are one root.
class KORRootSearch
{
public:
  KORRootSearch(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain, const KORMathAttrList* iOptions);

  // The general search: sampling, then each cell of the sampling by interval exclusion and
  // subdivision when the function has interval forms, or by the signs of values and slopes.
  KORMathDiagnostic Run(KORMathSetOfPointsND& ioRoots);
  // The same search in two steps, for a caller that knows where the roots can be: Sample (true when
  // the samples already settle the search, oDiagnostic then its answer), then SearchWithin, whose cells
  // are searched only where they meet one of the iReachCount intervals. The very answer of Run when the
  // cells left out hold no point where |f| comes within four value tolerances.
  // With iLazy and a value tolerance among the options, the samples are evaluated only where the
  // search reads them (the ends, the cells searched), every decision and root the same as with all of
  // them: a caller that searches few cells spares the rest.
  bool Sample(KORMathSetOfPointsND& ioRoots, KORMathDiagnostic& oDiagnostic, bool iLazy = false);
  void SearchWithin(const KORMathInterval* iReaches, int iReachCount, KORMathSetOfPointsND& ioRoots);
  // After Sample: the value tolerance of the search and the width of its cells.
  double SearchTolerance() const { return _valueTolerance; }
  double CellWidth() const { return (_high - _low) / static_cast<double>(_samples); }

  // For kinds with closed forms: the value tolerance (the option, or iDefault when absent), a
  // candidate root, and the merged roots appended to the set.
  double ValueTolerance(double iDefault) const { return _toleranceGiven ? _valueTolerance : iDefault; }
  double AbscissaTolerance() const { return _abscissaTolerance; }
  void AddCandidate(double iT, bool iLocated = true);
  void AppendRoots(KORMathSetOfPointsND& ioRoots);

private:
  struct Candidate
  {
    double t;
    double size;  // |f(t)|
    bool located; // a sign change or an extremum, rather than a point where |f| is small
  };

  void SearchCells(const KORMathInterval* iReaches, int iReachCount);
  double Value(double iT) const { return _function.Eval(iT); }
  // Sample iIndex, evaluated on first request when the sampling is lazy.
  double SampleAt(long iIndex);
  // Every sample not yet evaluated.
  void CompleteSamples();
  // Whether the largest |sample| exceeds iValue (NaN samples left out), completing the samples only
  // when those evaluated cannot tell.
  bool LargestSampleExceeds(double iValue);
  void SolveCell(double iA, double iFA, double iB, double iFB, long iDepth);
  // Sign change or touching minimum in a cell, from values and slopes.
  void AnalyseCell(double iA, double iFA, double iB, double iFB);
  void AddBracketed(double iA, double iFA, double iB, double iFB);
  void AddNearZeroEnds(double iA, double iFA, double iB, double iFB);
  bool IsSameRoot(const Candidate& iFirst, const Candidate& iSecond) const;
  // The root of a cluster of candidates from iFirst to iLast: where the slope vanishes inside it (a
  // touching root, located far better than by the smallest |f|, which is rounding noise there), else
  // the best candidate.
  double ClusterRoot(const Candidate& iBest, double iFirst, double iLast) const;

  const KORMathFunctionX& _function;
  double _low;
  double _high;
  long _samples = 100;
  bool _toleranceGiven = false;
  double _valueTolerance = 0.0;
  double _abscissaTolerance;
  double _minimalCell = 0.0;
  double _largestSample = 0.0;
  bool _intervalValue = false;
  bool _intervalSlope = false;
  long _budget = 20000;
  std::vector<double> _values;
  // Which samples a lazy sampling has read, one bit each (a lazy sampling has at most kLazyCount).
  static constexpr long kLazyCount = 256;
  std::uint64_t _known[kLazyCount / 64] = {};
  bool _lazy = false;
  long _unknown = 0;
  std::vector<Candidate> _candidates;
};

// Appends the roots in increasing order, those closer than iTolerance to the previous one left out
// (a root where two parts of a function meet is found by both).
void KORAppendDistinctRoots(std::vector<double>& ioRoots, double iTolerance, KORMathSetOfPointsND& ioSet);

#endif
