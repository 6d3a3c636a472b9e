#ifndef KORMatchTestScene_h
#define KORMatchTestScene_h

#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNormalCurvature.h"
#include "KORKnotVector.h"
#include "KORMatchTestSampling.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORTransitionDeviationResult.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

// A bicubic patch (two arcs along its v-minimum border, one across) standing above a plane, its
// border a little off a line of the plane and bent away from it; all drawn in a frame tilted off every
// canonical direction and moved off the origin. The reference is the line of the plane's parameter
// plane under the border.
struct KORMatchScene
{
  KORFrFTestContainer container;
  KORMathAxis frame;
  KORPlane* plane = nullptr;
  KORNurbsSurface* surface = nullptr;
  KORPLine* border = nullptr;
  KORPLine* line = nullptr;
  KORFrFCompositeCurve* reference = nullptr;

  static constexpr long kAlong = 5; // poles along the border (two cubic arcs)
  static constexpr long kAcross = 4;

  KORMatchScene()
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    frame = KORMathAxis(KORMathPoint(-6., 5., 11.), first, second, first ^ second);
    KORGeoFactory* factory = container.Factory();
    plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), first, second));
    KORMathGridOfPoints grid(kAlong, kAcross);
    for (long i = 0; i < kAlong; ++i)
      for (long j = 0; j < kAcross; ++j)
      {
        // The border row hovers 0.05 to 0.1 off the plane; the rows across climb and lean.
        const double x = 1.0 * i + 0.1 * j;
        const double y = 0.05 * std::sin(1.3 * i) + 1.0 * j + 0.05 * i * j;
        const double z = 0.05 + 0.01 * i + 0.4 * j + 0.1 * j * j + 0.03 * i * j;
        grid.SetPoint(frame.EvalPoint(x, y, z), i, j);
      }
    const double knots[] = {0.0, 1.0, 2.0};
    const long multiplicities[] = {4, 1, 4};
    const KORKnotVector along(3, 0, 3, knots, multiplicities);
    const KORKnotVector across(3);
    surface = factory->CreateNurbsSurface(along, across, 0, grid, nullptr, KORParameterizationAsGiven);
    KORSurLimits limits;
    surface->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    KORSurParam start, end;
    surface->CreateParam(u0, v0, start);
    surface->CreateParam(u1, v0, end);
    border = factory->CreatePLine(start, end, surface);
    // The plane's parameters are its frame's coordinates: the line y = 0 from x = -0.2 to x = 4.3.
    KORSurParam a, b;
    plane->CreateParam(-0.2, 0.0, a);
    plane->CreateParam(4.3, 0.0, b);
    line = factory->CreatePLine(a, b, plane);
    reference = CreateCompositeCurve(line);
  }
  ~KORMatchScene() { Remove(reference); }
  KORMatchScene(const KORMatchScene&) = delete;
  KORMatchScene& operator=(const KORMatchScene&) = delete;

  // Frame coordinates of a point.
  KORMathVector Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - frame.GetOrigin();
    return KORMathVector(d * frame.GetFirstDirection(), d * frame.GetSecondDirection(), d * frame.GetThirdDirection());
  }
};

// How the matched border meets the scene's line and plane at those 50 points: the largest distance to
// the line, the frame x of its two ends and its range of x, the largest angle (radians) between the
// normals and the plane's, and the largest normal curvature across it.
struct KORMatchBorderGaps
{
  double distance = 0.0;
  double startX = 0.0;
  double endX = 0.0;
  double lowX = 1e300;
  double highX = -1e300;
  double angle = 0.0;
  double curvature = 0.0;
};

inline KORMatchBorderGaps KORMatchBorderGapsOf(const KORMatchScene& iScene)
{
  const KORNurbsSurface& surface = *iScene.surface;
  const std::vector<KORSurParam> border = KORMatchIsoV(surface, 0.0);
  KORMatchBorderGaps gaps;
  for (std::size_t k = 0; k < border.size(); ++k)
  {
    const KORSurParam& uv = border[k];
    KORMathPoint p;
    surface.EvalPoint(uv, p);
    const KORMathVector local = iScene.Local(p);
    gaps.distance = std::max(gaps.distance, std::hypot(local.GetY(), local.GetZ()));
    (k == 0 ? gaps.startX : gaps.endX) = local.GetX();
    gaps.lowX = std::min(gaps.lowX, local.GetX());
    gaps.highX = std::max(gaps.highX, local.GetX());
    KORMathDirection n;
    surface.EvalNormal(uv, n);
    gaps.angle = std::max(gaps.angle, std::asin(std::min(1.0, (n ^ iScene.frame.GetThirdDirection()).Norm())));
    KORMathVector su, sv;
    surface.EvalFirstDeriv(uv, su, sv);
    KORMathDirection across(sv - (sv * KORMathDirection(su)) * KORMathDirection(su));
    gaps.curvature = std::max(gaps.curvature, std::fabs(EvalNormalCurvature(iScene.surface, uv, &across)));
  }
  return gaps;
}

// A second Run starts again from the copy made before the first: the same surface, bicubic as it was,
// which a save and a load of its container keep.
template <class Match>
void KORMatchExpectRerunAndReload(KORMatchScene& ioScene, Match& ioMatch)
{
  ioMatch.Run();
  const std::vector<KORMathPoint> first = KORMatchPoles(*ioScene.surface);
  ioMatch.Run();
  const std::vector<KORMathPoint> second = KORMatchPoles(*ioScene.surface);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t k = 0; k < first.size(); ++k)
    EXPECT_LT(first[k].DistanceTo(second[k]), 1e-12) << k;
  long longitudinal = 0, transversal = 0;
  ioMatch.GetDegrees(longitudinal, transversal);
  EXPECT_EQ(longitudinal, 3);
  EXPECT_EQ(transversal, 3);

  std::stringstream stream;
  KORSaveTOVContainer(ioScene.container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(ioScene.surface->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  const std::vector<KORMathPoint> read = KORMatchPoles(*back);
  ASSERT_EQ(read.size(), first.size());
  for (std::size_t k = 0; k < first.size(); ++k)
    EXPECT_EQ(read[k].DistanceTo(first[k]), 0.0) << k;
  KORCloseTOVContainer(reloaded);
}

// The report that GetMaxDeviation prints, ten lines.
inline std::string KORMatchDeviationText(long iRequested, const KORTransitionDeviationResult& iResult)
{
  const std::string stars = "*************************************************\n";
  std::ostringstream text;
  text << stars << "*              MAX DEVIATION                    *\n"
       << "* Transition demandee: " << iRequested << "\n"
       << "* Transition obtenue :                          \n"
       << "* Deviation point:       " << iResult.values[0] << "\n"
       << "* Deviation normale(deg):" << iResult.values[1] << "\n"
       << "* Deviation crosstg(deg):" << iResult.values[2] << "\n"
       << "* Deviation curvature:   " << iResult.values[3] << "\n"
       << "* Deviation ratio curv:  " << iResult.values[4] << "\n"
       << stars;
  return text.str();
}

#endif
