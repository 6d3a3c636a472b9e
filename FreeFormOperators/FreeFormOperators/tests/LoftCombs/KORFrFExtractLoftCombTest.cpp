#include "KORFrFExtractLoftComb.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGeoOpInError.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// A straight master guide along a tilted direction off the origin and a two-segment profile in the
// section plane through its start.
struct LoftCombScene
{
  KORFrFTestContainer container;
  KORMathPoint origin{1.5, -3.0, 2.0};
  KORMathVector e1, e2, e3;
  KORFrFCompositeCurve* guide = nullptr;
  KORFrFCompositeCurve* profile = nullptr;
  KORFrFMovingFrame* frame = nullptr;
  std::vector<KORMathPoint> corners;

  LoftCombScene()
  {
    const double a = -0.5, b = 0.45;
    e1 = KORMathVector(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
    e2 = KORMathVector(-std::sin(a), std::cos(a), 0.0);
    e3 = e1 ^ e2;
    guide = CreateCompositeCurve(container.Segment(origin, origin + 4.0 * e3));
    corners = {origin, origin + 2.0 * e1, origin + 2.0 * e1 + 1.0 * e2};
    KORCurve* pieces[2] = {container.Segment(corners[0], corners[1]), container.Segment(corners[1], corners[2])};
    profile = CreateCompositeCurve(2, pieces);
    frame = CreateOrthoMovingFrame(guide);
  }
  ~LoftCombScene()
  {
    Remove(frame);
    Remove(profile);
    Remove(guide);
  }
  LoftCombScene(const LoftCombScene&) = delete;
  LoftCombScene& operator=(const LoftCombScene&) = delete;

  KORFrFLoftCombSweep Sweep()
  {
    KORFrFLoftCombSweep sweep;
    sweep.factory = container.Factory();
    sweep.profileCount = 1;
    sweep.profiles = &profile;
    sweep.masterGuide = guide;
    return sweep;
  }
};

// The knot range of a multiform.
void LoftCombRange(const KORFrFNurbsMultiForm& iForm, double& oStart, double& oEnd)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  oStart = values[0];
  oEnd = values[knots->GetNumberOfKnots() - 1];
}
// The cross vectors (form 2 - form 1) of a comb segment at 21 parameters of its knot range.
std::vector<KORMathVector> LoftCombCrossVectors(const KORFrFNurbsMultiForm& iComb)
{
  const KORFrFFormEvaluator curve(iComb, 0), moved(iComb, 1);
  double t0 = 0, t1 = 0;
  LoftCombRange(iComb, t0, t1);
  std::vector<KORMathVector> vectors;
  for (int i = 0; i <= 20; ++i)
  {
    const double t = t0 + (t1 - t0) * i / 20.0;
    vectors.push_back(moved(t) - curve(t));
  }
  return vectors;
}
} // namespace

TEST(KORFrFExtractLoftComb, PlaneNormalCombAlongAStraightGuide)
{
  // Every comb vector is D s / |D.C|: the guide's direction e3 is C, D leans by a toward e1.
  for (long orientation : {1L, -1L})
  {
    LoftCombScene scene;
    const double a = 0.5;
    KORMathVector normal = std::cos(a) * scene.e3 + std::sin(a) * scene.e1;
    KORMathVector* stored = &normal;
    std::vector<KORFrFNurbsMultiForm*> comb;
    ExtractPeigne(scene.Sweep(), 0, orientation, nullptr, scene.frame, comb, &stored, nullptr, nullptr);
    ASSERT_EQ(comb.size(), 2u);
    std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owned;
    for (KORFrFNurbsMultiForm* form : comb)
      owned.emplace_back(form);
    double p[3], n[3], p1[3], n1[3], p2[3], n2[3];
    // The profile lies at the start of the guide.
    scene.frame->EvalNormal(0.0, p, n, p1, n1, p2, n2);
    const double speed = std::sqrt(p1[0] * p1[0] + p1[1] * p1[1] + p1[2] * p1[2]);
    const KORMathVector expected = normal * (speed / std::cos(a));
    for (size_t k = 0; k < comb.size(); ++k)
    {
      ASSERT_NE(comb[k], nullptr);
      ASSERT_EQ(comb[k]->GetNumberOfForms(), 2);
      for (const KORMathVector& across : LoftCombCrossVectors(*comb[k]))
        EXPECT_LT(std::sqrt((across - expected).SquareNorm()), 1e-6) << orientation << " " << k;
      const KORFrFFormEvaluator curve(*comb[k], 0);
      double t0 = 0, t1 = 0;
      LoftCombRange(*comb[k], t0, t1);
      // Comb order: with -1 the first comb segment is the profile's last curve.
      const size_t curveIndex = orientation > 0 ? k : 1 - k;
      const KORMathPoint a0 = scene.corners[curveIndex], a1 = scene.corners[curveIndex + 1];
      const KORMathPoint mid = curve(0.5 * (t0 + t1));
      EXPECT_LT(mid.DistanceTo(KORMathPoint(0.5 * (a0.GetX() + a1.GetX()), 0.5 * (a0.GetY() + a1.GetY()),
                                            0.5 * (a0.GetZ() + a1.GetZ()))),
                1e-6)
        << orientation << " " << k;
    }
  }
}

TEST(KORFrFExtractLoftComb, RefusalsComeBeforeAnyComb)
{
  LoftCombScene scene;
  std::vector<KORFrFNurbsMultiForm*> comb;
  KORMathVector* none = nullptr;
  // Support tangency needs curves on surfaces.
  EXPECT_EQ(KORRaisedId([&] {
              ExtractPeigne(scene.Sweep(), 0, 1, nullptr, scene.frame, comb, &none, nullptr, nullptr);
            }),
            0x20003u);
  EXPECT_TRUE(comb.empty());
  // A normal in the section plane.
  KORMathVector flat = scene.e1;
  KORMathVector* stored = &flat;
  bool refused = false;
  try
  {
    ExtractPeigne(scene.Sweep(), 0, 1, nullptr, scene.frame, comb, &stored, nullptr, nullptr);
  }
  catch (const KORGeoOpInError& error)
  {
    refused = std::string(error.GetMsgId()) == "GeoOpInLoftInvalidTangency_ERR_3003.";
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(comb.empty());
  // Missing pieces and a position out of range.
  KORFrFLoftCombSweep sweep = scene.Sweep();
  EXPECT_EQ(KORRaisedId([&] { ExtractPeigne(sweep, 3, 1, nullptr, scene.frame, comb, &stored, nullptr, nullptr); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId([&] { ExtractPeigne(sweep, 0, 1, nullptr, nullptr, comb, &stored, nullptr, nullptr); }),
            0x20003u);
  sweep.guideCount = 2;
  EXPECT_EQ(KORRaisedId([&] { ExtractPeigne(sweep, 0, 1, nullptr, scene.frame, comb, &stored, nullptr, nullptr); }),
            0x20003u);
  EXPECT_TRUE(comb.empty());
}

TEST(KORFrFExtractLoftComb, SupportCombOnAPlaneAndACylinder)
{
  // Profiles of two p-lines across a surface that holds the guide's direction e3: the tangent plane
  // holds e3 and the profile's tangent, so the comb runs along e3 with the frame's speed; a point
  // shared by all profiles' starts makes the comb vanish there.
  for (int kind = 0; kind < 2; ++kind)
  {
    LoftCombScene scene;
    KORGeoFactory* factory = scene.container.Factory();
    KORSurface* support = nullptr;
    if (kind == 0)
      support = factory->CreatePlane(KORMathPlane(scene.origin, scene.e1, scene.e3));
    else
      support = factory->CreateCylinder(KORMathAxis(scene.origin, scene.e1, scene.e2, scene.e3), 1.3, -1.0, 3.0,
                                        0.0, std::numbers::pi);
    KORSurLimits limits;
    support->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    if (kind == 0)
    {
      u0 = 0.0;
      u1 = 2.0;
      v0 = 0.0;
    }
    const double uv[3] = {u0, 0.5 * (u0 + u1), u1};
    KORSurParam corners[3];
    for (int k = 0; k < 3; ++k)
      support->CreateParam(uv[k], v0, corners[k]);
    KORCurve* pieces[2] = {factory->CreatePLine(corners[0], corners[1], support),
                           factory->CreatePLine(corners[1], corners[2], support)};
    KORFrFCompositeCurve* profile = CreateCompositeCurve(2, pieces);
    KORMathPoint start;
    support->EvalPoint(corners[0], start);
    KORFrFCompositeCurve* guide = CreateCompositeCurve(scene.container.Segment(start, start + 4.0 * scene.e3));
    KORFrFMovingFrame* frame = CreateOrthoMovingFrame(guide);
    KORFrFLoftCombSweep sweep = scene.Sweep();
    sweep.profiles = &profile;
    sweep.masterGuide = guide;
    KORMathVector* none = nullptr;
    double p[3], n[3], p1[3], n1[3], p2[3], n2[3];
    frame->EvalNormal(0.0, p, n, p1, n1, p2, n2);
    const double speed = std::sqrt(p1[0] * p1[0] + p1[1] * p1[1] + p1[2] * p1[2]);
    for (bool shared : {false, true})
    {
      std::vector<KORFrFNurbsMultiForm*> comb;
      ExtractPeigne(sweep, 0, 1, nullptr, frame, comb, &none, shared ? &start : nullptr, nullptr);
      ASSERT_EQ(comb.size(), 2u);
      std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owned;
      for (KORFrFNurbsMultiForm* form : comb)
        owned.emplace_back(form);
      for (size_t k = 0; k < 2; ++k)
      {
        const std::vector<KORMathVector> vectors = LoftCombCrossVectors(*comb[k]);
        for (const KORMathVector& across : vectors)
        {
          // Along e3 everywhere; its full length s unless the start vanishes.
          EXPECT_LT(std::sqrt((across ^ scene.e3).SquareNorm()), 1e-6) << kind << " " << k;
          if (!shared)
          {
            EXPECT_NEAR(across * scene.e3, speed, 1e-6) << kind << " " << k;
          }
        }
        if (shared && k == 0)
        {
          EXPECT_LT(std::sqrt(vectors.front().SquareNorm()), 1e-6) << kind;
        }
      }
    }
    Remove(frame);
    Remove(guide);
    Remove(profile);
  }
}
