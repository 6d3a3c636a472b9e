#ifndef KORFrFExtrapolMatchTestScene_h
#define KORFrFExtrapolMatchTestScene_h

#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFShapeConstraint.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <memory>
#include <vector>

// The owned objects of the extrapolation and match tests, and the frame they are drawn in: tilted off
// every canonical direction and moved off the origin.
struct KORFrFExtrapolMatchDeleter
{
  void operator()(KORFrFGeneralBlextShape* iShape) const
  {
    KORFrFGeneralBlextShape* shape = iShape;
    Remove(shape);
  }
  void operator()(KORFrFCoupling* iCoupling) const
  {
    KORFrFCoupling* coupling = iCoupling;
    Remove(coupling);
  }
  void operator()(KORFrFCompositeCurve* iCurve) const
  {
    KORFrFCompositeCurve* curve = iCurve;
    Remove(curve);
  }
  void operator()(KORFrFShapeConstraint* iConstraint) const
  {
    KORFrFShapeConstraint* constraint = iConstraint;
    Remove(constraint);
  }
};
using KORFrFBlextShapePtr = std::unique_ptr<KORFrFGeneralBlextShape, KORFrFExtrapolMatchDeleter>;
using KORFrFBlextCouplingPtr = std::unique_ptr<KORFrFCoupling, KORFrFExtrapolMatchDeleter>;
using KORFrFBlextCcvPtr = std::unique_ptr<KORFrFCompositeCurve, KORFrFExtrapolMatchDeleter>;
using KORFrFBlextConstraintPtr = std::unique_ptr<KORFrFShapeConstraint, KORFrFExtrapolMatchDeleter>;

inline KORMathAxis KORFrFBlextTilted()
{
  const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
  const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
  return KORMathAxis(KORMathPoint(-6., 5., 11.), first, second, first ^ second);
}

inline KORMathPoint KORFrFBlextAt(double iX, double iY, double iZ)
{
  return KORFrFBlextTilted().EvalPoint(iX, iY, iZ);
}

// The section's control points at w, through the flat evaluation.
inline std::vector<KORMathPoint> KORFrFBlextSectionPoles(const KORFrFGeneralBlextShape& iShape, double iW)
{
  const long count = iShape.GetNumberOfPoints();
  std::vector<double> values(static_cast<size_t>(3 * count), 0.0);
  iShape.Eval(iW, values.data());
  std::vector<KORMathPoint> points;
  for (size_t k = 0; k < values.size(); k += 3)
    points.emplace_back(values[k], values[k + 1], values[k + 2]);
  return points;
}

// Parameters spread over the working domain, ends included.
inline std::vector<double> KORFrFBlextSamples(const KORFrFGeneralBlextShape& iShape, int iCount)
{
  const KORMathInterval* domain = iShape.GetOneDomain(iShape.GetWorkingDomain());
  std::vector<double> samples;
  for (int k = 0; k <= iCount; ++k)
    samples.push_back(domain->GetLow() + (domain->GetHigh() - domain->GetLow()) * k / iCount);
  return samples;
}

inline KORMathPoint KORFrFBlextPointOf(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam uv;
  iSurface.CreateParam(iU, iV, uv);
  KORMathPoint point;
  iSurface.EvalPoint(uv, point);
  return point;
}

// The parameter range of a surface: u0, v0, u1, v1.
struct KORFrFBlextRange
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};
inline KORFrFBlextRange KORFrFBlextRangeOf(const KORSurface& iSurface)
{
  KORFrFBlextRange range;
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(range.u0, range.v0, range.u1, range.v1);
  return range;
}

#endif
