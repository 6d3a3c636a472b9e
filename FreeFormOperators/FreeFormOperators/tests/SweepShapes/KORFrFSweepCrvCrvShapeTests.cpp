#include "KORFrFSweepCrvCrvTestScene.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORKnotVector.h"
#include "KORFrFMultiFormResult.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace
{
// An affine chord frame: origin, x and y in the section plane, z the plane's normal.
struct CrvCrvTFrame
{
  KORMathPoint origin;
  KORMathVector x, y, z;

  KORMathPoint Place(const std::array<double, 3>& iLocal) const
  {
    return origin + iLocal[0] * x + iLocal[1] * y + iLocal[2] * z;
  }
  std::array<double, 3> Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - origin;
    return {(d * x) / x.SquareNorm(), (d * y) / y.SquareNorm(), d * z};
  }
};

// The three chord frames of the three-piece drawing at w, from the guides and the frame alone: the inner
// piece on the chord between the guides; each free piece at its guide, along the unit direction from the
// inner piece's pole next to the junction towards the guide point.
std::array<CrvCrvTFrame, 3> CrvCrvTFramesAt(const CrvCrvTScene& iScene, const CrvCrvTDrawing& iDrawing, double iW)
{
  const std::vector<KORMathPoint> g = iScene.GuidePoints(iW);
  const KORMathVector n = iScene.Normal(iW);
  KORMathVector chord = g[1] - g[0];
  chord = chord - (chord * n) * n;
  const CrvCrvTFrame inner{g[0], chord, n ^ chord, n};
  const auto& middle = iDrawing.pieces[1];
  KORMathVector left = g[0] - inner.Place({middle[1][0], middle[1][1], 0.});
  left.Normalize();
  KORMathVector right = g[1] - inner.Place({middle[middle.size() - 2][0], middle[middle.size() - 2][1], 0.});
  right.Normalize();
  return {CrvCrvTFrame{g[0], left, n ^ left, n}, inner, CrvCrvTFrame{g[1], right, n ^ right, n}};
}

KORMathPoint CrvCrvTCurvePoint(const KORCurve& iCurve, double iRatio)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  const KORCrvParam param(iRatio, limits);
  KORMathPoint point;
  iCurve.Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}
} // namespace

TEST(KORFrFSweepCrvCrv, EvalReproducesEveryProfileAtItsParameterInEitherOrder)
{
  CrvCrvTScene scene;
  const double params[3] = {0.1, 0.45, 0.9};
  const double shapes[3] = {0., 0.25, -0.15};
  std::vector<KORFrFProfile*> profiles;
  for (int i = 0; i < 3; ++i)
    profiles.push_back(scene.AddProfile(params[i], CrvCrvTThreePieces(shapes[i])));
  auto shape = scene.Shape(scene.BaseCurves(profiles));
  EXPECT_EQ(shape->GetNumberOfPoints(), 20);
  EXPECT_EQ(shape->GetNumberOfSurfaces(), 3);
  for (int i = 0; i < 3; ++i)
  {
    const std::vector<KORMathPoint> section = CrvCrvTEval(*shape, params[i]);
    EXPECT_LT(CrvCrvTGap(section, CrvCrvTPoles(*profiles[static_cast<size_t>(i)])), 1e-12) << i;
  }

  // The same profiles listed from the last to the first sweep the same sections.
  auto reversed = scene.Shape(scene.BaseCurves({profiles[2], profiles[1], profiles[0]}));
  for (int k = 0; k <= 49; ++k)
  {
    const double w = k / 49.;
    EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*reversed, w), CrvCrvTEval(*shape, w)), 1e-12) << w;
  }

  // Between the profiles the section moves smoothly: no pole jumps between close parameters.
  std::vector<KORMathPoint> previous = CrvCrvTEval(*shape, 0.);
  for (int k = 1; k <= 400; ++k)
  {
    const std::vector<KORMathPoint> next = CrvCrvTEval(*shape, k / 400.);
    EXPECT_LT(CrvCrvTGap(previous, next), 0.2) << k;
    previous = next;
  }
}

TEST(KORFrFSweepCrvCrv, OneProfileIsCarriedByItsChordFramesAlongTheWholeSweep)
{
  CrvCrvTScene scene;
  const double w0 = 0.3;
  const CrvCrvTDrawing drawing = CrvCrvTThreePieces(0.1);
  KORFrFProfile* profile = scene.AddProfile(w0, drawing);
  const std::vector<KORNurbsCurve*> drawnCurves = scene.LastCurves();
  auto shape = scene.Shape(scene.BaseCurves({profile}));

  // The abstract profile is one constant in w: its local poles do not move.
  const KORFrFNurbsMultiForm* abstract = shape->GetAbstractProfile();
  ASSERT_NE(abstract, nullptr);
  const long perForm = abstract->GetNumberOfCPsByForm();
  for (long form = 1; form <= abstract->GetNumberOfForms(); ++form)
  {
    const KORMathPoint first = abstract->GetOneControlPoint(1, form);
    for (long pole = 2; pole <= perForm; ++pole)
      EXPECT_LT(abstract->GetOneControlPoint(pole, form).DistanceTo(first), 1e-12) << form << " " << pole;
  }

  // Local coordinates of the drawn curves in the frames at w0, placed again in the frames at w: the
  // sections at 50 values of w (ends included), each checked at 100 points of every piece.
  const std::array<CrvCrvTFrame, 3> start = CrvCrvTFramesAt(scene, drawing, w0);
  for (int k = 0; k < 50; ++k)
  {
    const double w = k / 49.;
    const std::array<CrvCrvTFrame, 3> now = CrvCrvTFramesAt(scene, drawing, w);
    KORCurve** curves = shape->GetAllProfiles(w, scene.Factory());
    ASSERT_NE(curves, nullptr);
    for (int piece = 0; piece < 3; ++piece)
    {
      const KORCurve* drawn = drawnCurves[static_cast<size_t>(piece)];
      double gap = 0.;
      for (int p = 0; p < 100; ++p)
      {
        const double ratio = p / 99.;
        const KORMathPoint truth = now[piece].Place(start[piece].Local(CrvCrvTCurvePoint(*drawn, ratio)));
        gap = std::max(gap, CrvCrvTCurvePoint(*curves[piece], ratio).DistanceTo(truth));
      }
      EXPECT_LT(gap, 1e-11) << "w " << w << " piece " << piece;
    }
    delete[] curves;
  }
}

TEST(KORFrFSweepCrvCrv, ProfilesInsideTheSweepAreExtendedToItsEnds)
{
  CrvCrvTScene scene;
  KORFrFProfile* first = scene.AddProfile(0.2, CrvCrvTThreePieces(0.));
  KORFrFProfile* last = scene.AddProfile(0.8, CrvCrvTThreePieces(0.3));
  auto shape = scene.Shape(scene.BaseCurves({first, last}));
  const KORKnotVector* knots = shape->GetAbstractProfile()->GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  EXPECT_EQ(values[0], 0.);
  EXPECT_EQ(values[knots->GetNumberOfKnots() - 1], 1.);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, 0.2), CrvCrvTPoles(*first)), 1e-12);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, 0.8), CrvCrvTPoles(*last)), 1e-12);
  // The extension continues the interpolation: the ends lie near the straight continuation.
  const std::vector<KORMathPoint> end = CrvCrvTEval(*shape, 1.);
  const std::vector<KORMathPoint> near = CrvCrvTEval(*shape, 0.999);
  for (size_t j = 0; j < end.size(); ++j)
  {
    EXPECT_TRUE(std::isfinite(end[j].GetX()) && std::isfinite(end[j].GetY()) && std::isfinite(end[j].GetZ()));
    EXPECT_LT(end[j].DistanceTo(near[j]), 0.05) << j;
  }
}

TEST(KORFrFSweepCrvCrv, LayoutFollowsGuidesClosureAndFixedPoints)
{
  struct Case
  {
    const char* name;
    int guides;
    long closure;
    int pieces;
    int kind;
    int transfos;
  };
  const Case cases[] = {{"two guides, open", 2, 0, 3, 3, 3},
                        {"three guides, closed", 3, 1, 3, 2, 3},
                        {"three guides, open", 3, 0, 4, 3, 4},
                        {"two guides, closed", 2, 1, 2, 1, 1},
                        {"one guide, open", 1, 0, 1, 1, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CrvCrvTScene scene(c.guides);
    CrvCrvTDrawing drawing;
    for (int k = 0; k < c.pieces; ++k)
      drawing.pieces.push_back({{{double(k), 0.}}, {{k + 0.5, 0.3}}, {{k + 1., 0.}}});
    // Transformation indices inside the layout: piece k is carried by transformation min(k, T - 1).
    KORFrFProfile* profile = scene.AddProfile(0.5, drawing, -1, [&](double iW, double iX, double iY) {
      return scene.ChordPoint(iW, iX * 0.4 - 0.2, iY);
    });
    std::vector<long> indices;
    for (int k = 0; k < c.pieces; ++k)
      for (int p = 0; p < 3; ++p)
        indices.push_back(std::min(k, c.transfos - 1));
    profile->SetTransfoIndex(indices.data());
    CrvCrvTClosedSet set(scene.BaseCurves({profile}), c.closure);
    auto shape = scene.Shape(&set, 1);
    EXPECT_EQ(shape->GetLayoutKind(), c.kind);
    EXPECT_EQ(shape->GetNumberOfTransfo(), c.transfos);
  }
}

namespace
{
// Imposes on a profile, at every pole, the tangent vector iTangent(j) (tips = poles + vector).
std::vector<KORMathVector> CrvCrvTImposeTangents(KORFrFProfile& ioProfile,
                                                 const std::function<KORMathVector(int)>& iTangent)
{
  std::vector<KORMathVector> vectors;
  std::vector<KORFrFNurbsMultiForm*> forms;
  int pole = 0;
  for (long k = 0; k < ioProfile.GetNumberOfSegments(); ++k)
  {
    const KORFrFNurbsMultiForm* piece = ioProfile.GetOneSegment(k);
    KORMathSetOfPoints feetAndTips(2 * piece->GetNumberOfCPsByForm());
    for (long p = 1; p <= piece->GetNumberOfCPsByForm(); ++p, ++pole)
    {
      const KORMathPoint foot = piece->GetOneControlPoint(p, 1);
      vectors.push_back(iTangent(pole));
      feetAndTips.SetPoint(foot, 2 * (p - 1));
      feetAndTips.SetPoint(foot + vectors.back(), 2 * (p - 1) + 1);
    }
    forms.push_back(new KORFrFNurbsMultiForm(&feetAndTips, 0, piece->GetKnotVector(), 3, 2, nullptr));
  }
  ioProfile.SetTangency(forms.data(), static_cast<long>(forms.size()));
  return vectors;
}
} // namespace

TEST(KORFrFSweepCrvCrv, TangentsImposedOnTheFirstProfileBecomeTheSweepDerivative)
{
  // Profiles listed in increasing order (forward difference) and from w = 1 down (backward difference).
  const double orders[2][2] = {{0.1, 0.9}, {1., 0.3}};
  for (const auto& order : orders)
  {
    SCOPED_TRACE(order[0]);
    CrvCrvTScene scene;
    KORFrFProfile* first = scene.AddProfile(order[0], CrvCrvTThreePieces(0.));
    KORFrFProfile* second = scene.AddProfile(order[1], CrvCrvTThreePieces(0.2));
    const KORMathVector n = scene.Normal(order[0]);
    const KORMathVector across = scene.GuidePoints(order[0])[1] - scene.GuidePoints(order[0])[0];
    const std::vector<KORMathVector> tangents = CrvCrvTImposeTangents(*first, [&](int iPole) {
      return 3. * n + (0.02 * (iPole % 4)) * across;
    });
    auto shape = scene.Shape(scene.BaseCurves({first, second}));

    std::vector<double> values(60, 0.);
    ASSERT_EQ(shape->GetFirstDeriv(order[0], values.data()), 1);
    // The first profile's tangent directions.
    for (size_t j = 0; j < tangents.size(); ++j)
      EXPECT_LT((KORMathVector(values[3 * j], values[3 * j + 1], values[3 * j + 2]) - tangents[j] / tangents[j].Norm())
                  .Norm(),
                1e-12);
    EXPECT_EQ(shape->GetFirstDeriv(0.5, values.data()), 0);

    EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, order[0]), CrvCrvTPoles(*first)), 1e-12);
    EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, order[1]), CrvCrvTPoles(*second)), 1e-12);
    // The sections leave the first profile along its tangents.
    const double step = 1e-6;
    const double sign = order[0] < 1. ? 1. : -1.;
    const std::vector<KORMathPoint> at = CrvCrvTEval(*shape, order[0]);
    const std::vector<KORMathPoint> moved = CrvCrvTEval(*shape, order[0] + sign * step);
    for (size_t j = 0; j < tangents.size(); ++j)
    {
      const KORMathVector derivative = (sign / step) * (moved[j] - at[j]);
      EXPECT_LT((derivative - tangents[j]).Norm(), 2e-3 * tangents[j].Norm()) << j;
    }
  }
}

TEST(KORFrFSweepCrvCrv, SectionsOverSeveralParametersHoldOneFormPerParameter)
{
  CrvCrvTScene scene;
  KORFrFProfile* first = scene.AddProfile(0.1, CrvCrvTThreePieces(0.));
  KORFrFProfile* last = scene.AddProfile(0.9, CrvCrvTThreePieces(0.2));
  auto shape = scene.Shape(scene.BaseCurves({first, last}));
  const double params[3] = {0.2, 0.5, 0.7};
  KORMathSetOfPointsND set(1);
  for (double w : params)
    set.AddPoint(&w);
  std::unique_ptr<KORFrFShapeResult> result(shape->GetSection(&set));
  auto* forms = static_cast<KORFrFMultiFormResult*>(result.get());
  ASSERT_EQ(forms->GetNumberOfMultiForm(), 3);
  for (int f = 0; f < 3; ++f)
  {
    const std::vector<KORMathPoint> section = CrvCrvTEval(*shape, params[f]);
    size_t pole = 0;
    for (long k = 0; k < 3; ++k)
    {
      const KORFrFNurbsMultiForm* piece = forms->GetNurbsMultiForm(k);
      ASSERT_EQ(piece->GetNumberOfForms(), 3);
      for (long p = 1; p <= piece->GetNumberOfCPsByForm(); ++p, ++pole)
        EXPECT_LT(piece->GetOneControlPoint(p, f + 1).DistanceTo(section[pole]), 1e-12);
    }
    EXPECT_EQ(pole, section.size());
  }
  forms->DeletePointedObject(nullptr);
}

TEST(KORFrFSweepCrvCrv, ClosedProfileCollapsingWhereItsTwoGuidesMeetIsRefused)
{
  // Two straight guides crossing at the middle of the sweep.
  CrvCrvTScene scene(2, 1, [](int iGuide, double iS) {
    return std::array<double, 2>{iGuide == 0 ? -2. + 4. * iS : 2. - 4. * iS, 0.};
  });
  const KORMathAxis axis = CrvCrvTTilted();
  const KORMathPoint meet = axis.EvalPoint(0., 0., 6.);
  const KORMathPoint touch = axis.EvalPoint(1e-4, 0., 6.);
  const KORMathPoint a = axis.EvalPoint(1., 1.5, 6.);
  const KORMathPoint b = axis.EvalPoint(-1., 1.5, 6.);
  KORCurve* loop[4] = {scene.Container().Nurbs(1, {meet, touch}), scene.Container().Segment(touch, a),
                       scene.Container().Segment(a, b), scene.Container().Segment(b, meet)};
  KORFrFCompositeCurve* ccv = CreateCompositeCurve(4, loop);
  KORFrFProfile* profile = CreateProfile(scene.Factory(), ccv);
  profile->SetParameter(0.5);
  CrvCrvTClosedSet closed(scene.BaseCurves({profile}), 1);
  EXPECT_EQ(CrvCrvTKeyOf([&] { scene.Shape(&closed); }), "KORGeometricOperators:GeoOpInLoftClosedProfile_ERR_3012");
  Remove(profile);
  Remove(ccv);
}

TEST(KORFrFSweepCrvCrv, ClosedProfilesThroughAFixedPointGetOnePieceMoreThanGuides)
{
  // Two closed profiles sharing their start point, off their section planes: fixed point to guide 0,
  // guide 0 to guide 1, guide 1 back to the fixed point.
  CrvCrvTScene scene;
  const KORMathPoint fixed = CrvCrvTTilted().EvalPoint(0., -3., 6.);
  std::vector<KORFrFProfile*> profiles;
  for (double w : {0.4, 0.6})
  {
    auto at = [&](double iX, double iY) { return scene.ChordPoint(w, iX, iY); };
    profiles.push_back(scene.AddProfileOnChain(w, {{fixed, at(-0.2, -0.5), at(0., 0.)},
                                                   {at(0., 0.), at(0.5, 0.4), at(1., 0.)},
                                                   {at(1., 0.), at(1.2, -0.5), fixed}}));
  }
  CrvCrvTClosedSet closed(scene.BaseCurves(profiles), 1);
  auto shape = scene.Shape(&closed, 1);
  EXPECT_EQ(shape->GetLayoutKind(), 2);
  EXPECT_EQ(shape->GetNumberOfTransfo(), 3);
  shape->InitiateAbstractProfile();
  for (size_t i = 0; i < profiles.size(); ++i)
    EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, i == 0 ? 0.4 : 0.6), CrvCrvTPoles(*profiles[i])), 1e-12) << i;
  // Every section starts on the fixed point.
  for (int k = 0; k <= 10; ++k)
    EXPECT_LT(CrvCrvTEval(*shape, k / 10.).front().DistanceTo(fixed), 1e-12) << k;
}

TEST(KORFrFSweepCrvCrv, ProfileWithoutGuidesIsCarriedByTheFrameAlone)
{
  CrvCrvTScene scene;
  KORFrFSetOfGuides* none = CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 0,
                                              static_cast<KORFrFCompositeCurve**>(nullptr), 0,
                                              static_cast<KORGeometry**>(nullptr));
  CrvCrvTDrawing drawing;
  drawing.pieces.push_back({{{-0.5, 0.}}, {{-0.2, 0.4}}, {{0.3, -0.2}}, {{0.6, 0.1}}});
  KORFrFProfile* profile = scene.AddProfile(0.3, drawing);
  KORFrFSweepCrvCrvMk2 shape(none, scene.BaseCurves({profile}), scene.Frame(), nullptr, nullptr, 0, nullptr, 0);
  EXPECT_EQ(shape.GetLayoutKind(), 1);
  EXPECT_EQ(shape.GetNumberOfTransfo(), 1);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(shape, 0.3), CrvCrvTPoles(*profile)), 1e-12);
  Remove(none);
}
