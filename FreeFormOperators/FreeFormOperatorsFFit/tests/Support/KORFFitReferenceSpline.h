#ifndef KORFFitReferenceSpline_h
#define KORFFitReferenceSpline_h

#include "KORKnotVector.h"
#include "KORMathPolynomX.h"

#include <vector>

// A B-spline evaluated through the modeler's knot vector, not the kernel's tables: the independent
// truth of the kernel's tests. Knots are distinct values with multiplicities; poles one per column.
class KORFFitReferenceSpline
{
public:
  KORFFitReferenceSpline(long iDegree, const std::vector<double>& iKnots, const std::vector<long>& iMultiplicities)
    : _knots(iDegree, 0, static_cast<long>(iKnots.size()), iKnots.data(), iMultiplicities.data(), 0),
      _degree(iDegree)
  {
  }

  long Poles() const { return _knots.GetNumberOfControlPoints(); }

  // The value (iDerivative 0) or a derivative of the spline of poles iPoles at t.
  double Eval(const std::vector<double>& iPoles, double iT, int iDerivative = 0) const
  {
    double local = 0.;
    long arc = 0;
    _knots.ConvertGlobalToLocalParameter(iT, local, arc);
    long first = 0;
    _knots.FirstVertexForOneArc(arc, first);
    const KORMathPolynomX* const* basis = _knots.GetPolynomialBasisForOneArc(arc);
    double value = 0.;
    for (long j = 0; j <= _degree; ++j)
    {
      const double b = iDerivative == 0   ? basis[j]->Eval(local)
                       : iDerivative == 1 ? basis[j]->EvalFirstDeriv(local)
                                          : basis[j]->EvalSecondDeriv(local);
      value += b * iPoles[static_cast<std::size_t>(first - 1 + j)];
    }
    return value;
  }

private:
  KORKnotVector _knots;
  long _degree;
};

#endif
