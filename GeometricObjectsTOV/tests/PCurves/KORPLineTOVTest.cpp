#include "KORPConicTestFixture.h"

#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathCurve.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPLine.h"
#include "KORPLineTOV.h"
#include "KORSetOfCrvParams.h"

#include <memory>

namespace
{
class KORPLineTOVTest : public KORPConicTest
{
protected:
  KORPLineTOV* Line(double iU1, double iV1, double iU2, double iV2, KORSurface* iSupport = nullptr)
  {
    KORSurface* support = iSupport ? iSupport : Support();
    return KORImplOf<KORPLineTOV>(
      Factory()->CreatePLine(KORSurfaceParamAt(support, iU1, iV1), KORSurfaceParamAt(support, iU2, iV2), support));
  }
};
} // namespace

TEST_F(KORPLineTOVTest, TwoPointsChooseTheFormAndTheLimits)
{
  struct Case
  {
    double u1, v1, u2, v2;
    KORIsoParameter form;
    double low, high, du, dv;
  };
  const Case cases[] = {
    {0, 0, 0, 5, KORIsoParameterU, 0, 5, 0, 1},
    {1, 3, 4, 3, KORIsoParameterV, 1, 4, 1, 0},
    // Towards decreasing v: a general line, centred on the middle.
    {0, 5, 0, 0, KORIsoParameterNone, -2.5, 2.5, 0, -1},
    {1, 2, 4, 6, KORIsoParameterNone, -2.5, 2.5, 0.6, 0.8},
    // Two equal points.
    {2, 2, 2, 2, KORIsoParameterNone, 0, 0, 1, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.u1 << "," << c.v1 << " -> " << c.u2 << "," << c.v2);
    KORPLineTOV* line = Line(c.u1, c.v1, c.u2, c.v2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->IsExplIsoParametric(), c.form);
    double low = 0.0;
    double high = 0.0;
    Limits(static_cast<KORCurve*>(line->GetInterface()), low, high);
    EXPECT_DOUBLE_EQ(low, c.low);
    EXPECT_DOUBLE_EQ(high, c.high);
    double du = 0.0;
    double dv = 0.0;
    line->GetDirection(du, dv);
    EXPECT_NEAR(du, c.du, 1e-15);
    EXPECT_NEAR(dv, c.dv, 1e-15);
    KORSurParam start;
    KORSurParam end;
    line->GetStart(start);
    line->GetEnd(end);
    EXPECT_NEAR(start.GetParamU(), c.u1, 1e-15);
    EXPECT_NEAR(start.GetParamV(), c.v1, 1e-15);
    EXPECT_NEAR(end.GetParamU(), c.u2, 1e-15);
    EXPECT_NEAR(end.GetParamV(), c.v2, 1e-15);
  }
  // The geometry's iso-parameter of a general line along v.
  KORPLineTOV* down = Line(0, 5, 0, 0);
  EXPECT_EQ(down->IsExplIsoParametric(), KORIsoParameterNone);
  EXPECT_EQ(down->IsIsoParametric(), KORIsoParameterU);
}

TEST_F(KORPLineTOVTest, ANullSupportIsRefusedAndLeavesNothing)
{
  const long before = ObjectCount();
  const KORRaised raised = KORRaisedBy([&] { Factory()->CreatePLine(UV(0, 0), UV(1, 1), nullptr); });
  EXPECT_EQ(raised.id, 0x20001u);
  EXPECT_EQ(raised.text, "Surface pointer");
  EXPECT_EQ(ObjectCount(), before);

  KORPLineTOV* line = Line(0, 0, 1, 1);
  EXPECT_EQ(KORRaisedBy([&] { line->SetSurface(nullptr); }).id, 0x20001u);
  EXPECT_EQ(line->GetSurface(), Support());
  EXPECT_EQ(KORRaisedBy([&] { line->SetLimits(KORCrvLimits(KORParamData{0.0, 2}, KORParamData{1.0, 2},
                                                           line->GetParamReference(), KORNoVerification)); })
              .id,
            0x20006u);
}

TEST_F(KORPLineTOVTest, MaximumLimitsAreThePartInsideTheSupport)
{
  // The cylinder's parameters run over [0, 2 pi] x [-1000, 1000]; the line crosses u = 0 and u = 2 pi.
  KORPCurveTestCylinder* cylinder = Add(new KORPCurveTestCylinder(1.0));
  KORPLineTOV* line = Line(2.4, -0.8, 3.6, 0.8, cylinder->Itf());
  double low = 0.0;
  double high = 0.0;
  MaxLimits(static_cast<KORCurve*>(line->GetInterface()), low, high);
  EXPECT_NEAR(low, -3.0 / 0.6, 1e-12);
  EXPECT_NEAR(high, (KOR2PI - 3.0) / 0.6, 1e-12);
  // An iso-parametric line spans the support along its free direction.
  MaxLimits(static_cast<KORCurve*>(Line(1.0, 0.0, 1.0, 2.0, cylinder->Itf())->GetInterface()), low, high);
  EXPECT_DOUBLE_EQ(low, -1000.0);
  EXPECT_DOUBLE_EQ(high, 1000.0);
}

TEST_F(KORPLineTOVTest, InvarianceAndTransformationKeepTheParameters)
{
  KORPLineTOV* line = Line(1, 2, 4, 6);
  KORMathTransformation1D params;
  // Along the line: the same line, parameters shifted by the length moved.
  EXPECT_EQ(line->IsInvariantUV(KORMathTransformation2D(1, 0, 0, 1, 0.6, 0.8), &params), 1);
  EXPECT_NEAR(params.GetMatrix1D(), 1.0, 1e-15);
  EXPECT_NEAR(params.GetVector1D(), 1.0, 1e-15);
  EXPECT_EQ(line->IsInvariantUV(KORMathTransformation2D(1, 0, 0, 1, 0.8, -0.6), &params), 0);
  // The half turn about the middle reverses it.
  EXPECT_EQ(line->IsInvariantUV(KORMathTransformation2D(KORMathPoint2D(2.5, 4.0), KORPI), &params), 1);
  EXPECT_NEAR(params.GetMatrix1D(), -1.0, 1e-12);
  EXPECT_NEAR(params.GetVector1D(), 0.0, 1e-12);

  // A translation across an iso-U line makes a general line along v; the limits stay.
  KORPLineTOV* iso = Line(1, 0, 1, 5);
  params = KORMathTransformation1D(3, 3);
  iso->ApplyTransformation2D(KORMathTransformation2D(1, 0, 0, 1, 2, 1), &params);
  EXPECT_EQ(iso->IsExplIsoParametric(), KORIsoParameterNone);
  EXPECT_EQ(iso->IsIsoParametric(), KORIsoParameterU);
  EXPECT_EQ(params, KORMathTransformation1D(1, 0));
  double low = 0.0;
  double high = 0.0;
  Limits(static_cast<KORCurve*>(iso->GetInterface()), low, high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 5.0);
  ExpectNear2D(EvalUVAt(static_cast<KORPCurve*>(iso->GetInterface()), 5.0).point, 3.0, 6.0, 1e-15);
}

TEST_F(KORPLineTOVTest, InversionProjectsOnTheLine)
{
  KORPLineTOV* line = Line(1, 2, 4, 6);
  KORCrvParam found;
  // Far from the line: its projection, one solution.
  EXPECT_EQ(line->GetParamFromUV(UV(2.5 - 4.0, 4.0 + 3.0), found), KORCurve::KOROneSolution);
  EXPECT_NEAR(found.GetParam(), 0.0, 1e-15);
  EXPECT_EQ(line->GetParamFromUV(UV(4.0 + 0.8, 6.0 - 0.6), found), KORCurve::KOROneSolution);
  EXPECT_NEAR(found.GetParam(), 2.5, 1e-15);
}

TEST_F(KORPLineTOVTest, SpaceCurvesOnAPlaneOnly)
{
  KORPLineTOV* line = Line(1, 2, 4, 6);
  KORSetOfCrvParams in(2, line->GetParamReference());
  in.SetPoint(0, line->GetStartLimit());
  in.SetPoint(1, line->GetEndLimit());
  KORSetOfCrvParams out;
  KORCurve* space = line->Create3DCurve(Factory(), &in, &out);
  ASSERT_NE(space, nullptr);
  EXPECT_NE(dynamic_cast<KORLine*>(space), nullptr);
  KORExpectNearPoint(KOREvalAt(space, out.GetPoint(0)).point, KORMathPoint(1, 2, 0), 1e-12);
  KORExpectNearPoint(KOREvalAt(space, out.GetPoint(1)).point, KORMathPoint(4, 6, 0), 1e-12);

  KORPCurveTestCylinder* cylinder = Add(new KORPCurveTestCylinder(1.0));
  EXPECT_EQ(Line(1, 2, 2, 3, cylinder->Itf())->Create3DCurve(Factory(), nullptr, nullptr), nullptr);
}

TEST_F(KORPLineTOVTest, AnIsoVRecordReadsBackIsoV)
{
  KORRootContainerTOV* root = nullptr;
  KORSurface* plane = nullptr;
  KORGeoFactory* factory = StreamRoot(root, plane);
  auto* line = KORImplOf<KORPLineTOV>(
    factory->CreatePLine(KORSurfaceParamAt(plane, 1, 3), KORSurfaceParamAt(plane, 4, 3), plane));
  ASSERT_EQ(line->IsExplIsoParametric(), KORIsoParameterV);
  const KORTOVBytes bytes = KORTOVWriteRoot(root);
  unsigned int error = 1;
  auto* read = KORImplOf<KORPLineTOV>(ReadBack(bytes, static_cast<KORGeometry*>(line->GetInterface()), error));
  ASSERT_EQ(error, 0u);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->IsExplIsoParametric(), KORIsoParameterV);
  EXPECT_EQ(DumpOf(read->GetInterface()), DumpOf(line->GetInterface()));
  EXPECT_EQ(DumpOf(line->GetInterface()), " Dump PLine on Surface :\n ______________________\n"
                                          " Explicit IsoParametric: V=3\nSupport is a KORPlaneTOV with tag " +
                                            std::to_string(plane->GetPersistentTag()) + "\n Going from 1 to 4\n");
}

TEST_F(KORPLineTOVTest, OnAPlaneTheMathCurveRunsWithTheLinesParameter)
{
  KORPCurveTestPlane* plane = Plane(KORMathPoint(1, 2, 3), KORMathVector(2, 0, 0), KORMathVector(0, 1, 1));
  KORPLineTOV* line = Line(1, 2, 4, 6, plane->Itf());
  EXPECT_EQ(line->HasMathCurve(), 1);
  std::unique_ptr<KORMathCurve> math(line->GetMathCurve());
  ASSERT_NE(math, nullptr);
  EXPECT_STREQ(math->IsA(), "KORMathLine");
  for (double t : {-2.5, 0.0, 1.0, 2.5})
    KORExpectNearPoint(math->EvalPoint(t), KOREvalAt(static_cast<KORCurve*>(line->GetInterface()), t).point, 1e-12);
}

TEST_F(KORPLineTOVTest, NewEndsRebuildTheLineAndANewSupportKeepsItsPlace)
{
  KORPLineTOV* line = Line(1, 2, 4, 6);
  line->SetEnd(UV(1, 7));
  EXPECT_EQ(line->IsExplIsoParametric(), KORIsoParameterU);
  double low = 0.0;
  double high = 0.0;
  Limits(static_cast<KORCurve*>(line->GetInterface()), low, high);
  EXPECT_EQ(low, 2.0);
  EXPECT_EQ(high, 7.0);
  line->SetStart(UV(4, 3));
  EXPECT_EQ(line->IsExplIsoParametric(), KORIsoParameterNone);
  Limits(static_cast<KORCurve*>(line->GetInterface()), low, high);
  EXPECT_DOUBLE_EQ(high, 2.5);
  ExpectNear2D(EvalUVAt(static_cast<KORPCurve*>(line->GetInterface()), 0.0).point, 2.5, 5.0, 1e-15);

  KORPCurveTestPlane* other = Plane(KORMathPoint(0, 0, 5), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  line->SetSurface(other->Itf());
  EXPECT_EQ(line->GetSurface(), other->Itf());
  KORExpectNearPoint(KOREvalAt(static_cast<KORCurve*>(line->GetInterface()), 0.0).point, KORMathPoint(2.5, 5, 5),
                     1e-15);
}
