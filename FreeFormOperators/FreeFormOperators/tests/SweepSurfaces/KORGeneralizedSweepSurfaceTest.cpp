#include "Couplings/KORFrFCouplingGeometry.h"
#include "KORChildProcess.h"
#include "KORExtrudedSweepSurface.h"
#include "KORExtrudedSweepSurfaceResult.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFGeneralizedSweepSurface.h"
#include "KORFrFSection.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORSweepSurface.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
constexpr double SweepSurfacesGenRadius = 0.5;

// A circle of radius 0.5 swept along a guide of the tilted frame, centred on the guide's start in its
// normal plane: a straight guide (a cylinder), or a quarter circle of radius 4 (a torus).
class SweepSurfacesGenScene
{
public:
  explicit SweepSurfacesGenScene(bool iCircularGuide) : _circular(iCircularGuide)
  {
    KORCurve* guide = iCircularGuide ? frame.Arc(Factory(), 0.0, 0.0, 4.0, 0.0, std::numbers::pi / 2.0)
                                     : container.Segment(frame.At(0.0, 0.0, 0.0), frame.At(9.0, 0.0, 0.0));
    // At the start both guides run along the frame's u (straight) or v (the arc at angle 0).
    const KORMathPoint centre = iCircularGuide ? frame.At(4.0, 0.0, 0.0) : frame.At(0.0, 0.0, 0.0);
    const KORMathVector across = iCircularGuide ? frame.u : frame.v;
    KORCurve* circle = Factory()->CreateCircle(SweepSurfacesGenRadius, KORMathPlane(centre, across, frame.w), 0.0,
                                               2.0 * std::numbers::pi);
    _guide = CreateCompositeCurve(guide);
    _profile = CreateCompositeCurve(circle);
    _shape = CreateCrvUnspecShape(Factory(), _guide, _profile);
  }
  ~SweepSurfacesGenScene()
  {
    Remove(_shape);
    Remove(_guide);
    Remove(_profile);
  }
  SweepSurfacesGenScene(const SweepSurfacesGenScene&) = delete;
  SweepSurfacesGenScene& operator=(const SweepSurfacesGenScene&) = delete;

  KORGeoFactory* Factory() const { return container.Factory(); }
  KORFrFSweepShape* Shape() const { return _shape; }

  // The distance of a point from the closed-form surface: |distance to the axis line - R| for the
  // cylinder, |sqrt((rho - 4)^2 + z^2) - R| for the torus.
  double Deviation(const KORMathPoint& iPoint) const
  {
    const KORMathVector local = iPoint - frame.At(0.0, 0.0, 0.0);
    if (!_circular)
      return std::fabs(std::hypot(local * frame.v, local * frame.w) - SweepSurfacesGenRadius);
    const double rho = std::hypot(local * frame.u, local * frame.v);
    return std::fabs(std::hypot(rho - 4.0, local * frame.w) - SweepSurfacesGenRadius);
  }
  // The largest deviation over a 20 x 20 grid of the surface, borders included.
  double GridDeviation(const KORSurface* iSurface) const
  {
    KORSurLimits limits;
    iSurface->GetLimits(limits);
    double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
    limits.GetExtremities(u0, v0, u1, v1);
    double worst = 0.;
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
      {
        KORSurParam uv;
        iSurface->CreateParam(u0 + (u1 - u0) * i / 19.0, v0 + (v1 - v0) * j / 19.0, uv);
        KORMathPoint point;
        iSurface->EvalPoint(uv, point);
        worst = std::max(worst, Deviation(point));
      }
    return worst;
  }

  KORFrFCouplingFrame frame;
  KORFrFTestContainer container;

private:
  bool _circular;
  KORFrFCompositeCurve* _guide = nullptr;
  KORFrFCompositeCurve* _profile = nullptr;
  KORFrFSweepShape* _shape = nullptr;
};

// The surfaces of every plain result, the newest result first.
std::vector<KORSweepSurface*> SweepSurfacesGenSurfaces(KORGeneralizedSweepSurface& ioSweep)
{
  std::vector<KORSweepSurface*> surfaces;
  ioSweep.BeginningSweep();
  while (ioSweep.NextSweep())
    for (long j = 0; j < ioSweep.GetNumberOfSurfaces(); ++j)
      surfaces.push_back(ioSweep.GetSurfaces()[j]);
  return surfaces;
}

struct SweepSurfacesGenRemover
{
  void operator()(KORGeneralizedSweepSurface* iSweep) const { Remove(iSweep); }
};
using SweepSurfacesGenHandle = std::unique_ptr<KORGeneralizedSweepSurface, SweepSurfacesGenRemover>;

// Runs the sweep of both scenes and checks their surfaces against the closed forms within a number of
// the factory's resolutions (0.001): the quintic path keeps to the resolution, the cubic path, which
// interpolates the samples, to the sampling tolerance of 30 resolutions.
void SweepSurfacesGenExpectClosedForms(int iRuns, double iResolutions)
{
  for (bool circular : {false, true})
  {
    SweepSurfacesGenScene scene(circular);
    SweepSurfacesGenHandle sweep(CreateGeneralizedSweepSurface(scene.Factory(), scene.Shape(), ADVANCED));
    for (int run = 0; run < iRuns; ++run)
    {
      sweep->Run();
      const std::vector<KORSweepSurface*> surfaces = SweepSurfacesGenSurfaces(*sweep);
      ASSERT_EQ(surfaces.size(), 1u);
      ASSERT_NE(surfaces[0], nullptr);
      EXPECT_LT(scene.GridDeviation(surfaces[0]), iResolutions * scene.container.Resolution())
        << (circular ? "torus" : "cylinder") << " run " << run;
    }
  }
}
} // namespace

// The sweep of a real shape (a circle along a straight and a circular guide) gives sweep surfaces whose
// grids lie on the cylinder and the torus.
TEST(KORGeneralizedSweepSurface, SweepsOfARealShapeFollowTheClosedForms)
{
  SweepSurfacesGenExpectClosedForms(1, 1.0);
}

// The cubic path (switch 3), and the alternation of -3: quintic, then cubic, then quintic.
TEST(KORGeneralizedSweepSurface, CubicPathAndAlternationFollowTheClosedForms)
{
  {
    const KORTestEnvironment environment{{"KORSweepToNurbsInterpolation", "3"}};
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
      SweepSurfacesGenExpectClosedForms(1, 30.0);
      EXPECT_EQ(KORGeneralizedSweepSurfaceMk2::_NurbsDegree, 3);
    });
  }
  const KORTestEnvironment environment{{"KORSweepToNurbsInterpolation", "-3"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    SweepSurfacesGenScene scene(false);
    SweepSurfacesGenHandle sweep(CreateGeneralizedSweepSurface(scene.Factory(), scene.Shape(), ADVANCED));
    for (int expected : {-5, -3, -5})
    {
      sweep->Run();
      EXPECT_EQ(KORGeneralizedSweepSurfaceMk2::_NurbsDegree, expected);
      ASSERT_EQ(SweepSurfacesGenSurfaces(*sweep).size(), 1u);
      EXPECT_LT(scene.GridDeviation(SweepSurfacesGenSurfaces(*sweep)[0]), (expected == -3 ? 30.0 : 1.0) * scene.container.Resolution());
    }
  });
}

// A second run replaces the surfaces of the first in the container; extracted surfaces are the
// caller's and a second extraction is empty; the surfaces survive the operator, a save and a load.
TEST(KORGeneralizedSweepSurface, ResultsAreReplacedExtractedAndSurviveSaveAndLoad)
{
  SweepSurfacesGenScene scene(true);
  SweepSurfacesGenHandle sweep(CreateGeneralizedSweepSurface(scene.Factory(), scene.Shape(), BASIC));
  const unsigned long first = SweepSurfacesGenSurfaces(*sweep).at(0)->GetPersistentTag();
  sweep->Run();
  EXPECT_EQ(scene.Factory()->FindObjectFromTag(first), nullptr);
  sweep->BeginningSweep();
  ASSERT_EQ(sweep->NextSweep(), 1);
  std::unique_ptr<KORSweepSurface*[]> extracted(sweep->ExtractSurfaces());
  KORSweepSurface* surface = extracted[0];
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(sweep->GetNumberOfSurfaces(), 0);
  std::unique_ptr<KORSweepSurface*[]> again(sweep->ExtractSurfaces());
  EXPECT_EQ(sweep->GetSurfaces(), nullptr);
  EXPECT_EQ(sweep->NextSweep(), 0);
  sweep.reset();

  std::stringstream stream;
  KORSaveTOVContainer(scene.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  EXPECT_LT(scene.GridDeviation(back), scene.container.Resolution());
  KORSurLimits limits;
  surface->GetLimits(limits);
  KORSurParam middle(0.5, 0.5, limits);
  KORMathPoint written, read;
  surface->EvalPoint(middle, written);
  KORSurParam readAt;
  back->CreateParam(middle.GetParamU(), middle.GetParamV(), readAt);
  back->EvalPoint(readAt, read);
  EXPECT_EQ(written.DistanceTo(read), 0.0);
  KORCloseTOVContainer(reloaded);
}

// With a multi shape whose extruded sweeps all compute their own surfaces, the run only asks the
// pieces: no plain result is made and the line pieces carry their exact surfaces.
TEST(KORGeneralizedSweepSurface, AllCanonicExtrudedSweepsComputeTheirOwnSurfaces)
{
  SweepSurfacesGenScene scene(false);
  KORGeneralizedSweepSurfaceMk2 sweep(scene.Factory(), scene.Shape());
  KORCurve* line = scene.container.Segment(scene.frame.At(0.0, 0.0, 0.0), scene.frame.At(9.0, 0.0, 0.0));
  std::unique_ptr<KORFrFCompositeCurve> guide(CreateCompositeCurve(line));
  KORCurve* circle = scene.Factory()->CreateCircle(
    SweepSurfacesGenRadius, KORMathPlane(scene.frame.At(0.0, 0.0, 0.0), scene.frame.v, scene.frame.w), 0.0,
    2.0 * std::numbers::pi);
  std::unique_ptr<KORFrFCompositeCurve> profile(CreateCompositeCurve(circle));
  KORExtrudedSweepSurface** pieces =
    CreateExtrudedSweepSurfaceByLine(scene.Factory(), profile.get(), guide.get(), 0, nullptr);
  sweep.SetMultiShape(scene.Shape());
  sweep.SetCanonicShape(new KORExtrudedSweepSurfaceResult(pieces, 1));
  sweep.SetCanonicType(new long[1]{1});
  sweep.Run();
  EXPECT_EQ(sweep.NextSweep(), 0);
  sweep.BeginningExtrudedSweep();
  ASSERT_EQ(sweep.NextExtrudedSweep(), 1);
  ASSERT_EQ(sweep.GetNumberOfExtrudedSurfaces(), 1);
  KORExtrudedSweepSurface* piece = sweep.GetExtrudedSurfaces()[0];
  EXPECT_EQ(piece->GetSweepSurface(), nullptr);
  ASSERT_NE(piece->GetSupportSurface(), nullptr);
  EXPECT_LT(scene.GridDeviation(piece->GetSupportSurface()), 1e-12);
  EXPECT_EQ(sweep.NextExtrudedSweep(), 0);

  // The exact surface stays in the container when the pieces go, and survives a save and a load.
  const unsigned long tag = piece->GetSupportSurface()->GetPersistentTag();
  sweep.CanonicShapeDestruction();
  auto* kept = dynamic_cast<KORSurface*>(scene.Factory()->FindObjectFromTag(tag));
  ASSERT_NE(kept, nullptr);
  EXPECT_LT(scene.GridDeviation(kept), 1e-12);
  std::stringstream stream;
  KORSaveTOVContainer(scene.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  EXPECT_LT(scene.GridDeviation(back), 1e-12);
  KORCloseTOVContainer(reloaded);
}

// A guide far shorter than the resolution is refused with an error, or swept into finite surfaces: never
// a crash, a hang or a surface of undefined points (run apart, with a time limit).
TEST(KORGeneralizedSweepSurface, DegenerateGuideIsRefusedOrSweptSoundly)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    KORFrFTestContainer container;
    const KORFrFCouplingFrame frame;
    for (double length : {0.0, 1e-7})
    {
      KORFrFCompositeCurve* guide = nullptr;
      KORFrFCompositeCurve* profile = nullptr;
      KORFrFSweepShape* shape = nullptr;
      try
      {
        guide = CreateCompositeCurve(container.Segment(frame.At(0.0, 0.0, 0.0), frame.At(length, 0.0, 0.0)));
        profile = CreateCompositeCurve(container.Factory()->CreateCircle(
          SweepSurfacesGenRadius, KORMathPlane(frame.At(0.0, 0.0, 0.0), frame.v, frame.w), 0.0, 2.0 * std::numbers::pi));
        shape = CreateCrvUnspecShape(container.Factory(), guide, profile);
        SweepSurfacesGenHandle sweep(CreateGeneralizedSweepSurface(container.Factory(), shape, BASIC));
        for (KORSweepSurface* surface : SweepSurfacesGenSurfaces(*sweep))
        {
          if (!surface)
            continue;
          KORSurLimits limits;
          surface->GetLimits(limits);
          KORMathPoint point;
          surface->EvalPoint(KORSurParam(0.5, 0.5, limits), point);
          EXPECT_TRUE(std::isfinite(point.GetX()) && std::isfinite(point.GetY()) && std::isfinite(point.GetZ()));
        }
      }
      catch (const KORError&)
      {
      }
      if (shape)
        Remove(shape);
      if (guide)
        Remove(guide);
      if (profile)
        Remove(profile);
    }
  });
}

// The sweep of a chain of one section (a circle riding a straight spine) is a cubic sweep surface on
// the cylinder; extracted surfaces are the caller's and a new section removes the previous surfaces.
TEST(KORFrFGeneralizedSweepSurface, SectionSweepFollowsTheCylinder)
{
  SweepSurfacesGenScene scene(false);
  const KORFrFCouplingFrame& f = scene.frame;
  std::unique_ptr<KORFrFCompositeCurve> spine(
    CreateCompositeCurve(scene.container.Segment(f.At(0.0, 0.0, 0.0), f.At(9.0, 0.0, 0.0))));
  std::unique_ptr<KORFrFCompositeCurve> guide(
    CreateCompositeCurve(scene.container.Segment(f.At(0.0, 0.0, 0.0), f.At(9.0, 0.0, 0.0))));
  KORCurve* curves[1] = {scene.Factory()->CreateCircle(SweepSurfacesGenRadius,
                                                       KORMathPlane(f.At(0.0, 0.0, 0.0), f.v, f.w), 0.0,
                                                       2.0 * std::numbers::pi)};
  KORFrFSection* section = CreateCrvUnspecSection(scene.Factory(), spine.get(), guide.get(), curves, 1);
  ASSERT_NE(section, nullptr);
  KORFrFGeneralizedSweepSurface* sweep = CreateFrFGeneralizedSweepSurface(scene.Factory(), section, BASIC);
  ASSERT_EQ(sweep->GetNumberOfSweepSurfaces(), 1);
  KORSweepSurface* first = sweep->GetSweepSurfaces()[0];
  ASSERT_NE(first, nullptr);
  EXPECT_LT(scene.GridDeviation(first), 30.0 * scene.container.Resolution());
  const unsigned long tag = first->GetPersistentTag();
  sweep->SetSection(section);
  EXPECT_EQ(sweep->GetNumberOfSweepSurfaces(), 0);
  EXPECT_EQ(scene.Factory()->FindObjectFromTag(tag), nullptr);
  sweep->Run();
  std::unique_ptr<KORSweepSurface*[]> extracted(sweep->ExtractSweepSurfaces());
  ASSERT_NE(extracted[0], nullptr);
  EXPECT_EQ(sweep->GetNumberOfSweepSurfaces(), 0);
  Remove(sweep);
  EXPECT_EQ(sweep, nullptr);
  EXPECT_LT(scene.GridDeviation(extracted[0]), 30.0 * scene.container.Resolution());
  Remove(section);
}
