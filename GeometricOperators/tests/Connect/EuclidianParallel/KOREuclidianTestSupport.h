#ifndef KOREuclidianTestSupport_h
#define KOREuclidianTestSupport_h

#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <memory>
#include <string>
#include <vector>

// Geometry and helpers of the parallel and corner tests.

struct KOREuclidianConnectDeleter
{
  void operator()(KORConnect* iConnect) const { Remove(iConnect); }
};
using KOREuclidianConnectPtr = std::unique_ptr<KORConnect, KOREuclidianConnectDeleter>;

// The connect that iMake creates into oConnect (true), or the invalid-radius error it raised with the
// factory's objects and the surface's equations as they were (false).
template <class Make>
bool KOREuclidianMadeOrRefused(KORGeoFactory* iFactory, const KORSurface* iSurface, KOREuclidianConnectPtr& oConnect,
                               Make&& iMake)
{
  const long objects = KORTestCountOf(iFactory, 0);
  const int locks = KORTestEquationLocks(iSurface);
  const std::string raised = KORKeyRaisedBy([&] { oConnect.reset(iMake()); });
  if (raised.empty())
    return true;
  EXPECT_EQ(raised, "KORGeoOpInError GeoOpInSweepInvalidRadius_ERR_3007 KORGeometricOperators");
  EXPECT_EQ(oConnect, nullptr);
  EXPECT_EQ(KORTestCountOf(iFactory, 0), objects);
  EXPECT_EQ(KORTestEquationLocks(iSurface), locks);
  return false;
}

// The plane z = iHeight as (u, v, iHeight) over [-iHalf, iHalf]^2, normal +z.
inline KORPlane* KOREuclidianTestPlane(KORGeoFactory* iFactory, double iHalf, double iHeight = 0.)
{
  KORPlane* plane = iFactory->CreatePlane(
    KORMathPlane(KORMathPoint(0., 0., iHeight), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  KORSurLimits limits;
  limits.SetExtremities(-iHalf, -iHalf, iHalf, iHalf, plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}

// The points of a curve at iCount parameters evenly spread over its limits, ends included.
inline std::vector<KORMathPoint> KOREuclidianCurveSamples(const KORCurve& iCurve, int iCount)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  const double low = limits.GetLowParam();
  const double high = limits.GetHighParam();
  std::vector<KORMathPoint> points;
  for (int i = 0; i < iCount; ++i)
  {
    KORCrvParam param;
    iCurve.CreateParam(low + (high - low) * i / (iCount - 1), param);
    points.push_back(KORPointAt(iCurve, param));
  }
  return points;
}

// The curves every piece of the last run left on a support, and how each runs against its track.
inline std::vector<KORCurve*> KOREuclidianSupportCurves(KORConnect& iConnect, long iSupport,
                                                        std::vector<long>* oOrientations = nullptr)
{
  std::vector<KORCurve*> curves;
  iConnect.BeginningPiece();
  while (iConnect.NextPiece())
  {
    KORGeometry* curve = nullptr;
    long orientation = 0;
    iConnect.GetPiece()->GetSupportCurve(iSupport, curve, orientation);
    curves.push_back(dynamic_cast<KORCurve*>(curve));
    if (oOrientations)
      oOrientations->push_back(orientation);
  }
  return curves;
}

#endif
