#ifndef KORSurConvTestKit_h
#define KORSurConvTestKit_h

#include "Support/KORFrFTestContainer.h"

#include "KORConvertSurToNurbsSur.h"
#include "KORGenericFillet.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

// Geometry and measures shared by the surface conversion tests: a frame tilted against every axis
// away from the origin, grids of parameters over a surface's limits, and object counts.

struct KORSurConvDeleter
{
  void operator()(KORConvertSurToNurbsSur* iOperator) const { Remove(iOperator); }
};
using KORSurConvPtr = std::unique_ptr<KORConvertSurToNurbsSur, KORSurConvDeleter>;

inline KORMathAxis KORSurConvFrame()
{
  KORMathVector x(std::cos(0.7), 0.3, std::sin(0.7)), y(-0.2, 1.0, 0.35);
  x.Normalize();
  KORMathVector z = x ^ y;
  z.Normalize();
  KORMathVector y2 = z ^ x;
  y2.Normalize();
  return KORMathAxis(KORMathPoint(11.0, -6.0, 17.0), x, y2, z);
}

inline void KORSurConvLimits(const KORSurface* iSurface, double& oUL, double& oVL, double& oUH, double& oVH)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  limits.GetExtremities(oUL, oVL, oUH, oVH);
}

inline KORMathPoint KORSurConvPoint(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  KORMathPoint point;
  iSurface->EvalPoint(param, point);
  return point;
}

// iCount x iCount parameters over the limits, borders included.
inline std::vector<std::pair<double, double>> KORSurConvGrid(const KORSurface* iSurface, int iCount)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  KORSurConvLimits(iSurface, uL, vL, uH, vH);
  std::vector<std::pair<double, double>> grid;
  for (int i = 0; i < iCount; ++i)
    for (int j = 0; j < iCount; ++j)
      grid.emplace_back(i + 1 == iCount ? uH : uL + (uH - uL) * i / (iCount - 1),
                        j + 1 == iCount ? vH : vL + (vH - vL) * j / (iCount - 1));
  return grid;
}

// The largest value of a measure of the result's points on a grid over its limits.
inline double KORSurConvLargest(const KORSurface* iResult, int iCount,
                                const std::function<double(const KORMathPoint&)>& iMeasure)
{
  double largest = 0.0;
  for (const auto& uv : KORSurConvGrid(iResult, iCount))
    largest = std::max(largest, iMeasure(KORSurConvPoint(iResult, uv.first, uv.second)));
  return largest;
}

// The largest gap between two surfaces at the same parameters (those of a grid over the first).
inline double KORSurConvGapAtSameParameters(const KORSurface* iFirst, const KORSurface* iSecond, int iCount)
{
  double largest = 0.0;
  for (const auto& uv : KORSurConvGrid(iFirst, iCount))
    largest = std::max(largest, KORSurConvPoint(iFirst, uv.first, uv.second)
                                  .DistanceTo(KORSurConvPoint(iSecond, uv.first, uv.second)));
  return largest;
}

// The id of the free-form input error that a call raises; 0 when it raises none.
inline unsigned int KORSurConvErrorId(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  return 0;
}

inline long KORSurConvObjectCount(KORGeoFactory* iFactory)
{
  long count = 0;
  for (KORGeometry* object = iFactory->Next(nullptr, 0x00000001u); object;
       object = iFactory->Next(object, 0x00000001u))
    ++count;
  return count;
}

// Saves the container, loads it and compares the loaded copy of the surface on a grid.
inline void KORSurConvExpectSurvivesSaveAndLoad(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  iSurface->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* read = dynamic_cast<const KORNurbsSurface*>(reloaded->FindObjectFromTag(iSurface->GetPersistentTag()));
  EXPECT_NE(read, nullptr);
  if (read)
  {
    EXPECT_LT(KORSurConvGapAtSameParameters(iSurface, read, 20), 1e-12);
  }
  KORCloseTOVContainer(reloaded);
}

// A wavy cubic curve of iArcs arcs on non-uniform knots near the frame's xz half-plane (x > 0); with
// iTwisted its poles leave that plane, turning about the frame's axis.
inline KORNurbsCurve* KORSurConvProfile(KORGeoFactory* iFactory, long iArcs, bool iRational = false, bool iTwisted = false)
{
  const KORMathAxis frame = KORSurConvFrame();
  std::vector<double> knots;
  std::vector<long> multiplicities;
  double t = 0.0;
  for (long k = 0; k <= iArcs; ++k)
  {
    knots.push_back(t);
    multiplicities.push_back(k == 0 || k == iArcs ? 4 : 1);
    t += 0.5 + 0.4 * std::fabs(std::sin(1.3 * k));
  }
  const KORKnotVector vector(3, 0, iArcs + 1, knots.data(), multiplicities.data());
  const long count = vector.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(count);
  std::vector<double> weights;
  for (long i = 0; i < count; ++i)
  {
    poles.SetPoint(frame.EvalPoint(2.0 + 0.8 * std::sin(0.9 * i), iTwisted ? 0.9 * std::sin(1.4 * i) : 0.0, 0.6 * i),
                   i);
    weights.push_back(1.0 + 0.4 * std::cos(1.7 * i));
  }
  return iFactory->CreateNurbsCurve(vector, iRational ? 1 : 0, poles, iRational ? weights.data() : nullptr,
                                    KORParameterizationAsGiven);
}

// A generic fillet of a ball rolling in the corner of two planes: a kind no exact conversion knows.
inline KORGenericFillet* KORSurConvGenericFillet(KORGeoFactory* iFactory)
{
  KORMathSetOfPointsND parameters(1), values(10), first(10), second(10);
  for (double u : {0.0, 1.0, 2.0, 3.0})
  {
    parameters.AddPoint(&u);
    const double value[10] = {1.0, u, 0.0, 0.0, u, 1.0, 1.0, u, 1.0, KORPI / 2.0};
    const double slope[10] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    const double flat[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    values.AddPoint(value);
    first.AddPoint(slope);
    second.AddPoint(flat);
  }
  return iFactory->CreateGenericFillet(&parameters, &values, &first, &second, 0, 3, 6, 9);
}

#endif
