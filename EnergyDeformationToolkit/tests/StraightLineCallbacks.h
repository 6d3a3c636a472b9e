#ifndef StraightLineCallbacks_h
#define StraightLineCallbacks_h

#include "DSSupportCallbacks.h"
#include "DS_bspline_basis_func.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// A test-only fill of the support seam: the domain curves are straight lines run at constant speed
// (a degree-1 curve, or control points evenly spaced on a line), cut at the knot lines in closed form.
// The source data of a curve given without a kernel shape is a StraightLineSource.
struct StraightLineSource
{
  double p0[2];  // the point at t0, in the surface's own parameters
  double p1[2];  // the point at t1
  double t0;
  double t1;
  double scale; // kernel domain coordinates are the surface's parameters times scale
};

namespace StraightLineCallbacks
{
using Cuts = std::vector<std::pair<double, int>>;

// The modeler's rule: a cut within tol of a kept one lowers its code; any other is inserted in order.
inline void insertCut(Cuts& ioCuts, double iT, int iCont, double iTol)
{
  size_t pos = 0;
  while (pos < ioCuts.size() && ioCuts[pos].first < iT)
    ++pos;
  if (pos > 0 && iT - ioCuts[pos - 1].first < iTol)
  {
    ioCuts[pos - 1].second = std::min(ioCuts[pos - 1].second, iCont);
    return;
  }
  if (pos < ioCuts.size() && ioCuts[pos].first < iT + iTol)
  {
    ioCuts[pos].second = std::min(ioCuts[pos].second, iCont);
    return;
  }
  ioCuts.insert(ioCuts.begin() + static_cast<long>(pos), {iT, iCont});
}

// Crossings of the line p0 (t0) - p1 (t1) with the lines coordinate dir = values[k] * factor.
inline void addCrossings(Cuts& ioCuts, const double* iP0, const double* iP1, double iT0, double iT1, int iDir,
                         int iCount, const double* iValues, const int* iConts, double iFactor, double iTol)
{
  const double a = iP0[iDir];
  const double b = iP1[iDir];
  if (std::fabs(b - a) < 1e-14)
    return;
  for (int k = 0; k < iCount; ++k)
  {
    const double s = (iValues[k] * iFactor - a) / (b - a);
    if (s < -1e-12 || s > 1.0 + 1e-12)
      continue;
    insertCut(ioCuts, iT0 + s * (iT1 - iT0), iConts ? iConts[k] : 10, iTol);
  }
}

inline double* answer(const Cuts& iCuts, double iScaleOut, int*& oCont, int& oSegCount)
{
  auto* params = new double[iCuts.size()];
  oCont = new int[iCuts.size()];
  for (size_t i = 0; i < iCuts.size(); ++i)
  {
    params[i] = iCuts[i].first * iScaleOut;
    oCont[i] = iCuts[i].second;
  }
  oSegCount = static_cast<int>(iCuts.size()) - 1;
  return params;
}

inline double* segmentPfunc(DS_pfunc* iCurve, DS_pfunc*, int iCountU, double* iKnotU, int* iContU, int iCountV,
                            double* iKnotV, int* iContV, int*& oCont, int& oSegCount)
{
  double t[2];
  iCurve->domain_min(&t[0]);
  iCurve->domain_max(&t[1]);
  double ends[4];
  if (iCurve->eval(2, t, 0, 4, ends) != 0)
    return nullptr;
  const double tol = 1e-9 * std::max(1.0, t[1] - t[0]);
  Cuts cuts;
  auto* basis = static_cast<DS_bspline_basis_func*>(iCurve->get_basis(0));
  if (basis && basis->basis_type() == 1)
    for (int i = 0; i < basis->knot_count(); ++i)
      insertCut(cuts, basis->knot()[i], 10, tol);
  else
  {
    insertCut(cuts, t[0], 10, tol);
    insertCut(cuts, t[1], 10, tol);
  }
  addCrossings(cuts, ends, ends + 2, t[0], t[1], 0, iCountU, iKnotU, iContU, 1.0, tol);
  addCrossings(cuts, ends, ends + 2, t[0], t[1], 1, iCountV, iKnotV, iContV, 1.0, tol);
  return answer(cuts, 1.0, oCont, oSegCount);
}

inline double* segmentSource(void* iSource, DS_pfunc*, int iCountU, double* iKnotU, int* iContU, int iCountV,
                             double* iKnotV, int* iContV, int*& oCont, int& oSegCount)
{
  const auto* source = static_cast<const StraightLineSource*>(iSource);
  const double tol = 1e-9 * std::max(1.0, source->t1 - source->t0);
  Cuts cuts;
  insertCut(cuts, source->t0, 10, tol);
  insertCut(cuts, source->t1, 10, tol);
  const double factor = 1.0 / source->scale;
  addCrossings(cuts, source->p0, source->p1, source->t0, source->t1, 0, iCountU, iKnotU, iContU, factor, tol);
  addCrossings(cuts, source->p0, source->p1, source->t0, source->t1, 1, iCountV, iKnotV, iContV, factor, tol);
  return answer(cuts, 1.0, oCont, oSegCount);
}

inline const DSSupportCallbacks* table()
{
  static const DSSupportCallbacks callbacks = [] {
    DSSupportCallbacks t;
    t.segment_pfunc_1d_by_isolines = &segmentPfunc;
    t.segment_curve_by_pfunc_isolines = &segmentSource;
    return t;
  }();
  return &callbacks;
}
} // namespace StraightLineCallbacks

#endif
