#include "Support/KORQuadricTestSupport.h"

#include "KORCircle.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORDraftSurfaceTOV.h"
#include "KORLine.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPlaneTOV.h"
#include "KORRawCollint.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A draft's definition and the rule geometry computed independently of the class.
struct DraftSurfaceCase
{
  KORMathPoint start;
  KORMathPoint end;
  KORMathVector direction;
  double angle;
  double s;
  double e;
};

class KORDraftSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORDraftSurface* Create(const DraftSurfaceCase& iCase, KORMathSetOfPointsND* oCorrespondence = nullptr)
  {
    _line = Factory()->CreateLine(iCase.start, iCase.end);
    KORMathSetOfPointsND correspondence(2);
    KORDraftSurface* draft = Factory()->CreateDraftSurface(_line, KORMathDirection(iCase.direction), iCase.angle,
                                                                iCase.s, iCase.e, correspondence, nullptr, nullptr);
    if (oCorrespondence)
      *oCorrespondence = correspondence;
    return draft;
  }
  static KORDraftSurfaceTOV* Impl(const KORBaseUnknown* iSurface) { return KORImplOf<KORDraftSurfaceTOV>(iSurface); }

  // The neutral point and tangent at global x.
  void NeutralAt(double iX, KORMathPoint& oPoint, KORMathVector& oTangent) const
  {
    KORCrvParam param;
    _line->CreateParam(iX, param);
    _line->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &oPoint, &oTangent, nullptr, nullptr);
  }
  // The rule by its defining properties: the surface normal m is perpendicular to the tangent and
  // makes 90 - alpha degrees with D (on the side of T ^ D); the rule is -D projected across m, a unit
  // vector at alpha from -D.
  static KORMathVector RuleOf(const KORMathVector& iTangent, const KORMathVector& iDirection, double iAngle)
  {
    const double alpha = iAngle * KORDegreeToRadian;
    const KORMathVector t = iTangent / iTangent.Norm();
    const KORMathVector d = iDirection / iDirection.Norm();
    const KORMathVector cross = t ^ d;
    const KORMathVector n = cross / cross.Norm();
    const KORMathVector across = t ^ n;
    const double q = std::sin(alpha) / (across * d);
    const KORMathVector m = std::sqrt(1.0 - q * q) * n + q * across;
    const KORMathVector projected = d - (d * m) * m;
    return -1.0 * (projected / projected.Norm());
  }
  // The draft's point at neutral parameter x and length l along the rule.
  KORMathPoint DraftPoint(const DraftSurfaceCase& iCase, double iX, double iL) const
  {
    KORMathPoint point;
    KORMathVector tangent;
    NeutralAt(iX, point, tangent);
    return point + iL * RuleOf(tangent, iCase.direction, iCase.angle);
  }

  KORLine* _line = nullptr;
};

const DraftSurfaceCase draftSurfaceCases[] = {
  // Line across the direction: the rule leaves at 30 degrees from -z.
  {KORMathPoint(0, 0, 0), KORMathPoint(2, 0, 0), KORMathVector(0, 0, 1), 30.0, -1.0, 3.0},
  // Line climbing along the direction: the rule runs back along it.
  {KORMathPoint(1, 1, 0), KORMathPoint(3, 1, 1), KORMathVector(0, 0, 1), 10.0, 0.5, 2.0},
  // Negative angle, tilted direction.
  {KORMathPoint(0, 0, 0), KORMathPoint(0, 4, 0), KORMathVector(1, 0, 1), -20.0, -2.0, 1.0},
};
} // namespace

TEST_F(KORDraftSurfaceTOVTest, AStraightNeutralGivesThePlaneOfTheRules)
{
  for (const DraftSurfaceCase& c : draftSurfaceCases)
  {
    SCOPED_TRACE(c.angle);
    KORMathSetOfPointsND correspondence(2);
    KORDraftSurface* draft = Create(c, &correspondence);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(Impl(draft)->GetData().kind, KORDraftSurfaceTOVData::Plane);
    EXPECT_EQ(draft->GetGeometricRep()->IsATypeOf(KORPlaneTOVConstants.typeCode), 1);
    KORCrvLimits limits;
    _line->GetLimits(limits);
    const double x0 = limits.GetLowParam();
    const double x1 = limits.GetHighParam();
    ASSERT_EQ(correspondence.GetNumberOfPoints(), 2);
    EXPECT_DOUBLE_EQ(correspondence.GetPoint(0)[0], x0);
    EXPECT_DOUBLE_EQ(correspondence.GetPoint(1)[0], x1);

    // Every point C(x) + l R lies on the surface, at the plane coordinates (x |T| + l u, l v); the
    // first correspondence U is that of the neutral start.
    double uMin = 1e300, uMax = -1e300, vMin = 1e300, vMax = -1e300;
    for (double x : {x0, 0.3 * x0 + 0.7 * x1, x1})
      for (double l : {c.s, 0.5 * (c.s + c.e), c.e})
      {
        const KORMathPoint expected = DraftPoint(c, x, l);
        KORSurParam param;
        ASSERT_EQ(draft->GetParam(expected, param), 1);
        KORExpectNearPoint(KORQuadricPointAt(draft, param.GetParamU(), param.GetParamV()), expected, 1e-10);
        const KORSurfaceSample sample = KORSurfaceEvalAt(draft, param);
        KORExpectNearPoint(sample.point, expected, 1e-10);
        // The draft angle: the normal is at 90 - alpha degrees from D.
        const KORMathVector d = c.direction / c.direction.Norm();
        EXPECT_NEAR(std::fabs(KORMathVector(sample.normal) * d), std::fabs(std::sin(c.angle * KORDegreeToRadian)),
                    1e-12);
        if (x == x0 && l == 0.0)
        {
          EXPECT_NEAR(param.GetParamU(), correspondence.GetPoint(0)[1], 1e-10);
        }
        if ((x == x0 || x == x1) && (l == c.s || l == c.e))
        {
            uMin = std::min(uMin, param.GetParamU());
            uMax = std::max(uMax, param.GetParamU());
            vMin = std::min(vMin, param.GetParamV());
          vMax = std::max(vMax, param.GetParamV());
        }
      }
    // The limits are the rectangle of the drafted parallelogram.
    KORSurParam low;
    KORSurParam high;
    draft->GetStartLimit(low);
    draft->GetEndLimit(high);
    EXPECT_NEAR(low.GetParamU(), uMin, 1e-10);
    EXPECT_NEAR(high.GetParamU(), uMax, 1e-10);
    EXPECT_NEAR(low.GetParamV(), vMin, 1e-10);
    EXPECT_NEAR(high.GetParamV(), vMax, 1e-10);

    // The rule lengths and the profile range as given.
    double s = 0.0, e = 0.0, a = 0.0, b = 0.0;
    draft->GetLengthsOnRule(s, e);
    draft->GetLimitsOnProfile(a, b);
    EXPECT_DOUBLE_EQ(s, c.s);
    EXPECT_DOUBLE_EQ(e, c.e);
    EXPECT_NEAR(a, x0, 1e-12);
    EXPECT_NEAR(b, x1, 1e-12);
  }
}

TEST_F(KORDraftSurfaceTOVTest, RefusedDefinitionsCreateNothing)
{
  const DraftSurfaceCase base = draftSurfaceCases[0];
  struct Refusal
  {
    DraftSurfaceCase c;
    unsigned int id;
    const char* text;
  };
  DraftSurfaceCase equal = base;
  equal.e = equal.s;
  DraftSurfaceCase reversed = base;
  std::swap(reversed.s, reversed.e);
  DraftSurfaceCase alongDirection = base;
  alongDirection.direction = KORMathVector(1, 0, 0);
  // A line at 10 degrees from the direction cannot carry a 30 degree draft.
  DraftSurfaceCase tooSteep = base;
  tooSteep.direction = KORMathVector(std::cos(10.0 * KORDegreeToRadian), 0, std::sin(10.0 * KORDegreeToRadian));
  const Refusal refusals[] = {{equal, 0x20002u, "KORDraftSurface"},
                              {reversed, 0x20002u, "KORDraftSurface"},
                              {alongDirection, 0x20002u, "KORDraftSurface"},
                              {tooSteep, 0x20002u, "KORDraftSurface"}};
  for (const Refusal& r : refusals)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy([&] { Create(r.c); });
    EXPECT_EQ(raised.id, r.id);
    EXPECT_EQ(raised.text, r.text);
    // Only the neutral line is left.
    EXPECT_EQ(ObjectCount(), before + 1);
  }
}

TEST_F(KORDraftSurfaceTOVTest, LengthsAndProfileRangeReshapeThePlane)
{
  const DraftSurfaceCase c = draftSurfaceCases[1];
  KORDraftSurface* draft = Create(c);
  ASSERT_NE(draft, nullptr);
  draft->SetLengthsOnRule(1.0, 1.5);
  draft->SetLimitsOnProfile(0.25, 0.5);
  double s = 0.0, e = 0.0, a = 0.0, b = 0.0;
  draft->GetLengthsOnRule(s, e);
  draft->GetLimitsOnProfile(a, b);
  EXPECT_DOUBLE_EQ(s, 1.0);
  EXPECT_DOUBLE_EQ(e, 1.5);
  EXPECT_DOUBLE_EQ(a, 0.25);
  EXPECT_DOUBLE_EQ(b, 0.5);
  // The corners of the new range are drafted points.
  KORSurParam low;
  KORSurParam high;
  draft->GetStartLimit(low);
  draft->GetEndLimit(high);
  std::vector<KORMathPoint> corners;
  for (double x : {0.25, 0.5})
    for (double l : {1.0, 1.5})
      corners.push_back(DraftPoint(c, x, l));
  for (const KORMathPoint& corner : corners)
  {
    KORSurParam param;
    ASSERT_EQ(draft->GetParam(corner, param), 1);
    EXPECT_GE(param.GetParamU(), low.GetParamU() - 1e-10);
    EXPECT_LE(param.GetParamU(), high.GetParamU() + 1e-10);
    EXPECT_GE(param.GetParamV(), low.GetParamV() - 1e-10);
    EXPECT_LE(param.GetParamV(), high.GetParamV() + 1e-10);
  }
  short orientationU = 0, orientationV = 0;
  draft->GetParameterOrientations(orientationU, orientationV);
  EXPECT_EQ(orientationU, 1);
  EXPECT_EQ(orientationV, 1);
}

TEST_F(KORDraftSurfaceTOVTest, RuleLinesAndNeutralLieOnTheDraft)
{
  const DraftSurfaceCase c = draftSurfaceCases[1];
  KORDraftSurface* draft = Create(c);
  ASSERT_NE(draft, nullptr);
  KORCrvLimits limits;
  _line->GetLimits(limits);
  const double x0 = limits.GetLowParam();
  const double x1 = limits.GetHighParam();
  struct Expected
  {
    KORPCurve* curve;
    KORMathPoint from;
    KORMathPoint to;
  };
  const Expected expected[] = {
    {draft->CreateNeutralPCurve(Factory()), DraftPoint(c, x0, 0.0), DraftPoint(c, x1, 0.0)},
    {draft->CreateStartRuleLine(Factory()), DraftPoint(c, x0, c.s), DraftPoint(c, x0, c.e)},
    {draft->CreateEndRuleLine(Factory()), DraftPoint(c, x1, c.s), DraftPoint(c, x1, c.e)},
  };
  for (const Expected& line : expected)
  {
    ASSERT_NE(line.curve, nullptr);
    KORCrvParam start;
    KORCrvParam end;
    line.curve->GetStartLimit(start);
    line.curve->GetEndLimit(end);
    KORMathPoint a;
    KORMathPoint b;
    line.curve->Eval(start, KORCrvEvalCommand::EvalPoint, &a, nullptr, nullptr, nullptr);
    line.curve->Eval(end, KORCrvEvalCommand::EvalPoint, &b, nullptr, nullptr, nullptr);
    KORExpectNearPoint(a, line.from, 1e-10);
    KORExpectNearPoint(b, line.to, 1e-10);
  }
}

TEST_F(KORDraftSurfaceTOVTest, MovedAndCopiedDraftsFollowTheirImages)
{
  const DraftSurfaceCase c = draftSurfaceCases[0];
  KORDraftSurface* draft = Create(c);
  ASSERT_NE(draft, nullptr);
  const std::vector<std::pair<double, double>> params = {{0.1, -0.5}, {1.0, 0.0}, {1.9, 2.5}};
  std::vector<KORMathPoint> before;
  for (const auto& [u, v] : params)
    before.push_back(KORQuadricPointAt(draft, u, v));

  // A copy through the clone manager evaluates like its source.
  {
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(draft, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORDraftSurface*>(cloner.ReadImage(draft));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(Impl(copy)->GetRepresentedSurface(), Impl(draft)->GetRepresentedSurface());
    for (size_t k = 0; k < params.size(); ++k)
      KORExpectNearPoint(KORQuadricPointAt(copy, params[k].first, params[k].second), before[k], 1e-12);
  }

  // A copy moved by a similitude is a draft; by a stretch, a linear-transformation surface. Either
  // holds the images of the draft's points.
  const KORMathTransformation turn = KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
                                     KORMathTransformation(0.8, KORMathLine(KORMathPoint(0, 1, 0), KORMathVector(1, 1, 1)));
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  for (const auto& [transformation, type] :
       {std::pair<const KORMathTransformation*, int>{&turn, 242}, {&stretch, 246}})
  {
    KORTransfoManager manager(*transformation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(draft, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORSurface*>(manager.ReadImage(draft));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), type);
    for (size_t k = 0; k < before.size(); ++k)
    {
      const KORMathPoint moved = transformation->Apply(before[k]);
      // The linear-transformation surface keeps the parameters; the moved draft is found by inversion.
      if (type == 246)
      {
        KORExpectNearPoint(KORQuadricPointAt(image, params[k].first, params[k].second), moved, 1e-10);
        continue;
      }
      KORSurParam param;
      ASSERT_EQ(image->GetParam(moved, param), 1);
      KORExpectNearPoint(KORQuadricPointAt(image, param.GetParamU(), param.GetParamV()), moved, 1e-10);
    }
  }
  // The source is unchanged until it is moved in place.
  KORExpectNearPoint(KORQuadricPointAt(draft, params[0].first, params[0].second), before[0], 1e-12);
  {
    KORTransfoManager manager(turn, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(draft, nullptr);
    manager.Run();
  }
  for (size_t k = 0; k < params.size(); ++k)
    KORExpectNearPoint(KORQuadricPointAt(draft, params[k].first, params[k].second), turn.Apply(before[k]), 1e-12);
}

TEST_F(KORDraftSurfaceTOVTest, ARecordReadsBackAndAnEmptyOneIsRefused)
{
  KORDraftSurface* draft = Create(draftSurfaceCases[1]);
  ASSERT_NE(draft, nullptr);
  const std::string dump = KORSurfaceDumpOf(draft);
  EXPECT_EQ(dump.rfind(" DraftSurface Refers KORPlaneTOV ", 0), 0u) << dump;
  EXPECT_NE(dump.find("\n DraftSurface of Type=   Plane \n LineScale = "), std::string::npos) << dump;
  EXPECT_NE(dump.find("\n lengths = [ 0.5 , 2 ]\n"), std::string::npos) << dump;

  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(draft)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "DraftSurface");

  auto* back = dynamic_cast<KORDraftSurface*>(ReadBack(draft));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(back), dump);
  double s = 0.0, e = 0.0;
  back->GetLengthsOnRule(s, e);
  EXPECT_DOUBLE_EQ(s, 0.5);
  EXPECT_DOUBLE_EQ(e, 2.0);
  for (double u : {0.2, 1.1})
    for (double v : {0.6, 1.8})
      KORExpectNearPoint(KORQuadricPointAt(back, u, v), KORQuadricPointAt(draft, u, v), 1e-12);

  // The old copy takes a copy of the represented surface.
  KORDraftSurface* copy = Factory()->CreateDraftSurface(draft);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(Impl(copy)->GetRepresentedSurface(), Impl(draft)->GetRepresentedSurface());
  KORExpectNearPoint(KORQuadricPointAt(copy, 0.2, 0.6), KORQuadricPointAt(draft, 0.2, 0.6), 1e-12);

  // A record without links is refused.
  KORTOVBytes spoiled = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(spoiled);
  bool patched = false;
  for (unsigned long record : layout.records)
    if (!patched && KORTOVReadU32(spoiled, record) == KORImplOf<KORTOVObject>(draft)->GetPersistentTag())
    {
      KORTOVPatchU32(spoiled, record + 21, 0);
      patched = true;
    }
  ASSERT_TRUE(patched);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(Root(), spoiled); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORDraftSurfaceTOVTest, ACurvedNeutralGivesARuledSurfaceWithVAlongTheRule)
{
  // A circle of radius 2 about a tilted axis, drafted at 8 degrees from z.
  KORCircle* circle = Factory()->CreateCircle(
    2.0, KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0.2), KORMathVector(0, 1, 0)));
  ASSERT_NE(circle, nullptr);
  KORCrvLimits limits(0.2, 2.5, circle->GetParamReference());
  KORListPtrKORCrvParam breaks;
  KORCrvParam breakParam;
  circle->CreateParam(1.3, breakParam);
  breaks.Append(&breakParam);
  const KORMathVector direction(0, 0, 1);
  const double angle = 8.0;
  const double s = -0.5;
  const double e = 1.5;
  KORMathSetOfPointsND correspondence(2);
  KORDraftSurface* draft =
    Factory()->CreateDraftSurface(circle, KORMathDirection(direction), angle, s, e, correspondence, &limits, &breaks);
  ASSERT_NE(draft, nullptr);
  EXPECT_EQ(Impl(draft)->GetData().kind, KORDraftSurfaceTOVData::GenericRuled);
  EXPECT_EQ(Impl(draft)->GetData().neutral, static_cast<KORCurve*>(circle));

  // The break is a node; the nodes run over the limits.
  const long count = correspondence.GetNumberOfPoints();
  ASSERT_GE(count, 3);
  EXPECT_DOUBLE_EQ(correspondence.GetPoint(0)[0], 0.2);
  EXPECT_DOUBLE_EQ(correspondence.GetPoint(count - 1)[0], 2.5);
  bool hasBreak = false;
  for (long i = 0; i < count; ++i)
    hasBreak = hasBreak || correspondence.GetPoint(i)[0] == 1.3;
  EXPECT_TRUE(hasBreak);

  // V is the signed length along the rule, over [s, e]; at nodes and between them the surface is
  // C(x) + l R(x), R the rule at 8 degrees from -z across the surface normal.
  _line = nullptr;
  for (long i = 0; i + 1 < count; ++i)
    for (double f : {0.0, 0.5})
    {
      const double x = (1.0 - f) * correspondence.GetPoint(i)[0] + f * correspondence.GetPoint(i + 1)[0];
      const double u = (1.0 - f) * correspondence.GetPoint(i)[1] + f * correspondence.GetPoint(i + 1)[1];
      KORCrvParam param;
      circle->CreateParam(x, param);
      KORMathPoint point;
      KORMathVector tangent;
      circle->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
      const KORMathVector rule = RuleOf(tangent, direction, angle);
      EXPECT_NEAR(rule * direction, -std::cos(angle * KORDegreeToRadian), 1e-12);
      for (double l : {s, 0.0, e})
        KORExpectNearPoint(KORQuadricPointAt(draft, u, l), point + l * rule, f == 0.0 ? 1e-9 : 1e-6);
    }
  double start = 0.0, end = 0.0;
  draft->GetLengthsOnRule(start, end);
  EXPECT_NEAR(start, s, 1e-12);
  EXPECT_NEAR(end, e, 1e-12);

  // The record keeps the neutral curve and the definition.
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(draft)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 2);
  EXPECT_EQ(std::string(names[2].CastToCharPtr()), "NeutralCurve");
  auto* back = dynamic_cast<KORDraftSurface*>(ReadBack(draft));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(back), KORSurfaceDumpOf(draft));
  EXPECT_NE(KORSurfaceDumpOf(back).find(" Angle     = 8"), std::string::npos) << KORSurfaceDumpOf(back);
  KORExpectNearPoint(KORQuadricPointAt(back, 1.0, 0.7), KORQuadricPointAt(draft, 1.0, 0.7), 1e-12);

  // The creation record rebuilds the same draft on the same ruled surface.
  const std::unique_ptr<KORDraftSurfaceCreationData> data(draft->GetCreationData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->surface, Impl(draft)->GetRepresentedSurface());
  EXPECT_EQ(data->curve, static_cast<KORCurve*>(circle));
  EXPECT_DOUBLE_EQ(data->startLength, s);
  EXPECT_DOUBLE_EQ(data->endLength, e);
  EXPECT_DOUBLE_EQ(data->angle, angle);
  EXPECT_DOUBLE_EQ(data->limits.GetLowParam(), 0.2);
  EXPECT_DOUBLE_EQ(data->limits.GetHighParam(), 2.5);
  KORDraftSurface* rebuilt = Factory()->CreateDraftSurface(data.get());
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(Impl(rebuilt)->GetData().kind, KORDraftSurfaceTOVData::GenericRuled);
  EXPECT_EQ(Impl(rebuilt)->GetData().neutral, static_cast<KORCurve*>(circle));
  KORExpectNearPoint(KORQuadricPointAt(rebuilt, 1.0, 0.7), KORQuadricPointAt(draft, 1.0, 0.7), 1e-12);
  // A record on a surface of another kind, or with empty lengths, is refused.
  KORDraftSurfaceCreationData wrong = *data;
  wrong.surface = Factory()->CreatePlane(
    KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  wrong.endLength = wrong.startLength;
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateDraftSurface(&wrong); }).text, "KORDraftSurface");
}

TEST_F(KORDraftSurfaceTOVTest, ARuleAlongTheDirectionIsRefused)
{
  // A unit circle whose tangent at the angle 0 is (0, 1, 0) exactly.
  KORCircle* circle = Factory()->CreateCircle(
    1.0, KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  ASSERT_NE(circle, nullptr);
  struct Refusal
  {
    KORMathDirection direction;
    double angle;
  };
  // The tangent along D at a sample; the tangent too close to D for a 20 degree draft near the angle 0.
  const Refusal refusals[] = {{KORMathDirection(0, 1, 0), 0.0}, {KORMathDirection(0, 1, 0.05), 20.0}};
  for (const Refusal& r : refusals)
  {
    KORMathSetOfPointsND correspondence(2);
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy([&] {
      Factory()->CreateDraftSurface(circle, r.direction, r.angle, 0.0, 1.0, correspondence, nullptr, nullptr);
    });
    EXPECT_EQ(raised.id, 0x20002u);
    EXPECT_EQ(raised.text, "KORRuledSurface");
    EXPECT_EQ(ObjectCount(), before);
  }
}

TEST_F(KORDraftSurfaceTOVTest, ACircleAboutTheDirectionGivesACone)
{
  struct ConeCase
  {
    KORMathVector axis;
    KORMathVector direction;
    double angle;
    double low;
    double high;
  };
  const double twoPi = 2.0 * KORPI;
  const ConeCase cases[] = {
    {KORMathVector(0, 0, 1), KORMathVector(0, 0, 1), 10.0, 0.3, 2.0},
    {KORMathVector(0, 0, 1), KORMathVector(0, 0, -1), 15.0, 0.3, 2.0},
    {KORMathVector(0, 0, 1), KORMathVector(0, 0, 1), -12.0, 1.0, 4.0},
    // A whole turn.
    {KORMathVector(0, 0, 1), KORMathVector(0, 0, 1), 20.0, 0.0, twoPi},
  };
  const double rho = 2.0;
  const double s = -0.5;
  const double e = 1.5;
  for (const ConeCase& c : cases)
  {
    SCOPED_TRACE(c.angle);
    KORCircle* circle = Factory()->CreateCircle(
      rho, KORMathPlane(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
    ASSERT_NE(circle, nullptr);
    KORCrvLimits limits(c.low, c.high, circle->GetParamReference());
    KORMathSetOfPointsND correspondence(2);
    KORDraftSurface* draft = Factory()->CreateDraftSurface(circle, KORMathDirection(c.direction), c.angle, s, e,
                                                           correspondence, &limits, nullptr);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(Impl(draft)->GetData().kind, KORDraftSurfaceTOVData::Cone);
    ASSERT_EQ(correspondence.GetNumberOfPoints(), 2);
    EXPECT_DOUBLE_EQ(correspondence.GetPoint(0)[0], c.low);
    EXPECT_DOUBLE_EQ(correspondence.GetPoint(1)[0], c.high);
    for (double x : {c.low, 0.5 * (c.low + c.high), c.high})
    {
      KORCrvParam param;
      circle->CreateParam(x, param);
      KORMathPoint point;
      KORMathVector tangent;
      circle->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
      const KORMathVector rule = RuleOf(tangent, c.direction, c.angle);
      for (double l : {s, 0.0, e})
      {
        const KORMathPoint expected = point + l * rule;
        KORSurParam found;
        ASSERT_EQ(draft->GetParam(expected, found), 1);
        const KORSurfaceSample sample = KORSurfaceEvalAt(draft, found);
        KORExpectNearPoint(sample.point, expected, 1e-9);
        EXPECT_NEAR(std::fabs(KORMathVector(sample.normal) * c.direction),
                    std::fabs(std::sin(c.angle * KORDegreeToRadian)), 1e-9);
      }
    }
  }
}
