#ifndef KORFillTestCombs_h
#define KORFillTestCombs_h

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathFunctionX.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORTOVOutput.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

// A rigid frame tilted about a skew axis and moved off the origin: the fill tests build their data in
// (x, y, z) of this frame so that no result depends on the global axes.
struct KORFillTestFrame
{
  KORMathVector e1, e2, e3;
  KORMathPoint origin;

  KORFillTestFrame() : origin(3.1, -2.4, 1.7)
  {
    KORMathVector axis(0.3, -0.5, 0.8);
    axis.Normalize();
    const double angle = 0.9, c = std::cos(angle), s = std::sin(angle);
    auto rotate = [&](const KORMathVector& v) {
      return c * v + s * (axis ^ v) + ((1.0 - c) * (axis * v)) * axis;
    };
    e1 = rotate(KORMathVector(1, 0, 0));
    e2 = rotate(KORMathVector(0, 1, 0));
    e3 = rotate(KORMathVector(0, 0, 1));
  }
  KORMathPoint At(double x, double y, double z = 0.0) const { return origin + x * e1 + y * e2 + z * e3; }
  KORMathVector Along(double x, double y, double z = 0.0) const { return x * e1 + y * e2 + z * e3; }
};

// A comb of two forms from its boundary poles and its second row, pole by pole, on a knot vector
// (Bezier on [0, 1] when null).
inline KORFrFNurbsMultiForm KORFillTestComb(const std::vector<KORMathPoint>& iBoundary,
                                            const std::vector<KORMathPoint>& iRow, const KORKnotVector* iKnots = nullptr)
{
  const long n = static_cast<long>(iBoundary.size());
  KORMathSetOfPoints set(2 * n);
  for (long j = 0; j < n; ++j)
  {
    set.SetPoint(iBoundary[static_cast<size_t>(j)], 2 * j);
    set.SetPoint(iRow[static_cast<size_t>(j)], 2 * j + 1);
  }
  if (!iKnots)
    return KORFrFNurbsMultiForm(&set, n, 2);
  return KORFrFNurbsMultiForm(&set, 0, iKnots, 3, 2, nullptr);
}

// The four border combs of a pole grid (u major), in loop order from v = 0, each running on.
inline std::vector<KORFrFNurbsMultiForm> KORFillTestBorderCombs(const std::vector<std::vector<KORMathPoint>>& iPoles)
{
  const size_t nu = iPoles.size(), nv = iPoles[0].size();
  std::vector<KORMathPoint> a0, a1, b0, b1, c0, c1, d0, d1;
  for (size_t i = 0; i < nu; ++i)
  {
    a0.push_back(iPoles[i][0]);
    a1.push_back(iPoles[i][1]);
    c0.push_back(iPoles[nu - 1 - i][nv - 1]);
    c1.push_back(iPoles[nu - 1 - i][nv - 2]);
  }
  for (size_t j = 0; j < nv; ++j)
  {
    b0.push_back(iPoles[nu - 1][j]);
    b1.push_back(iPoles[nu - 2][j]);
    d0.push_back(iPoles[0][nv - 1 - j]);
    d1.push_back(iPoles[1][nv - 1 - j]);
  }
  return {KORFillTestComb(a0, a1), KORFillTestComb(b0, b1), KORFillTestComb(c0, c1), KORFillTestComb(d0, d1)};
}

// Form iForm (from 0) of a multi-form, or its derivative of order iOrder (0 to 2), at a global
// parameter, through its global equation.
inline KORMathVector KORFillTestEval(const KORMathNurbsMultiForm& iForms, long iForm, double iT, int iOrder = 0)
{
  KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
  iForms.GetGlobalEquation(iForm, x, y, z);
  const std::unique_ptr<KORMathFunctionX> fx(x), fy(y), fz(z);
  auto at = [&](const KORMathFunctionX& f) {
    return iOrder == 0 ? f.Eval(iT) : iOrder == 1 ? f.EvalFirstDeriv(iT) : f.EvalSecondDeriv(iT);
  };
  return KORMathVector(at(*fx), at(*fy), at(*fz));
}

// Every pole of a multi-form.
inline std::vector<KORMathPoint> KORFillTestPoles(const KORMathNurbsMultiForm& iForm)
{
  const KORMathPoint* poles = iForm.GetControlPoints();
  return std::vector<KORMathPoint>(poles, poles + iForm.GetNumberOfCPs());
}

// Captures the modeler's standard output and restores it on every exit.
struct KORFillTestOutput
{
  std::ostringstream text;
  std::ostream* previous;
  KORFillTestOutput() : previous(KORTOVOutput::_std_out.SetStream(&text)) {}
  ~KORFillTestOutput() { KORTOVOutput::_std_out.SetStream(previous ? previous : &std::cout); }
  KORFillTestOutput(const KORFillTestOutput&) = delete;
  KORFillTestOutput& operator=(const KORFillTestOutput&) = delete;
};

#endif
