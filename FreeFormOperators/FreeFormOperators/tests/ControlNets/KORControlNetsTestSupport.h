#ifndef KORControlNetsTestSupport_h
#define KORControlNetsTestSupport_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVMode.h"
#include "CurveSmoothing/KORCurveSmoothingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

// A local point (x, y, z) of the tilted frame off the origin that the control-net tests work in.
inline KORMathPoint KORNetPoint(double iX, double iY, double iZ) { return KORSmoothTilted(iX, iY, iZ); }

// A vector of that frame.
inline KORMathVector KORNetVector(double iX, double iY, double iZ)
{
  return KORNetPoint(iX, iY, iZ) - KORNetPoint(0., 0., 0.);
}

// A NURBS surface of the degrees on uneven knots whose pole (i, j) (from 1) is iPole(i, j); rational
// with wavy weights when iRational.
inline KORNurbsSurface* KORNetSurface(KORGeoFactory* iFactory, long iDegreeU, long iPolesU, long iDegreeV,
                                      long iPolesV, const std::function<KORMathPoint(long, long)>& iPole,
                                      bool iRational = false)
{
  KORMathGridOfPoints net(iPolesU, iPolesV);
  std::vector<double> weights;
  for (long i = 1; i <= iPolesU; ++i)
    for (long j = 1; j <= iPolesV; ++j)
    {
      net.SetPoint(iPole(i, j), i - 1, j - 1);
      weights.push_back(1.0 + 0.3 * std::sin(0.9 * i) * std::sin(0.9 * i) + 0.2 * std::cos(1.3 * j) * std::cos(1.3 * j));
    }
  return iFactory->CreateNurbsSurface(KORSmoothKnots(iDegreeU, iPolesU), KORSmoothKnots(iDegreeV, iPolesV),
                                      iRational ? 1 : 0, net, iRational ? weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}

// A wavy net in the tilted frame.
inline KORMathPoint KORNetWavyPole(long i, long j)
{
  const double x = 1.3 * i, y = 1.1 * j;
  return KORNetPoint(x, y, 0.8 * std::sin(1.7 * i + 0.4 * j) + 0.5 * std::cos(2.3 * j - 0.6 * i) + 0.05 * x * y);
}

inline std::vector<KORMathPoint> KORNetPoles(const KORNurbsSurface& iSurface)
{
  const long nU = iSurface.GetKnotVectorU()->GetNumberOfControlPoints();
  const long nV = iSurface.GetKnotVectorV()->GetNumberOfControlPoints();
  std::vector<KORMathPoint> poles;
  for (long i = 1; i <= nU; ++i)
    for (long j = 1; j <= nV; ++j)
    {
      KORMathPoint pole;
      iSurface.GetOneControlPoint(i, j, pole);
      poles.push_back(pole);
    }
  return poles;
}

inline std::vector<double> KORNetWeights(const KORNurbsSurface& iSurface)
{
  const long nU = iSurface.GetKnotVectorU()->GetNumberOfControlPoints();
  const long nV = iSurface.GetKnotVectorV()->GetNumberOfControlPoints();
  std::vector<double> weights;
  for (long i = 1; i <= nU; ++i)
    for (long j = 1; j <= nV; ++j)
      weights.push_back(iSurface.GetOneWeight(i, j));
  return weights;
}

inline double KORNetLargestMove(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  double largest = 0.0;
  for (size_t k = 0; k < iA.size(); ++k)
    largest = std::max(largest, iA[k].DistanceTo(iB[k]));
  return largest;
}

// The first and last knots of a direction.
inline void KORNetRange(const KORKnotVector& iKnots, double& oStart, double& oEnd)
{
  const double* k = nullptr;
  iKnots.GetKnots(k);
  oStart = k[0];
  oEnd = k[iKnots.GetNumberOfKnots() - 1];
}

// The blossoms of 1, t and t^2 at pole i (from 0) of a clamped knot vector of degree 2 or more: the
// poles of those polynomials in its basis.
struct KORNetBlossoms
{
  std::vector<double> linear, square;
};

inline KORNetBlossoms KORNetBlossomsOf(const KORKnotVector& iKnots)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  std::vector<double> flat;
  for (long r = 1; r <= iKnots.GetNumberOfKnots(); ++r)
    for (long m = 0; m < iKnots.GetKnotMultiplicity(r); ++m)
      flat.push_back(values[r - 1]);
  const long d = iKnots.GetDegree();
  KORNetBlossoms blossoms;
  for (long i = 0; i < iKnots.GetNumberOfControlPoints(); ++i)
  {
    double sum = 0.0, pairs = 0.0;
    for (long k = i + 1; k <= i + d; ++k)
    {
      sum += flat[static_cast<size_t>(k)];
      for (long l = k + 1; l <= i + d; ++l)
        pairs += flat[static_cast<size_t>(k)] * flat[static_cast<size_t>(l)];
    }
    blossoms.linear.push_back(sum / static_cast<double>(d));
    blossoms.square.push_back(2.0 * pairs / static_cast<double>(d * (d - 1)));
  }
  return blossoms;
}

// Point, first and second derivatives at global (u, v).
struct KORNetJet
{
  KORMathPoint point;
  KORMathVector su, sv, suu, suv, svv;
};

inline KORNetJet KORNetJetAt(const KORNurbsSurface& iSurface, double iU, double iV)
{
  KORNetJet jet;
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  iSurface.EvalPoint(param, jet.point);
  iSurface.EvalFirstDeriv(param, jet.su, jet.sv);
  iSurface.EvalSecondDeriv(param, jet.suu, jet.suv, jet.svv);
  return jet;
}

// A surface changed in place by an operator: it keeps its tag, has moved from iBefore, and comes back from a
// save and load of its container (made explicit, so that it is kept) with the same poles and weights.
inline void KORNetCheckChangedInPlace(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, unsigned long iTag,
                                      const std::vector<KORMathPoint>& iBefore)
{
  EXPECT_EQ(iSurface->GetPersistentTag(), iTag);
  EXPECT_EQ(iFactory->FindObjectFromTag(iTag), iSurface);
  EXPECT_GT(KORNetLargestMove(iBefore, KORNetPoles(*iSurface)), 1e-3);
  iSurface->SetMode(KORTOVExplicit);
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* twin = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(iTag));
  EXPECT_NE(twin, nullptr);
  if (twin)
  {
    EXPECT_EQ(KORNetPoles(*twin), KORNetPoles(*iSurface));
    EXPECT_EQ(KORNetWeights(*twin), KORNetWeights(*iSurface));
  }
  KORCloseTOVContainer(reloaded);
}

#endif
