#ifndef KORFrFSectionTestScene_h
#define KORFrFSectionTestScene_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFSection.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation.h"
#include "Support/KORFrFTestContainer.h"

#include <memory>
#include <vector>

// Geometry of the section tests: drawn in a frame tilted off every canonical direction and moved off
// the origin, so that no placement leans on canonical coordinates.
inline KORMathAxis KORSectionTilted()
{
  const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
  const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
  return KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
}

inline KORMathPoint KORSectionAt(double iX, double iY, double iZ)
{
  return KORSectionTilted().EvalPoint(iX, iY, iZ);
}

inline KORMathVector KORSectionDir(double iX, double iY, double iZ)
{
  return KORSectionAt(iX, iY, iZ) - KORSectionAt(0., 0., 0.);
}

struct KORSectionDeleter
{
  void operator()(KORFrFSection* iSection) const
  {
    KORFrFSection* section = iSection;
    Remove(section);
  }
  void operator()(KORFrFCompositeCurve* iCurve) const
  {
    KORFrFCompositeCurve* curve = iCurve;
    Remove(curve);
  }
};
using KORSectionPtr = std::unique_ptr<KORFrFSection, KORSectionDeleter>;
using KORSectionCcv = std::unique_ptr<KORFrFCompositeCurve, KORSectionDeleter>;

inline KORSectionCcv KORSectionChain(KORCurve* iCurve)
{
  return KORSectionCcv(CreateCompositeCurve(iCurve));
}

// The profile's control points in its own space.
inline std::vector<KORMathPoint> KORSectionDrawn(const KORFrFSection& iSection)
{
  std::vector<KORMathPoint> points(static_cast<size_t>(iSection.GetNumberOfPoints()));
  iSection.GetProfile()->GetPoints(points.data());
  return points;
}

// The placed control points at t, through the array evaluation.
inline std::vector<KORMathPoint> KORSectionPlaced(KORFrFSection& iSection, double iT)
{
  std::vector<double> values(static_cast<size_t>(3 * iSection.GetNumberOfPoints()), 0.);
  iSection.Eval(iT, values.data());
  std::vector<KORMathPoint> points;
  for (size_t k = 0; k < values.size(); k += 3)
    points.emplace_back(values[k], values[k + 1], values[k + 2]);
  return points;
}

// Greatest distance between two lists of points of one length.
inline double KORSectionGap(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  double gap = iA.size() == iB.size() ? 0. : 1e300;
  for (size_t k = 0; k < iA.size() && k < iB.size(); ++k)
    gap = std::max(gap, iA[k].DistanceTo(iB[k]));
  return gap;
}

// Applies a transformation to every point.
inline std::vector<KORMathPoint> KORSectionMoved(const KORMathTransformation& iT, const std::vector<KORMathPoint>& iP)
{
  std::vector<KORMathPoint> moved;
  for (const KORMathPoint& point : iP)
    moved.push_back(iT * point);
  return moved;
}

inline KORMathPoint KORSectionPointOf(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

// Same degree and the same knot values.
inline bool KORSectionSameKnots(const KORKnotVector& iA, const KORKnotVector& iB)
{
  if (iA.GetDegree() != iB.GetDegree() || iA.GetNumberOfKnots() != iB.GetNumberOfKnots())
    return false;
  const double* a = nullptr;
  const double* b = nullptr;
  iA.GetKnots(a);
  iB.GetKnots(b);
  for (short k = 0; k < iA.GetNumberOfKnots(); ++k)
  {
    if (a[k] != b[k])
      return false;
  }
  return true;
}

#endif
