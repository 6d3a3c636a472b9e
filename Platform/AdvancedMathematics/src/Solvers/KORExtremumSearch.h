#ifndef KORExtremumSearch_h
#define KORExtremumSearch_h

#include "KORMathFunctionX.h"

#include <vector>

// One search for the local minima of a function, or of its opposite for the maxima, in a closed
// interval (KORMathFunctionX::Minimize and Maximize): a sampling gives the candidates, each is refined
// on its two neighbouring cells (zero of the slope, else golden section), then the options filter them.
class KORExtremumSearch
{
public:
  // iSign 1 for minima, -1 for maxima.
  KORExtremumSearch(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain, const KORMathAttrList* iOptions,
                    int iSign);

  KORMathDiagnostic Run(KORMathSetOfPointsND& ioExtrema);

private:
  struct Extremum
  {
    double t;
    double value;
  };

  // The searched function: f for minima, -f for maxima.
  double Value(double iT) const { return _sign * _function.Eval(iT); }
  double Slope(double iT) const { return _sign * _function.EvalFirstDeriv(iT); }
  // The lowest point near sample iT, looked for in [iLeft, iRight].
  Extremum Refine(double iLeft, double iT, double iValue, double iRight) const;
  void AddEnd(double iEnd, double iValue, double iNext, double iNextValue);
  // With the interval forms, the global extremum is certain: cells whose enclosure may go below the
  // best value met are split, best first, and a lower sample inside one is refined.
  void SearchBelowTheSamples(const std::vector<double>& iT, const std::vector<double>& iValues);
  void Filter();

  const KORMathFunctionX& _function;
  const KORMathAttrList* _options;
  int _sign;
  double _low;
  double _high;
  double _abscissaTolerance;
  std::vector<Extremum> _extrema;
};

#endif
