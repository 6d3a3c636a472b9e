#include "Support/KORBSplineTruth.h"
#include "KORFreePCurveTestFixture.h"

#include "KORCloneManager.h"
#include "KORCurveBaseTOV.h"
#include "KORListPtrKORMKReport.h"
#include "KORMKReport.h"
#include "KORMK_CHECKUP.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORPNurbsTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORTOVJournalObj.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A NURBS of the parameter plane and its independent truth (poles (u, v, 0) in space).
struct PNurbsDefinition
{
  int degree = 3;
  std::vector<double> knots = {0.0, 1.0, 2.0, 3.0, 4.0};
  std::vector<int> multiplicities = {4, 1, 1, 1, 4};
  // u, v of each pole.
  std::vector<double> poles = {0, 0, 1, 2, 2, -1, 3, 3, 5, 0, 6, 2, 7, 0};
  std::vector<double> weights;
  long indexOffset = 0;

  KORKnotVector KnotVector() const
  {
    const std::vector<long> mults(multiplicities.begin(), multiplicities.end());
    return KORKnotVector(degree, 0, static_cast<long>(knots.size()), knots.data(), mults.data(), indexOffset);
  }
  long PoleCount() const { return static_cast<long>(poles.size() / 2); }
  KORBSplineTruth Truth() const
  {
    std::vector<KORMathPoint> points;
    for (long i = 0; i < PoleCount(); ++i)
      points.emplace_back(poles[2 * i], poles[2 * i + 1], 0.0);
    return KORBSplineTruth::Nurbs(degree, knots, multiplicities, points, weights);
  }
  double PolygonLength() const
  {
    double length = 0.0;
    for (long i = 1; i < PoleCount(); ++i)
      length += std::hypot(poles[2 * i] - poles[2 * i - 2], poles[2 * i + 1] - poles[2 * i - 1]);
    return length;
  }
};

class KORPNurbsTOVTest : public KORFreePCurveTest
{
protected:
  KORPNurbs* Create(const PNurbsDefinition& iDefinition, KORSurface* iSupport,
                    KORParameterizationOption iOption = KORParameterizationAsGiven)
  {
    KORKnotVector knots = iDefinition.KnotVector();
    return Factory()->CreatePNurbs(knots, iDefinition.weights.empty() ? 0 : 1, iDefinition.poles.data(),
                                   iDefinition.weights.empty() ? nullptr : iDefinition.weights.data(), iSupport,
                                   iOption);
  }
  static KORPNurbsTOV* Impl(const KORBaseUnknown* iCurve) { return KORImplOf<KORPNurbsTOV>(iCurve); }

  // The curve at global s x t + d against the truth at t, t over the truth's knots.
  static void ExpectMatches(const KORPCurve* iCurve, const KORBSplineTruth& iTruth, double iFirst, double iLast,
                            double iScale = 1.0, double iShift = 0.0, int iSamples = 24)
  {
    // Off the inner knots, where the third derivative jumps.
    for (int i = 0; i <= iSamples; ++i)
    {
      const double ratio = i == 0 ? 0.0 : (i == iSamples ? 1.0 : (i + 0.3) / (iSamples + 1));
      const double t = iFirst + (iLast - iFirst) * ratio;
      const KORBSplineTruth::Sample truth = iTruth.Eval3D(t);
      const UVSample actual = UVAt(iCurve, iScale * t + iShift);
      ExpectNearUV(actual, truth.point.GetX(), truth.point.GetY(), 1e-12);
      double factor = 1.0;
      for (int order = 0; order < 3; ++order)
      {
        factor /= iScale;
        const double size = truth.d[order].Norm() * factor + 1.0;
        ExpectNear2D(actual.d[order], truth.d[order].GetX() * factor, truth.d[order].GetY() * factor, 1e-10 * size);
      }
    }
  }
};
} // namespace

TEST_F(KORPNurbsTOVTest, EvaluationMatchesDeBoorInThePlaneAndInSpace)
{
  const KORMathPoint origin(1.0, 2.0, 3.0);
  const KORMathVector u(1.0, 1.0, 0.0);
  const KORMathVector v(0.0, 1.0, 2.0);
  KORPCurveTestPlane* plane = Plane(origin, u, v);
  PNurbsDefinition polynomial;
  PNurbsDefinition rational;
  rational.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  PNurbsDefinition unitWeights;
  unitWeights.weights.assign(7, 1.0);
  // Weights all 1 give the polynomial curve.
  const struct
  {
    const PNurbsDefinition* definition;
    const PNurbsDefinition* truth;
  } cases[] = {{&polynomial, &polynomial}, {&rational, &rational}, {&unitWeights, &polynomial}};
  for (const auto& c : cases)
  {
    KORPNurbs* curve = Create(*c.definition, plane->Itf());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->IsRational(), c.definition->weights.empty() ? 0 : 1);
    EXPECT_EQ(curve->GetNumberOfComponent(), 4);
    ExpectMatches(curve, c.truth->Truth(), 0.0, 4.0);
    // In space: the plane's affine image of (u, v).
    for (double t : {0.0, 1.0, 2.5, 4.0})
    {
      const UVSample uv = UVAt(curve, t);
      const KORCurveSample xyz = KOREvalAt(curve, t);
      KORExpectNearPoint(xyz.point, origin + uv.u * u + uv.v * v, 1e-12);
      KORExpectNearVector(xyz.d1, uv.d[0].GetX() * u + uv.d[0].GetY() * v, 1e-11);
      KORExpectNearVector(xyz.d2, uv.d[1].GetX() * u + uv.d[1].GetY() * v, 1e-10);
    }
  }

  // The several-parameter form writes the second of each three vectors only.
  KORPNurbs* curve = Create(rational, plane->Itf());
  KORCrvParam params[2];
  curve->CreateParam(0.5, params[0]);
  curve->CreateParam(3.25, params[1]);
  KORMathVector2D vectors[6];
  for (KORMathVector2D& vector : vectors)
    vector.SetCoord(-7.0, -7.0);
  Impl(curve)->EvalUV(KORCrvEvalCommand::EvalSecondDerivative, 2, params, nullptr, vectors);
  for (int i = 0; i < 2; ++i)
  {
    const KORBSplineTruth::Sample truth = rational.Truth().Eval3D(params[i].GetParam());
    ExpectNear2D(vectors[3 * i + 1], truth.d[1].GetX(), truth.d[1].GetY(), 1e-9);
    ExpectNear2D(vectors[3 * i], -7.0, -7.0, 0.0);
    ExpectNear2D(vectors[3 * i + 2], -7.0, -7.0, 0.0);
  }
}

TEST_F(KORPNurbsTOVTest, ParameterisationOptionsMapTheGivenKnots)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PNurbsDefinition d;
  d.knots = {1.0, 2.0, 3.0, 4.0, 5.0};
  // Option 1: the knots run from 0 to the length of the control polygon.
  KORPNurbs* curve = Create(d, plane->Itf(), KORParameterizationPolygonLength);
  const double length = d.PolygonLength();
  double scale = 0.0;
  double offset = 0.0;
  curve->GetOriginalParametrisationDATA(scale, offset);
  EXPECT_NEAR(scale, length / 4.0, 1e-14);
  EXPECT_NEAR(offset, -scale, 1e-14);
  KORCrvLimits limits;
  curve->GetMaxLimits(limits);
  EXPECT_NEAR(limits.GetLowParam(), 0.0, 1e-14);
  EXPECT_NEAR(limits.GetHighParam(), length, 1e-12);
  ExpectMatches(curve, d.Truth(), 1.0, 5.0, scale, offset);

  // A later definition on [0, 1] keeps the current range, whatever the curve was made with.
  PNurbsDefinition later;
  later.knots = {0.0, 0.25, 0.5, 0.75, 1.0};
  later.poles = {0, 0, 0, 1, 1, 1, 2, 0, 2, 2, 3, 3, 4, 1};
  KORKnotVector laterKnots = later.KnotVector();
  curve->Set(laterKnots, 0, later.poles.data(), nullptr, plane->Itf());
  curve->GetOriginalParametrisationDATA(scale, offset);
  EXPECT_NEAR(scale, length, 1e-12);
  EXPECT_NEAR(offset, 0.0, 1e-12);
  ExpectMatches(curve, later.Truth(), 0.0, 1.0, scale, offset);

  // Option 0 keeps the knots; a polygon shorter than the resolution gives the resolution.
  Create(d, plane->Itf(), KORParameterizationAsGiven)->GetMaxLimits(limits);
  EXPECT_EQ(limits.GetHighParam(), 5.0);
  PNurbsDefinition tiny;
  for (double& value : tiny.poles)
    value *= 1e-12;
  Create(tiny, plane->Itf(), KORParameterizationPolygonLength)->GetMaxLimits(limits);
  EXPECT_NEAR(limits.GetHighParam(), Factory()->GetResolution(KORResolutionC0), 1e-20);
}

TEST_F(KORPNurbsTOVTest, PolesAndWeightsChangeOnlyWhatTheyActOn)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PNurbsDefinition d;
  d.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  KORPNurbs* curve = Create(d, plane->Itf());
  KORPNurbsTOV* impl = Impl(curve);
  const KORMathFunctionX* before[2] = {};
  {
    KORCurveBaseTOV::EquationLock lock(*impl);
    impl->GetEquationUV(1, before[0], before[1]);
  }
  // The last pole acts on the last arc only.
  KORSurParam pole;
  pole.SetParam(9.0, -3.0, plane->GetParamReference());
  curve->SetOneControlPoint(7, pole);
  curve->SetOneWeight(6, 4.0);
  d.poles[12] = 9.0;
  d.poles[13] = -3.0;
  d.weights[5] = 4.0;
  ExpectMatches(curve, d.Truth(), 0.0, 4.0);
  KORSurParam read;
  curve->GetOneControlPoint(7, read);
  EXPECT_EQ(read.GetParamU(), 9.0);
  EXPECT_EQ(read.GetParamV(), -3.0);
  EXPECT_EQ(curve->GetOneWeight(6), 4.0);
  // The functions of the curve are refilled in place.
  const KORMathFunctionX* after[2] = {};
  {
    KORCurveBaseTOV::EquationLock lock(*impl);
    impl->GetEquationUV(1, after[0], after[1]);
  }
  EXPECT_EQ(after[0], before[0]);

  // A polynomial curve has weight 1 everywhere and ignores a weight.
  PNurbsDefinition plain;
  KORPNurbs* polynomial = Create(plain, plane->Itf());
  polynomial->SetOneWeight(3, 5.0);
  for (long rank = 1; rank <= 7; ++rank)
    EXPECT_EQ(polynomial->GetOneWeight(rank), 1.0);
  ExpectMatches(polynomial, plain.Truth(), 0.0, 4.0, 1.0, 0.0, 8);
  for (long rank : {0L, 8L})
    EXPECT_EQ(KORRaisedBy([&] { curve->GetOneControlPoint(rank, read); }).id, 0x20006u) << rank;
}

TEST_F(KORPNurbsTOVTest, RefusalsLeaveNothingBehind)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PNurbsDefinition d;
  const long before = ObjectCount();
  KORRaised raised = KORRaisedBy([&] { Create(d, nullptr); });
  EXPECT_EQ(raised.id, 0x20001u);
  EXPECT_EQ(raised.text, "Surface pointer");
  raised = KORRaisedBy([&] { Create(d, plane->Itf(), static_cast<KORParameterizationOption>(2)); });
  EXPECT_EQ(raised.id, 0x20006u);
  EXPECT_EQ(ObjectCount(), before);

  KORPNurbs* curve = Create(d, plane->Itf());
  KORPNurbsTOV* impl = Impl(curve);
  const KORCrvParamReference* reference = curve->GetParamReference();
  // Arcs 1 to 4 only.
  raised = KORRaisedBy([&] {
    impl->SetLimits(KORCrvLimits(KORParamData{0.0, 0}, KORParamData{0.5, 2}, reference, KORNoVerification));
  });
  EXPECT_EQ(raised.id, 0x20006u);
  EXPECT_EQ(raised.text, "Arc Number");
  EXPECT_EQ(KORRaisedBy([&] { curve->GetInternalMaxLimits(5); }).id, 0x20006u);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  EXPECT_EQ(limits.GetHighParam(), 4.0);
  EXPECT_EQ(KORRaisedBy([&] { curve->SetSurface(nullptr); }).text, "Surface pointer");
  EXPECT_EQ(curve->GetSurface(), static_cast<KORSurface*>(plane->Itf()));

  // Limits inside the arcs are kept as (arc, local value).
  impl->SetLimits(KORCrvLimits(KORParamData{0.25, 2}, KORParamData{0.5, 3}, reference, KORNoVerification));
  KORCrvParam start;
  curve->GetStartLimit(start);
  EXPECT_EQ(start.GetArcNumber(), 2);
  EXPECT_EQ(start.GetParam(), 1.25);
  curve->GetLimits(limits);
  EXPECT_EQ(limits.GetHighParam(), 2.5);
}

TEST_F(KORPNurbsTOVTest, BoxesHoldTheCurveWithinItsPoles)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PNurbsDefinition d;
  d.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  KORPNurbs* curve = Create(d, plane->Itf());
  ExpectBoxHoldsSamples(curve, 200);
  KORSurLimits box;
  curve->GetBoundingBoxUV(box);
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  box.GetExtremities(u0, v0, u1, v1);
  // Within the poles' hull [0, 7] x [-1, 3]; the ends are poles.
  EXPECT_NEAR(u0, 0.0, 1e-11);
  EXPECT_NEAR(u1, 7.0, 1e-11);
  EXPECT_GE(v0, -1.0 - 1e-12);
  EXPECT_LE(v1, 3.0 + 1e-12);
  Impl(curve)->SetLimits(
    KORCrvLimits(KORParamData{0.5, 2}, KORParamData{0.5, 3}, curve->GetParamReference(), KORNoVerification));
  ExpectBoxHoldsSamples(curve, 50);
  curve->GetBoundingBoxUV(box);
  box.GetExtremities(u0, v0, u1, v1);
  EXPECT_GT(u0, 1.0);
  EXPECT_LT(u1, 6.0);
}

TEST_F(KORPNurbsTOVTest, TransformationsMapThePolesAndKeepTheParameter)
{
  KORPCurveTestPlane* plane = Plane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  PNurbsDefinition d;
  d.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  KORPNurbs* curve = Create(d, plane->Itf());
  // (u, v) -> (2 - v, u + 1): a quarter turn.
  KORMathTransformation2D turn;
  const double coefficients[6] = {0.0, 1.0, -1.0, 0.0, 2.0, 1.0};
  turn.SetCoef(coefficients);
  KORMathTransformation1D parameter;
  parameter.SetCoef(3.0, 3.0);
  Impl(curve)->ApplyTransformation2D(turn, &parameter);
  double mapping[2] = {};
  parameter.GetCoef(mapping);
  EXPECT_EQ(mapping[0], 1.0);
  EXPECT_EQ(mapping[1], 0.0);
  PNurbsDefinition turned = d;
  for (long i = 0; i < d.PoleCount(); ++i)
  {
    turned.poles[2 * i] = 2.0 - d.poles[2 * i + 1];
    turned.poles[2 * i + 1] = d.poles[2 * i] + 1.0;
  }
  ExpectMatches(curve, turned.Truth(), 0.0, 4.0);

  // A motion in space that keeps the plane: the copy evaluates to the moved points.
  KORMathTransformation shift(KORMathVector(1.0, -2.0, 0.0));
  KORMathPoint before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = KOREvalAt(curve, 0.5 + 1.5 * i).point;
  KORTransfoManager manager(shift, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(curve, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORPCurve*>(manager.ReadImage(curve));
  ASSERT_NE(image, nullptr);
  for (int i = 0; i < 3; ++i)
    KORExpectNearPoint(KOREvalAt(image, 0.5 + 1.5 * i).point, shift.Apply(before[i]), 1e-12);

  // A clone owns its poles.
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneShareInvariant);
  cloner.Add(curve, nullptr);
  cloner.Run();
  auto* copy = dynamic_cast<KORPNurbs*>(cloner.ReadImage(curve));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, curve);
  KORSurParam pole;
  pole.SetParam(50.0, 50.0, plane->GetParamReference());
  curve->SetOneControlPoint(4, pole);
  ExpectMatches(copy, turned.Truth(), 0.0, 4.0, 1.0, 0.0, 8);
}

TEST_F(KORPNurbsTOVTest, OnAPlaneTheCurveInSpaceHasThePlanesPoints)
{
  const KORMathPoint origin(1.0, 0.0, 2.0);
  const KORMathVector u(0.0, 1.0, 0.0);
  const KORMathVector v(0.0, 0.0, 1.0);
  KORPCurveTestPlane* plane = Plane(origin, u, v);
  PNurbsDefinition d;
  d.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  KORPNurbs* curve = Create(d, plane->Itf());
  Impl(curve)->SetLimits(
    KORCrvLimits(KORParamData{0.5, 1}, KORParamData{0.5, 4}, curve->GetParamReference(), KORNoVerification));
  KORSetOfCrvParams params;
  params.SetNumberOfPoints(3);
  params.SetReference(curve->GetParamReference());
  const double values[3] = {0.5, 2.0, 3.5};
  for (int i = 0; i < 3; ++i)
    params.SetPoint(i, KORParamAt(curve, values[i]));
  KORSetOfCrvParams images;
  KORCurve* space = Impl(curve)->Create3DCurve(Factory(), &params, &images);
  ASSERT_NE(space, nullptr);
  ASSERT_NE(dynamic_cast<KORNurbsCurve*>(space), nullptr);
  ASSERT_EQ(images.GetNumberOfPoints(), 3);
  for (int i = 0; i < 3; ++i)
  {
    KORCrvParam image;
    images.GetPoint(i, image);
    KORMathPoint point;
    space->Eval(image, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    KORExpectNearPoint(point, KOREvalAt(curve, values[i]).point, 1e-12);
  }
  // The limits of the curve in space are the images of the curve's.
  KORCrvLimits limits;
  space->GetLimits(limits);
  KORMathPoint ends[2];
  space->Eval(limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &ends[0], nullptr, nullptr, nullptr);
  space->Eval(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &ends[1], nullptr, nullptr, nullptr);
  KORExpectNearPoint(ends[0], KOREvalAt(curve, 0.5).point, 1e-12);
  KORExpectNearPoint(ends[1], KOREvalAt(curve, 3.5).point, 1e-12);

  auto* cylinder = Add(new KORPCurveTestCylinder(2.0));
  EXPECT_EQ(Impl(Create(d, cylinder->Itf()))->Create3DCurve(Factory(), nullptr, nullptr), nullptr);
}

TEST_F(KORPNurbsTOVTest, ExtrapolationKeepsTheOldArcs)
{
  KORPCurveTestPlane* plane = PlaneXY();
  // The full curve on the knots 0 to 6, and its piece over [0, 4] made by splitting it: extending
  // the piece gives back the full curve.
  PNurbsDefinition full;
  full.knots = {0, 1, 2, 3, 4, 5, 6};
  full.multiplicities = {4, 1, 1, 1, 1, 1, 4};
  full.poles = {0, 0, 1, 2, 2, -1, 3, 3, 5, 0, 6, 2, 7, 0, 8, 1, 9, 0};
  const KORKnotVector fullKnots = full.KnotVector();
  std::vector<KORMathPoint> points;
  for (long i = 0; i < full.PoleCount(); ++i)
    points.emplace_back(full.poles[2 * i], full.poles[2 * i + 1], 0.0);
  const KORMathSetOfPoints fullPoles(full.PoleCount(), points.data());
  const KORMathSetOfPoints* sets[1] = {&fullPoles};
  KORMathNurbsMultiForm form(sets, 0, &fullKnots, 3, 1, nullptr);
  const double domain[2] = {0.0, 4.0};
  form.ActiveSplit(domain);
  std::vector<double> piecePoles;
  for (long i = 0; i < form.GetNumberOfCPs(); ++i)
  {
    piecePoles.push_back(form.GetControlPoints()[i].GetX());
    piecePoles.push_back(form.GetControlPoints()[i].GetY());
  }
  KORKnotVector pieceKnots(*form.GetKnotVector());
  pieceKnots.SetIndexOffset(0);
  KORPNurbs* curve =
    Factory()->CreatePNurbs(pieceKnots, 0, piecePoles.data(), nullptr, plane->Itf(), KORParameterizationAsGiven);
  KORPNurbsTOV* impl = Impl(curve);
  const KORMathFunctionX* built[2] = {};
  {
    KORCurveBaseTOV::EquationLock lock(*impl);
    impl->GetEquationUV(2, built[0], built[1]);
  }
  KORKnotVector extended = fullKnots;
  curve->Extrapol(extended, 0, full.poles.data(), nullptr);
  EXPECT_EQ(curve->GetNumberOfComponent(), 6);
  ExpectMatches(curve, full.Truth(), 0.0, 6.0);
  const KORMathFunctionX* again[2] = {};
  {
    KORCurveBaseTOV::EquationLock lock(*impl);
    impl->GetEquationUV(2, again[0], again[1]);
  }
  EXPECT_EQ(again[0], built[0]);
  // Data that do not extend the curve are refused, the curve unchanged.
  EXPECT_EQ(KORRaisedBy([&] { curve->Extrapol(pieceKnots, 0, piecePoles.data(), nullptr); }).id, 0x20008u);
  ExpectMatches(curve, full.Truth(), 0.0, 6.0, 1.0, 0.0, 6);
}

TEST_F(KORPNurbsTOVTest, ARecordReadsBackAndADamagedOneIsRefused)
{
  KORPlane* plane = RealPlane();
  ASSERT_NE(plane, nullptr);
  PNurbsDefinition d;
  d.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  KORPNurbs* curve = Create(d, plane, KORParameterizationPolygonLength);
  Impl(curve)->SetLimits(
    KORCrvLimits(KORParamData{0.1, 2}, KORParamData{0.2, 3}, curve->GetParamReference(), KORNoVerification));
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadInto(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORPNurbs>(copy, curve);
  ASSERT_NE(read, nullptr);
  const std::string dump = DumpOf(curve);
  EXPECT_EQ(DumpOf(read), dump);
  EXPECT_EQ(dump.rfind("  Dump PNurbs values : \n  ------------------  \n  Pointe sur Surface = ", 0), 0u) << dump;
  EXPECT_NE(dump.find("\n        Defines 4 Arc(s)  ranked from 1  to  4\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\n IsRational       = 1\n Vertices Number = 7\n StartRank  = 2 Start   = 0.1\n"),
            std::string::npos)
    << dump;
  EXPECT_NE(dump.find("\n Vertex  2 U= 1V=  2\n"), std::string::npos) << dump;
  double low = 0.0;
  double high = 0.0;
  GlobalLimits(curve, low, high);
  for (double ratio : {0.0, 0.4, 1.0})
  {
    const double t = low + ratio * (high - low);
    const UVSample expected = UVAt(curve, t);
    const UVSample actual = UVAt(read, t);
    EXPECT_EQ(actual.u, expected.u);
    EXPECT_EQ(actual.v, expected.v);
    KORExpectNearPoint(KOREvalAt(read, t).point, KOREvalAt(curve, t).point, 1e-13);
  }
  // Links, rational flag, knot vector (5 longs, 5 knots, 5 multiplicities), 7 poles, 7 weights, two
  // arcs, four doubles.
  const std::size_t record = RecordOfTag(bytes, curve->GetPersistentTag());
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record - 21 + 12), 8u + 2 + 20 + 40 + 20 + 112 + 56 + 4 + 32);
  EXPECT_EQ(KORTOVReadU32(bytes, record), 1u);

  // Without its support link the record is refused.
  KORTOVBytes damaged = bytes;
  KORTOVPatchU32(damaged, record, 0);
  EXPECT_EQ(KORRaisedBy([&] { ReadInto(damaged, error); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORPNurbsTOVTest, AnActiveLogBookRecordsTheCreation)
{
  KORPCurveTestPlane* plane = PlaneXY();
  PNurbsDefinition d;
  KORPNurbs* curve = nullptr;
  std::string log = KORLogBookText([&] { curve = Create(d, plane->Itf()); });
  std::size_t begin = log.find("// PNurbs Creation \n");
  ASSERT_NE(begin, std::string::npos) << log;
  std::string text = log.substr(begin);
  EXPECT_NE(text.find("  KORPNurbs *"), std::string::npos) << text;
  EXPECT_NE(text.find("->CreatePNurbs(KnotVector,0,Vertices,NULL,"), std::string::npos) << text;
  EXPECT_EQ(text.find("Weights"), std::string::npos) << text;
  EXPECT_NE(text.find("    SetJournalObj(&Journ"), std::string::npos) << text;
  EXPECT_NE(GetJournalObj(curve), nullptr);

  d.weights.assign(7, 2.0);
  log = KORLogBookText([&] { Create(d, plane->Itf()); });
  begin = log.find("// PNurbs Creation \n");
  ASSERT_NE(begin, std::string::npos) << log;
  text = log.substr(begin);
  EXPECT_NE(text.find("->CreatePNurbs(KnotVector,1,Vertices,Weights,"), std::string::npos) << text;
}

TEST_F(KORPNurbsTOVTest, TheCheckUpReportsEndsOutsideTheSupport)
{
  // The test plane's parameters run over [-1000, 1000]; the tolerance there is about 0.63.
  KORPCurveTestPlane* plane = PlaneXY();
  PNurbsDefinition d;
  d.poles.front() = 1000.1;
  d.poles[d.poles.size() - 2] = 1500.0;
  KORPNurbs* curve = Create(d, plane->Itf());
  KORMK_CHECKUP run("");
  run.Generate(Impl(curve), KORMK_CHECKUP::Everything, 0);
  std::vector<std::string> keys;
  for (const KORMKReport* report : *run.GetReports())
    keys.push_back(report->GetKey());
  EXPECT_EQ(run.NumberOfWarnings(), 1);
  EXPECT_EQ(run.GetToleratedCount(), 1);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(std::find(keys.begin(), keys.end(), "EvalUV.MaxLimitsStart"), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "EvalUV.MaxLimitsEnd"), keys.end());

  // Inside the support: nothing to say.
  KORMK_CHECKUP clean("");
  clean.Generate(Impl(Create(PNurbsDefinition(), plane->Itf())), KORMK_CHECKUP::Everything, 0);
  EXPECT_EQ(clean.GetReports()->Size(), 0);
}
