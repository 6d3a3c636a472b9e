#include "EdtTiltedPatch.h"
#include "KORCreateDistance.h"
#include "KOREdtFitToCloud.h"
#include "KOREnergyDeformableLoad.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// A 4 x 4-pole bicubic of side 3 in the tilted frame, and a cloud at the given height above points of its
// interior (k x k points, off the borders).
struct FitScene
{
  FitScene(int nu = 4, int nv = 4, double height = 0.1, int k = 4)
  {
    const int degreeU = std::min(3, nu - 1), degreeV = std::min(3, nv - 1);
    surface = edtFlatPatch(container.factory, frame, nu, nv, degreeU, degreeV, side);
    for (int a = 0; a < k; ++a)
      for (int b = 0; b < k; ++b)
      {
        const KORMathPoint p = frame.At(side * (a + 0.5) / k, side * (b + 0.5) / k, height);
        const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
        cloud.AddPoint(xyz);
      }
  }

  // The largest point/surface distance measured by a minimum-distance operator of its own.
  double LargestDistance() const
  {
    KORDistanceMinPtSur* op = CreateDistanceMin(container.factory, KORMathPoint(0.0, 0.0, 0.0), surface, 1);
    double largest = -1.0;
    for (long i = 0; i < cloud.GetNumberOfPoints(); ++i)
    {
      const double* xyz = cloud.GetPoint(i);
      op->SetPoint(KORMathPoint(xyz[0], xyz[1], xyz[2]));
      op->Run();
      largest = std::max(largest, op->GetDistance());
    }
    Remove(op);
    return largest;
  }

  // Largest height of the border poles above the frame's plane.
  double BorderHeight() const
  {
    const int nu = surface->GetKnotVectorU()->GetNumberOfControlPoints();
    const int nv = surface->GetKnotVectorV()->GetNumberOfControlPoints();
    double largest = 0.0;
    for (int i = 1; i <= nu; ++i)
      for (int j = 1; j <= nv; ++j)
      {
        if (i != 1 && i != nu && j != 1 && j != nv)
          continue;
        KORMathPoint pole;
        surface->GetOneControlPoint(i, j, pole);
        largest = std::max(largest, std::fabs(frame.Height(pole)));
      }
    return largest;
  }

  std::vector<double> SpringGains(const KOREdtFitToCloud& fit) const
  {
    std::vector<double> gains;
    KOREnergyDeformableSurface* model = fit.GetModel();
    for (int i = 0; i < model->GetNbOfLoads(); ++i)
      gains.push_back(model->GetLoadAt(i)->GetGain());
    return gains;
  }

  EdtTestContainer container;
  EdtTiltedFrame frame;
  double side = 3.0;
  KORNurbsSurface* surface = nullptr;
  KORMathSetOfPointsND cloud{3};
};
} // namespace

TEST(KOREdtFitToCloud, BandedFitReportsTheLargestDistanceLeftAndHeldBordersStayInThePlane)
{
  FitScene scene;
  int held[4] = {1, 1, 1, 1};
  // Four free poles cannot bring the surface within 0.05 of all sixteen points: a band above that.
  KOREdtFitToCloud fit(scene.surface, held, &scene.cloud, 0.08, 0.0, nullptr);
  EXPECT_EQ(fit.GetModel()->GetEnergyOrder(), 4);
  double distance = -2.0;
  EXPECT_EQ(fit.Solve(distance), 0);
  // The surface has come up towards the cloud: inside the band, and the reported distance is the one an
  // independent measurement finds on the written-back surface.
  EXPECT_GT(distance, 0.0);
  EXPECT_LT(distance, 0.08);
  EXPECT_NEAR(distance, scene.LargestDistance(), 1e-9);
  EXPECT_LT(scene.BorderHeight(), 1e-9);
  // One spring per point.
  EXPECT_EQ(fit.GetModel()->GetNbOfLoads(), 16);
}

TEST(KOREdtFitToCloud, FixedGrowthSolvesWithGainsOneThenOneAndAHalfThenTwoAndAQuarter)
{
  const double expected[] = {1.0, 1.5, 2.25};
  for (int iterations = 1; iterations <= 3; ++iterations)
  {
    FitScene scene;
    int held[4] = {1, 1, 1, 1};
    // A bound nothing reaches: every round solves.
    KOREdtFitToCloud fit(scene.surface, held, &scene.cloud, 1e-12, nullptr, iterations);
    testing::internal::CaptureStdout();
    fit.Solve();
    const std::string text = testing::internal::GetCapturedStdout();
    size_t lines = 0;
    for (size_t at = text.find("distance = "); at != std::string::npos; at = text.find("distance = ", at + 1))
      ++lines;
    EXPECT_EQ(lines, static_cast<size_t>(iterations));
    for (double gain : scene.SpringGains(fit))
      EXPECT_DOUBLE_EQ(gain, expected[iterations - 1]) << iterations;
    EXPECT_LT(scene.BorderHeight(), 1e-9);
  }
  // No iteration asked: nothing is measured, no spring is made.
  FitScene scene;
  KOREdtFitToCloud idle(scene.surface, nullptr, &scene.cloud, 1e-12, nullptr, 0);
  idle.Solve();
  EXPECT_EQ(idle.GetModel()->GetNbOfLoads(), 0);
}

TEST(KOREdtFitToCloud, EnergyOrderFollowsThePoleCountsAndAboveTwoAndAHalfAParallelOffsetIsReached)
{
  struct Case
  {
    int nu, nv, order;
  };
  // Pole counts 2 and 4 give order 2: the element energy, with its pull towards the original shape. From 3 on
  // the difference penalty, to which a parallel offset costs nothing. 5 at most.
  const Case cases[] = {{2, 4, 2}, {4, 4, 4}, {3, 5, 3}, {7, 6, 5}};
  for (const Case& c : cases)
  {
    FitScene scene(c.nu, c.nv);
    // A lower bound above the first distance: the banded iteration makes the springs and stops at once.
    KOREdtFitToCloud fit(scene.surface, nullptr, &scene.cloud, 2.0, 1.0, nullptr);
    EXPECT_EQ(fit.GetModel()->GetEnergyOrder(), c.order);
    double distance = 0.0;
    EXPECT_EQ(fit.Solve(distance), 1);
    EXPECT_NEAR(distance, 0.1, 1e-9);
    fit.ModifyAttractionPower(1.0);
    const double left = scene.LargestDistance();
    if (c.order <= 2)
    {
      EXPECT_GT(left, 1e-3) << c.nu << " x " << c.nv;
    }
    else
    {
      EXPECT_LT(left, 1e-6) << c.nu << " x " << c.nv;
    }
  }
}

TEST(KOREdtFitToCloud, CopiesShareTheModelAndTheLastOneFreesIt)
{
  FitScene scene;
  int held[4] = {1, 1, 1, 1};
  auto* original = new KOREdtFitToCloud(scene.surface, held, &scene.cloud, 0.08, 0.0, nullptr);
  KOREdtFitToCloud copy(*original);
  EXPECT_EQ(copy.GetModel(), original->GetModel());
  delete original;
  double distance = 0.0;
  EXPECT_EQ(copy.Solve(distance), 0);
  EXPECT_NEAR(distance, scene.LargestDistance(), 1e-9);
  // Assignment lets go of what the target held.
  FitScene other;
  KOREdtFitToCloud assigned(other.surface, nullptr, &other.cloud, 0.03, nullptr, 2);
  assigned = copy;
  EXPECT_EQ(assigned.GetModel(), copy.GetModel());
  // Each constructor sets the other's fields too: the fixed-growth fit has a lower bound of 0, the banded fit
  // no iteration for Solve() and gain 1.0.
  FitScene fresh;
  KOREdtFitToCloud growth(fresh.surface, nullptr, &fresh.cloud, 0.5, nullptr, 3);
  EXPECT_EQ(growth.Solve(distance), 0);
  EXPECT_NEAR(distance, 0.1, 1e-9);
  KOREdtFitToCloud banded(fresh.surface, nullptr, &fresh.cloud, 0.5, 0.2, nullptr);
  banded.Solve();
  EXPECT_EQ(banded.GetModel()->GetNbOfLoads(), 0);
  // A factor of 2 gives every spring 2.0.
  assigned.ModifyAttractionPower(2.0);
  for (double gain : scene.SpringGains(assigned))
    EXPECT_DOUBLE_EQ(gain, 2.0);
}

TEST(KOREdtFitToCloud, BadInputAnswersSoundly)
{
  FitScene scene;
  // Without a surface or points nothing projects: the distance is -1 and nothing solves.
  {
    KOREdtFitToCloud fit(nullptr, nullptr, &scene.cloud, 0.03, 0.0, nullptr);
    EXPECT_EQ(fit.GetModel(), nullptr);
    double distance = 0.0;
    EXPECT_EQ(fit.Solve(distance), 1);
    EXPECT_EQ(distance, -1.0);
    fit.Solve();
    fit.ModifyAttractionPower(2.0);
  }
  KORMathSetOfPointsND flat(2);
  const double uv[2] = {0.5, 0.5};
  flat.AddPoint(uv);
  for (KORMathSetOfPointsND* cloud : {static_cast<KORMathSetOfPointsND*>(nullptr), &flat})
  {
    KOREdtFitToCloud fit(scene.surface, nullptr, cloud, 0.03, 0.0, nullptr);
    double distance = 0.0;
    EXPECT_EQ(fit.Solve(distance), 1);
    EXPECT_EQ(distance, -1.0);
    EXPECT_EQ(fit.GetModel()->GetNbOfLoads(), 0);
  }
  // A point that is not finite is left out, in both projection modes; a zero direction projects nothing.
  KORMathSetOfPointsND cloud = scene.cloud;
  const double bad[3] = {std::nan(""), 0.0, 1.0};
  cloud.InsertPoint(3, bad);
  KORMathDirection down(-scene.frame.w.GetX(), -scene.frame.w.GetY(), -scene.frame.w.GetZ());
  KORMathDirection zero(0.0, 0.0, 0.0);
  for (KORMathDirection* direction : {static_cast<KORMathDirection*>(nullptr), &down})
  {
    KOREdtFitToCloud fit(scene.surface, nullptr, &cloud, 2.0, 1.0, direction);
    double distance = 0.0;
    EXPECT_EQ(fit.Solve(distance), 1);
    EXPECT_NEAR(distance, 0.1, 1e-9);
    EXPECT_EQ(fit.GetModel()->GetNbOfLoads(), 16);
  }
  KOREdtFitToCloud aimless(scene.surface, nullptr, &cloud, 2.0, 1.0, &zero);
  double distance = 0.0;
  EXPECT_EQ(aimless.Solve(distance), 1);
  EXPECT_EQ(distance, -1.0);
  // A factor that is not finite changes no gain.
  KOREdtFitToCloud fit(scene.surface, nullptr, &scene.cloud, 2.0, 1.0, nullptr);
  fit.Solve(distance);
  fit.ModifyAttractionPower(std::nan(""));
  for (double gain : scene.SpringGains(fit))
    EXPECT_DOUBLE_EQ(gain, 1.0);
}
