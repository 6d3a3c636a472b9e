#ifndef KORNurbsCurveTestKit_h
#define KORNurbsCurveTestKit_h

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Geometry shared by the tests of the NURBS curve operators (degree, breaking, mixing): curves in a
// tilted frame off the origin, on non-uniform knots, and their dense samples.

inline KORMathAxis KitFrame()
{
  const double c = std::cos(0.6), s = std::sin(0.6);
  KORMathVector x(c, 0.4 * s, s), y(-0.4 * s, 1., 0.2);
  x.Normalize();
  KORMathVector z = x ^ y;
  z.Normalize();
  KORMathVector y2 = z ^ x;
  y2.Normalize();
  return KORMathAxis(KORMathPoint(12., -7., 19.), x, y2, z);
}

// Non-uniform knots 0 .. about iArcs, simple inner knots.
inline KORKnotVector KitKnots(long iDegree, long iArcs)
{
  std::vector<double> knots;
  std::vector<long> multiplicities;
  double t = 0.0;
  for (long k = 0; k <= iArcs; ++k)
  {
    knots.push_back(t);
    multiplicities.push_back(k == 0 || k == iArcs ? iDegree + 1 : 1);
    t += 0.6 + 0.5 * std::fabs(std::sin(1.7 * k));
  }
  return KORKnotVector(iDegree, 0, iArcs + 1, knots.data(), multiplicities.data());
}

// A wavy curve of the degree over the arcs, its poles in the frame; iPhase varies the shape and
// iRational gives it weights between 0.5 and 1.5.
inline KORNurbsCurve* KitCurve(KORGeoFactory* iFactory, long iDegree, long iArcs, bool iRational = false,
                               double iPhase = 0.0)
{
  const KORMathAxis frame = KitFrame();
  const KORKnotVector knots = KitKnots(iDegree, iArcs);
  const long count = knots.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(count);
  std::vector<double> weights;
  for (long i = 0; i < count; ++i)
  {
    poles.SetPoint(frame.EvalPoint(1.3 * i, 2.5 * std::sin(0.9 * i + iPhase), 1.5 * std::cos(1.3 * i + 2. * iPhase)), i);
    weights.push_back(1.0 + 0.5 * std::sin(2.1 * i + iPhase));
  }
  return iFactory->CreateNurbsCurve(knots, iRational ? 1 : 0, poles, iRational ? weights.data() : nullptr,
                                    KORParameterizationAsGiven);
}

// A cubic curve of no length: every pole at one point.
inline KORNurbsCurve* KitPointCurve(KORGeoFactory* iFactory, const KORMathPoint& iWhere)
{
  const KORKnotVector knots = KitKnots(3, 4);
  const std::vector<KORMathPoint> poles(static_cast<size_t>(knots.GetNumberOfControlPoints()), iWhere);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(knots.GetNumberOfControlPoints(), poles.data()),
                                    nullptr, KORParameterizationAsGiven);
}

// A wavy p-NURBS of the degree across the whole domain of a support surface.
inline KORPNurbs* KitPNurbs(KORGeoFactory* iFactory, KORSurface* iSupport, long iDegree, long iArcs)
{
  KORSurLimits box;
  iSupport->GetLimits(box);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  box.GetExtremities(u0, v0, u1, v1);
  KORKnotVector knots = KitKnots(iDegree, iArcs);
  const long count = knots.GetNumberOfControlPoints();
  std::vector<double> uv;
  for (long k = 0; k < count; ++k)
  {
    const double s = (k + 0.5) / count;
    uv.push_back(u0 + (u1 - u0) * s);
    uv.push_back(v0 + (v1 - v0) * (0.5 + 0.4 * std::sin(5. * s)));
  }
  return iFactory->CreatePNurbs(knots, 0, uv.data(), nullptr, iSupport, KORParameterizationAsGiven);
}

inline void KitLimits(const KORCurve* iCurve, double& oLow, double& oHigh)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  limits.GetExtremities(oLow, oHigh);
}

inline KORMathPoint KitPoint(const KORCurve* iCurve, double iParameter)
{
  KORCrvParam param;
  iCurve->CreateParam(iParameter, param);
  KORMathPoint point;
  iCurve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

// iCount parameters over [iLow, iHigh], both ends included.
inline std::vector<double> KitParameters(double iLow, double iHigh, long iCount)
{
  std::vector<double> parameters;
  for (long k = 0; k < iCount; ++k)
    parameters.push_back(iLow + (iHigh - iLow) * k / (iCount - 1));
  return parameters;
}

inline std::vector<KORMathPoint> KitSamples(const KORCurve* iCurve, const std::vector<double>& iParameters)
{
  std::vector<KORMathPoint> points;
  for (double t : iParameters)
    points.push_back(KitPoint(iCurve, t));
  return points;
}

inline double KitGap(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  double gap = 0.0;
  for (size_t k = 0; k < iA.size(); ++k)
    gap = std::fmax(gap, iA[k].DistanceTo(iB[k]));
  return gap;
}

// A call that must raise the free-form input error iId; for 0x20003 its diagnostic names the
// operator and the missing type.
struct KitRefusal
{
  const char* name;
  std::function<void()> call;
  unsigned int id;
  const char* missing;
};

inline void KitExpectRefusals(const char* iOperator, const std::vector<KitRefusal>& iCases)
{
  for (const KitRefusal& c : iCases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      c.call();
      ADD_FAILURE() << "accepted";
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), c.id);
      const std::string diagnostic = error.GetNLSDiagnostic();
      if (c.missing)
      {
        EXPECT_NE(diagnostic.find(iOperator), std::string::npos) << diagnostic;
        EXPECT_NE(diagnostic.find(c.missing), std::string::npos) << diagnostic;
      }
    }
  }
}

// Saves the container and loads it into a new one, where the curve comes back under its tag with its
// points at 200 parameters; the degree read back, 0 when the curve is missing.
inline long KitExpectSurvivesSaveAndLoad(KORGeoFactory* iFactory, KORCurve* iCurve)
{
  iCurve->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  if (!reloaded)
  {
    ADD_FAILURE() << "not loaded";
    return 0;
  }
  const auto* read = dynamic_cast<const KORCurve*>(reloaded->FindObjectFromTag(iCurve->GetPersistentTag()));
  long degree = 0;
  if (read)
  {
    double low = 0, high = 0;
    KitLimits(iCurve, low, high);
    const std::vector<double> parameters = KitParameters(low, high, 200);
    EXPECT_LT(KitGap(KitSamples(read, parameters), KitSamples(iCurve, parameters)), 1e-12);
    degree = read->GetKnotVector()->GetDegree();
  }
  else
    ADD_FAILURE() << "missing after loading";
  KORCloseTOVContainer(reloaded);
  return degree;
}

#endif
