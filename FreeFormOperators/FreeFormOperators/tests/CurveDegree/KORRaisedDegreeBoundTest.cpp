#include "KORCrvDegreeModification.h"
#include "KORMatchCrvCrv.h"
#include "KORMatchCurve.h"
#include "KORNurbsDegreeLimits.h"
#include "KORPointOnCurve.h"
#include "KORRaisedId.h"
#include "KORSurDegreeModification.h"
#include "PowerOperators/KORPowerTestSurface.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace
{
// About 0.7 of the model size away from the origin, where the rounding of an evaluation is largest.
const KORMathVector kBoundShift = 299.0 * KORMathVector(12., -7., 19.);

// A wavy cubic of the kit's tilted frame, moved far off the origin.
KORNurbsCurve* BoundCurve(KORGeoFactory* iFactory, long iArcs, bool iRational)
{
  KORNurbsCurve* curve = KitCurve(iFactory, 3, iArcs, iRational, 0.4);
  for (long k = 1; k <= curve->GetKnotVector()->GetNumberOfControlPoints(); ++k)
    curve->SetOneControlPoint(k, curve->GetOneControlPoint(k) + kBoundShift);
  return curve;
}

KORNurbsSurface* BoundSurface(KORGeoFactory* iFactory)
{
  KORFrFNurbsBipar form = PowerWavyForm(3, 3, 2, 2, 0.8, 0.3);
  for (long i = 1; i <= form.GetNumberOfCPsU(); ++i)
    for (long j = 1; j <= form.GetNumberOfCPsV(); ++j)
    {
      const KORMathPoint moved = *form.GetOneControlPoint(i, j) + kBoundShift;
      form.SetOneControlPoint(i, j, &moved);
    }
  return form.ConvertToNurbsSurface(iFactory);
}

std::vector<KORMathPoint> BoundCurveSamples(const KORCurve* iCurve)
{
  double low = 0, high = 0;
  KitLimits(iCurve, low, high);
  return KitSamples(iCurve, KitParameters(low, high, 1001));
}

std::vector<KORMathPoint> BoundSurfaceSamples(const KORSurface* iSurface)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(iSurface, u0, v0, u1, v1);
  std::vector<KORMathPoint> points;
  for (long i = 0; i <= 60; ++i)
    for (long j = 0; j <= 60; ++j)
      points.push_back(PowerPoint(iSurface, u0 + (u1 - u0) * i / 60., v0 + (v1 - v0) * j / 60.));
  return points;
}

// A shape that one path raises: its dense samples, its highest degree, and the raise through the path.
struct BoundSubject
{
  std::function<std::vector<KORMathPoint>()> sample;
  std::function<long()> degree;
  std::function<void(long)> raise;
};

struct BoundPath
{
  const char* name;
  std::function<BoundSubject(KORFrFTestContainer&)> make;
  // The error raised past the bound; 0 where the path ignores an option it cannot take.
  unsigned int refusal;
};

// Runs iSteps on an operator and removes it however they end.
template <class Operator, class Steps>
void BoundRunAndRemove(Operator* iMade, const Steps& iSteps)
{
  try
  {
    iSteps(iMade);
  }
  catch (...)
  {
    Remove(iMade);
    throw;
  }
  Remove(iMade);
}

BoundSubject BoundCurveSubject(KORNurbsCurve* iCurve, std::function<void(long)> iRaise)
{
  return {[iCurve] { return BoundCurveSamples(iCurve); },
          [iCurve] { return long(iCurve->GetKnotVector()->GetDegree()); }, std::move(iRaise)};
}

BoundSubject BoundSurfaceSubject(KORNurbsSurface* iSurface, std::function<void(long)> iRaise)
{
  return {[iSurface] { return BoundSurfaceSamples(iSurface); },
          [iSurface] {
            return long(std::max(iSurface->GetKnotVectorU()->GetDegree(), iSurface->GetKnotVectorV()->GetDegree()));
          },
          std::move(iRaise)};
}

const BoundPath kBoundPaths[] = {
  {"curve degree modification",
   [](KORFrFTestContainer& ioContainer) {
     KORGeoFactory* factory = ioContainer.Factory();
     KORNurbsCurve* curve = BoundCurve(factory, 4, true);
     return BoundCurveSubject(curve, [factory, curve](long iDegree) {
       KORCrvDegreeModification* made = CreateCrvDegreeModification(factory, curve, iDegree, BASIC);
       Remove(made);
     });
   },
   0x20008u},
  {"curve degree modification, degree set later",
   [](KORFrFTestContainer& ioContainer) {
     KORGeoFactory* factory = ioContainer.Factory();
     KORNurbsCurve* curve = BoundCurve(factory, 6, false);
     return BoundCurveSubject(curve, [factory, curve](long iDegree) {
       BoundRunAndRemove(CreateCrvDegreeModification(factory, curve, 3L, ADVANCED),
                         [iDegree](KORCrvDegreeModification* iMade) {
                           iMade->SetDegree(iDegree);
                           iMade->Run();
                         });
     });
   },
   0x20008u},
  {"surface degree modification in u",
   [](KORFrFTestContainer& ioContainer) {
     KORGeoFactory* factory = ioContainer.Factory();
     KORNurbsSurface* surface = BoundSurface(factory);
     return BoundSurfaceSubject(surface, [factory, surface](long iDegree) {
       KORSurDegreeModification* made = CreateSurDegreeModification(factory, surface, iDegree, 3L, BASIC);
       Remove(made);
     });
   },
   0x20008u},
  {"surface degree modification in v",
   [](KORFrFTestContainer& ioContainer) {
     KORGeoFactory* factory = ioContainer.Factory();
     KORNurbsSurface* surface = BoundSurface(factory);
     return BoundSurfaceSubject(surface, [factory, surface](long iDegree) {
       KORSurDegreeModification* made = CreateSurDegreeModification(factory, surface, 3L, iDegree, BASIC);
       Remove(made);
     });
   },
   0x20008u},
  // Matched to its own end point, the Bezier cubic keeps its shape; holding as many poles as the
  // degree asked for raises it to that degree.
  {"curve match holding poles at the opposite end",
   [](KORFrFTestContainer& ioContainer) {
     KORGeoFactory* factory = ioContainer.Factory();
     KORNurbsCurve* curve = BoundCurve(factory, 1, false);
     return BoundCurveSubject(curve, [factory, curve](long iDegree) {
       KORPointOnCurve* limit = factory->CreatePointOnCurve(curve->GetEndLimit(), curve);
       KORPoint* target = factory->CreatePointOnCurve(curve->GetEndLimit(), curve);
       BoundRunAndRemove(CreateMatchCurve(factory, limit, curve, target, ADVANCED), [iDegree](KORMatchCurve* iMade) {
         iMade->SetOppositeConstraint(iDegree);
         iMade->Run();
       });
     });
   },
   0x20008u},
  // Matched to a line that starts at its end, the curve keeps its shape at the degree asked for.
  {"curve/curve match at a requested degree",
   [](KORFrFTestContainer& ioContainer) {
     KORGeoFactory* factory = ioContainer.Factory();
     KORNurbsCurve* curve = BoundCurve(factory, 3, false);
     const KORMathPoint end = curve->GetOneControlPoint(curve->GetKnotVector()->GetNumberOfControlPoints());
     KORCurve* line = ioContainer.Segment(end, end + KORMathVector(1.0, 2.0, -0.5));
     return BoundCurveSubject(curve, [factory, curve, line](long iDegree) {
       BoundRunAndRemove(CreateMatchCrvCrv(factory, curve, nullptr, line, nullptr, ADVANCED),
                         [iDegree](KORMatchCrvCrv* iMade) {
                           iMade->SetDegree(0, iDegree);
                           iMade->Run();
                         });
     });
   },
   0u},
};
} // namespace

// Every path that raises a degree goes up to the bound, where the shape evaluates within the
// resolution far off the origin, and refuses to go past it, however far, before it changes anything.
TEST(KORRaisedDegreeBound, EveryRaisingPathStopsAtTheBound)
{
  const long bound = KORNurbsDegreeLimits::kMaxRaisedDegree;
  for (const BoundPath& path : kBoundPaths)
  {
    SCOPED_TRACE(path.name);
    KORFrFTestContainer container;
    const double resolution = container.Resolution();
    {
      BoundSubject subject = path.make(container);
      const std::vector<KORMathPoint> shape = subject.sample();
      subject.raise(bound);
      EXPECT_EQ(subject.degree(), bound);
      EXPECT_LT(KitGap(subject.sample(), shape), resolution);
    }
    for (const long past : {bound + 1, 1000L, LONG_MAX})
    {
      SCOPED_TRACE(past);
      BoundSubject subject = path.make(container);
      const std::vector<KORMathPoint> shape = subject.sample();
      const long degree = subject.degree();
      if (path.refusal)
        EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { subject.raise(past); }), path.refusal);
      else
        subject.raise(past);
      EXPECT_EQ(subject.degree(), degree);
      EXPECT_EQ(KitGap(subject.sample(), shape), 0.0);
    }
  }
}
