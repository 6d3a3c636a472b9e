#include "KORLogBookText.h"
#include "KORPConicTestFixture.h"

#include "KORCloneManager.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPHyperbola.h"
#include "KORPLine.h"
#include "KORMathOutput.h"
#include "KORPHyperbolaTOV.h"
#include "KORPParabola.h"
#include "KORPParabolaTOV.h"
#include "KORSurLimits.h"
#include "KORTOVJournalObj.h"
#include "KORTOVLogBook.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <regex>

// What the five closed-form curves of a parameter plane share, checked on each against the implicit
// equation of its conic.

namespace
{
// One kind: how to make it on a support, and the implicit equation of its conic in (u, v) (0 on
// the curve, of the order of the distance near it).
struct PConicKind
{
  const char* name;
  std::function<KORPCurve*(KORGeoFactory&, const KORPConicTest&, KORSurface*)> make;
  std::function<double(const KORMathPoint2D&)> residual;
  // 1 when the curve inverts (u, v) points.
  bool inverts;
};

// Coordinates of a point in the frame of origin (u, v) and first axis at iAngle.
void PConicFrameCoordinates(const KORMathPoint2D& iP, double iU, double iV, double iAngle, double& oX, double& oY)
{
  const double du = iP.GetX() - iU;
  const double dv = iP.GetY() - iV;
  oX = du * std::cos(iAngle) + dv * std::sin(iAngle);
  oY = -du * std::sin(iAngle) + dv * std::cos(iAngle);
}

const PConicKind kPConicKinds[] = {
  {"line", [](KORGeoFactory& f, const KORPConicTest&, KORSurface* s) -> KORPCurve*
   { return f.CreatePLine(KORSurfaceParamAt(s, 1.0, 2.0), KORSurfaceParamAt(s, 4.0, 6.0), s); },
   [](const KORMathPoint2D& p) { return ((p.GetX() - 1.0) * 4.0 - (p.GetY() - 2.0) * 3.0) / 5.0; }, true},
  {"circle", [](KORGeoFactory& f, const KORPConicTest&, KORSurface* s) -> KORPCurve*
   { return f.CreatePCircle(2.0, KORSurfaceParamAt(s, 1.0, 1.0), 0.5, 2.5, s); },
   [](const KORMathPoint2D& p) { return std::hypot(p.GetX() - 1.0, p.GetY() - 1.0) - 2.0; }, true},
  {"ellipse", [](KORGeoFactory& f, const KORPConicTest&, KORSurface* s) -> KORPCurve*
   { return f.CreatePEllipse(3.0, 1.0, 0.5, KORSurfaceParamAt(s, 1.0, 2.0), 0.2, 4.0, s); },
   [](const KORMathPoint2D& p)
   {
     double x = 0.0;
     double y = 0.0;
     PConicFrameCoordinates(p, 1.0, 2.0, 0.5, x, y);
     return x * x / 9.0 + y * y - 1.0;
   },
   true},
  {"parabola", [](KORGeoFactory& f, const KORPConicTest&, KORSurface* s) -> KORPCurve*
   { return f.CreatePParabola(KORPConicTest::Axis(1.0, 1.0, KORPI / 2.0), 0.5, -2.0, 3.0, s); },
   [](const KORMathPoint2D& p)
   {
     double x = 0.0;
     double y = 0.0;
     PConicFrameCoordinates(p, 1.0, 1.0, KORPI / 2.0, x, y);
     return x - y * y;
   },
   false},
  {"hyperbola", [](KORGeoFactory& f, const KORPConicTest&, KORSurface* s) -> KORPCurve*
   { return f.CreatePHyperbola(KORPConicTest::Axis(-1.0, 0.5, 0.3), 2.0, 1.0, -1.0, 1.5, s); },
   [](const KORMathPoint2D& p)
   {
     double x = 0.0;
     double y = 0.0;
     PConicFrameCoordinates(p, -1.0, 0.5, 0.3, x, y);
     return x > 0.0 ? x * x / 4.0 - y * y - 1.0 : 1.0;
   },
   false},
};

class KORPConicCurvesTest : public KORPConicTest
{
protected:
  void TearDown() override
  {
    KORTOVLogBook::StopLog();
    KORTOVLogBook::Reset();
    KORPConicTest::TearDown();
  }
  // Nine parameters over the current limits.
  static std::vector<double> Samples(const KORCurve* iCurve)
  {
    double low = 0.0;
    double high = 0.0;
    Limits(iCurve, low, high);
    std::vector<double> samples;
    for (int i = 0; i <= 8; ++i)
      samples.push_back(low + (high - low) * i / 8.0);
    return samples;
  }
};
} // namespace

TEST_F(KORPConicCurvesTest, PointsLieOnTheirConicAndDerivativesFollowThePoints)
{
  for (const PConicKind& kind : kPConicKinds)
  {
    SCOPED_TRACE(kind.name);
    KORPCurve* curve = kind.make(*Factory(), *this, Support());
    ASSERT_NE(curve, nullptr);
    const double h = 1e-4;
    for (double t : Samples(curve))
    {
      const UVSample at = EvalUVAt(curve, t);
      EXPECT_NEAR(kind.residual(at.point), 0.0, 1e-12);
      const UVSample before = EvalUVAt(curve, t - h);
      const UVSample after = EvalUVAt(curve, t + h);
      ExpectNear2D(at.d[0], (after.point.GetX() - before.point.GetX()) / (2 * h),
                   (after.point.GetY() - before.point.GetY()) / (2 * h), 1e-6);
      for (int order = 1; order < 3; ++order)
        ExpectNear2D(at.d[order], (after.d[order - 1].GetX() - before.d[order - 1].GetX()) / (2 * h),
                     (after.d[order - 1].GetY() - before.d[order - 1].GetY()) / (2 * h), 1e-6);
    }
    // The several-parameter form: three vectors per parameter, the unasked ones untouched.
    const std::vector<double> samples = Samples(curve);
    std::vector<KORCrvParam> params;
    for (double t : samples)
      params.emplace_back(KORParamData{t, 1}, curve->GetParamReference());
    const int count = static_cast<int>(params.size());
    std::vector<KORSurParam> points(params.size());
    const KORMathVector2D untouched(7.0, 7.0);
    std::vector<KORMathVector2D> vectors(3 * params.size(), untouched);
    KORImplOf<KORPCurveTOV>(curve)->EvalUV(KORCrvEvalCommand::EvalUpToFirstDerivative, count, params.data(),
                                           points.data(), vectors.data());
    for (int i = 0; i < count; ++i)
    {
      const UVSample single = EvalUVAt(curve, samples[static_cast<std::size_t>(i)]);
      EXPECT_NEAR(points[static_cast<std::size_t>(i)].GetParamU(), single.point.GetX(), 1e-15);
      EXPECT_EQ(vectors[3 * static_cast<std::size_t>(i)], single.d[0]);
      EXPECT_EQ(vectors[3 * static_cast<std::size_t>(i) + 1], untouched);
    }
  }
}

TEST_F(KORPConicCurvesTest, EquationsAndBoxesHoldTheEvaluatedPoints)
{
  for (const PConicKind& kind : kPConicKinds)
  {
    SCOPED_TRACE(kind.name);
    KORPCurve* curve = kind.make(*Factory(), *this, Support());
    ASSERT_NE(curve, nullptr);
    curve->Lock();
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    curve->GetEquationUV(1, u, v);
    ASSERT_TRUE(u && v);
    const std::vector<double> samples = Samples(curve);
    const KORMathInterval whole(samples.front(), samples.back());
    const KORMathInterval uImage = u->Eval(whole);
    const KORMathInterval vImage = v->Eval(whole);
    const KORMathInterval duImage = u->EvalFirstDeriv(whole);
    KORSurLimits box;
    curve->GetBoundingBoxUV(box);
    for (double t : samples)
    {
      const UVSample at = EvalUVAt(curve, t);
      EXPECT_NEAR(u->Eval(t), at.point.GetX(), 1e-12);
      EXPECT_NEAR(v->Eval(t), at.point.GetY(), 1e-12);
      EXPECT_NEAR(u->EvalFirstDeriv(t), at.d[0].GetX(), 1e-12);
      EXPECT_NEAR(v->EvalSecondDeriv(t), at.d[1].GetY(), 1e-12);
      EXPECT_NEAR(u->EvalThirdDeriv(t), at.d[2].GetX(), 1e-12);
      EXPECT_TRUE(uImage.IsContaining(at.point.GetX(), 1e-12));
      EXPECT_TRUE(vImage.IsContaining(at.point.GetY(), 1e-12));
      EXPECT_TRUE(duImage.IsContaining(at.d[0].GetX(), 1e-12));
      EXPECT_TRUE(box.IsContaining(KORSurParam(at.point.GetX(), at.point.GetY(), Support()->GetParamReference()),
                                   1e-9));
    }
    curve->Unlock();
  }
}

TEST_F(KORPConicCurvesTest, SpaceEvaluationIsTheSupportAtTheParameterPoint)
{
  KORPCurveTestPlane* plane =
    Plane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(2.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 1.0));
  for (const PConicKind& kind : kPConicKinds)
  {
    SCOPED_TRACE(kind.name);
    KORPCurve* curve = kind.make(*Factory(), *this, plane->Itf());
    ASSERT_NE(curve, nullptr);
    for (double t : Samples(curve))
    {
      const UVSample uv = EvalUVAt(curve, t);
      const KORCurveSample xyz = KOREvalAt(curve, t);
      KORExpectNearPoint(xyz.point,
                         KORMathPoint(1.0 + 2.0 * uv.point.GetX(), 2.0 + uv.point.GetY(), 3.0 + uv.point.GetY()),
                         1e-12);
      KORExpectNearVector(xyz.d1, KORMathVector(2.0 * uv.d[0].GetX(), uv.d[0].GetY(), uv.d[0].GetY()), 1e-12);
    }
  }
}

TEST_F(KORPConicCurvesTest, AnIsometryMovesEveryPointWithItsParameter)
{
  const KORMathTransformation2D rotation(KORMathPoint2D(0.5, -1.0), 0.7);
  const KORMathTransformation2D mirror(1.0, 0.0, 0.0, -1.0, 0.25, 0.5);
  for (const KORMathTransformation2D* map : {&rotation, &mirror})
    for (const PConicKind& kind : kPConicKinds)
    {
      SCOPED_TRACE(kind.name);
      KORPCurve* curve = kind.make(*Factory(), *this, Support());
      ASSERT_NE(curve, nullptr);
      std::vector<UVSample> before;
      const std::vector<double> samples = Samples(curve);
      for (double t : samples)
        before.push_back(EvalUVAt(curve, t));
      KORMathTransformation1D params(5.0, 5.0);
      KORImplOf<KORPCurveTOV>(curve)->ApplyTransformation2D(*map, &params);
      for (std::size_t i = 0; i < samples.size(); ++i)
      {
        const UVSample after = EvalUVAt(curve, params.Apply(samples[i]));
        const KORMathPoint2D expected = map->Apply(before[i].point);
        ExpectNear2D(after.point, expected.GetX(), expected.GetY(), 1e-12);
        const KORMathVector2D tangent = map->Apply(before[i].d[0]);
        ExpectNear2D(params.GetMatrix1D() * after.d[0], tangent.GetX(), tangent.GetY(), 1e-12);
      }
    }
}

TEST_F(KORPConicCurvesTest, InvertedPointsGiveBackTheirParameter)
{
  for (const PConicKind& kind : kPConicKinds)
  {
    SCOPED_TRACE(kind.name);
    KORPCurve* curve = kind.make(*Factory(), *this, Support());
    ASSERT_NE(curve, nullptr);
    const std::vector<double> samples = Samples(curve);
    for (std::size_t i = 1; i + 1 < samples.size(); ++i)
    {
      const UVSample at = EvalUVAt(curve, samples[i]);
      KORCrvParam found;
      const KORSurParam uv(at.point.GetX(), at.point.GetY(), Support()->GetParamReference());
      if (!kind.inverts)
      {
        EXPECT_EQ(KORRaisedBy([&] { curve->GetParamFromUV(uv, found); }).id, 0x20008u);
        break;
      }
      EXPECT_EQ(curve->GetParamFromUV(uv, found), KORCurve::KOROneSolution);
      EXPECT_NEAR(found.GetParam(), samples[i], 1e-12);
    }
  }
}

TEST_F(KORPConicCurvesTest, CopiesAndRecordsGiveTheSameCurve)
{
  KORRootContainerTOV* root = nullptr;
  KORSurface* plane = nullptr;
  KORGeoFactory* factory = StreamRoot(root, plane);
  std::vector<KORPCurve*> curves;
  for (const PConicKind& kind : kPConicKinds)
    curves.push_back(kind.make(*factory, *this, plane));
  const KORTOVBytes bytes = KORTOVWriteRoot(root);

  unsigned int error = 1;
  for (std::size_t k = 0; k < curves.size(); ++k)
  {
    SCOPED_TRACE(kPConicKinds[k].name);
    KORPCurve* curve = curves[k];
    ASSERT_NE(curve, nullptr);
    KORCloneManager cloner(factory, KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(plane, plane);
    cloner.Add(curve, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORPCurve*>(cloner.ReadImage(curve));
    auto* read = dynamic_cast<KORPCurve*>(ReadBack(bytes, curve, error));
    ASSERT_EQ(error, 0u);
    for (KORPCurve* same : {copy, read})
    {
      ASSERT_NE(same, nullptr);
      EXPECT_NE(same, curve);
      EXPECT_EQ(KORTOVObject::GetImpl(same)->GetType(), KORTOVObject::GetImpl(curve)->GetType());
      EXPECT_EQ(DumpOf(same), DumpOf(curve));
      for (double t : Samples(curve))
      {
        EXPECT_EQ(EvalUVAt(same, t).point, EvalUVAt(curve, t).point);
        KORExpectNearPoint(KOREvalAt(same, t).point, KOREvalAt(curve, t).point, 1e-13);
      }
    }
    // A record without its support's link is refused.
    KORTOVBytes corrupt = bytes;
    KORTOVPatchU32(corrupt, static_cast<unsigned long>(RecordOf(corrupt, curve->GetPersistentTag())), 0);
    EXPECT_EQ(KORRaisedBy([&] { ReadBack(corrupt, curve, error); }).key, "GeoObIntInvalidParameterValue");
  }
}

TEST_F(KORPConicCurvesTest, TheLogBookRecordsLinesAndCirclesInOneCall)
{
  std::vector<KORPCurve*> curves;
  const std::string log = KORLogBookText([&] {
    for (const PConicKind& kind : kPConicKinds)
      curves.push_back(kind.make(*Factory(), *this, Support()));
  });
  const std::regex line("// PLine Creation \n[\\s\\S]*?  KORPLine \\*\\w+ = LogCreatePLine\\(\\w+,\\w+,\"[^\"]*OpFacto\\w*\","
                        "1,2,4,6\\);\n");
  const std::regex circle("// PCircle Creation \n[\\s\\S]*?  KORPCircle \\*\\w+ = LogCreatePCircle\\(\\w+,\\w+,\"[^\"]*OpFacto"
                          "\\w*\",2,0.5,2.5,1,1\\);\n");
  EXPECT_TRUE(std::regex_search(log, line)) << log;
  EXPECT_TRUE(std::regex_search(log, circle)) << log;
  EXPECT_EQ(log.find("PEllipse"), std::string::npos) << log;
  EXPECT_EQ(log.find("PParabola"), std::string::npos) << log;
  EXPECT_EQ(log.find("PHyperbola"), std::string::npos) << log;
  // The two recorded creations are labelled by the factory operator.
  for (std::size_t k = 0; k < curves.size(); ++k)
    EXPECT_EQ(GetJournalObj(curves[k]) != nullptr, k < 2) << kPConicKinds[k].name;
}

TEST_F(KORPConicCurvesTest, RecordsHoldTheDefiningValuesInOrder)
{
  KORRootContainerTOV* root = nullptr;
  KORSurface* plane = nullptr;
  KORGeoFactory* factory = StreamRoot(root, plane);
  std::vector<KORPCurve*> curves;
  for (const PConicKind& kind : kPConicKinds)
    curves.push_back(kind.make(*factory, *this, plane));
  const double s0 = KORImplOf<KORPParabolaTOV>(curves[3])->ComputeInternalParam(-2.0);
  const double s1 = KORImplOf<KORPParabolaTOV>(curves[3])->ComputeInternalParam(3.0);
  const double c = std::cos(0.3);
  const double s = std::sin(0.3);
  const double n = std::sqrt(10.0);
  // Each record after its links (count 1, the support's tag): the doubles, with the longs at their
  // places.
  struct Field
  {
    bool isLong;
    double value;
  };
  const std::vector<std::vector<Field>> records = {
    {{0, 2.5}, {0, 4.0}, {1, -19990323.0}, {1, -19990323.0}, {0, 0.6}, {0, 0.8}, {0, -2.5}, {0, 2.5}, {0, 1.0}},
    {{0, 1.0}, {0, 1.0}, {1, 1.0}, {1, 1.0}, {0, 2.0}, {0, 1.0}, {0, 5.0}, {0, 1.0}},
    {{0, 1.0}, {0, 2.0}, {1, 1.0}, {1, 1.0}, {0, 3.0}, {0, 1.0}, {0, 0.5}, {0, 0.2 * n}, {0, 4.0 * n}, {0, 1.0}},
    {{0, 1.0}, {0, 1.0}, {0, 0.0}, {0, 1.0}, {0, -1.0}, {0, 0.0}, {0, 0.5}, {0, s0}, {0, s1}},
    {{0, -1.0}, {0, 0.5}, {0, c}, {0, s}, {0, -s}, {0, c}, {0, 2.0}, {0, 1.0}, {0, std::sinh(-1.0)},
     {0, std::sinh(1.5)}},
  };
  const KORTOVBytes bytes = KORTOVWriteRoot(root);
  for (std::size_t k = 0; k < curves.size(); ++k)
  {
    SCOPED_TRACE(kPConicKinds[k].name);
    std::size_t at = RecordOf(bytes, curves[k]->GetPersistentTag());
    std::size_t length = 8;
    for (const Field& field : records[k])
      length += field.isLong ? 4 : 8;
    EXPECT_EQ(KORTOVReadU32(bytes, at - 21 + 12), length);
    EXPECT_EQ(KORTOVReadU32(bytes, at), 1u);
    EXPECT_EQ(KORTOVReadU32(bytes, at + 4), plane->GetPersistentTag());
    at += 8;
    for (const Field& field : records[k])
    {
      if (field.isLong)
      {
        EXPECT_EQ(static_cast<int32_t>(KORTOVReadU32(bytes, at)), static_cast<int32_t>(field.value));
        at += 4;
        continue;
      }
      double value = 0.0;
      std::memcpy(&value, &bytes[at], 8);
      EXPECT_NEAR(value, field.value, 1e-15 * (1.0 + std::fabs(field.value)));
      at += 8;
    }
  }

  // A line record of an older writer has the origin as a surface parameter, patches in place of the
  // marks.
  KORTOVBytes older = bytes;
  const std::size_t line = RecordOf(older, curves[0]->GetPersistentTag()) + 8 + 16;
  KORTOVPatchU32(older, static_cast<unsigned long>(line), 1);
  KORTOVPatchU32(older, static_cast<unsigned long>(line + 4), 1);
  unsigned int error = 1;
  auto* read = dynamic_cast<KORPCurve*>(ReadBack(older, curves[0], error));
  ASSERT_EQ(error, 0u);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(DumpOf(read), DumpOf(curves[0]));
}

TEST_F(KORPConicCurvesTest, DumpsNameTheDefiningValues)
{
  std::vector<KORPCurve*> curves;
  for (const PConicKind& kind : kPConicKinds)
    curves.push_back(kind.make(*Factory(), *this, Support()));
  const auto text = [](const auto&... iItems)
  {
    KORTOVOutput out;
    out.CollectString();
    (out << ... << iItems);
    return out.GetString();
  };
  const std::string support = text(" Support is KORPCurveTestPlane ", Support()->GetPersistentTag(), "\n");
  const double n = std::sqrt(10.0);
  KORMathAxis2D parabola;
  KORImplOf<KORPParabolaTOV>(curves[3])->GetReferenceAxis(parabola);
  KORMathAxis2D hyperbola;
  KORImplOf<KORPHyperbolaTOV>(curves[4])->GetReferenceAxis(hyperbola);
  double low = 0.0;
  double high = 0.0;
  Limits(curves[3], low, high);
  const std::string expected[] = {
    text(" Dump PLine on Surface :\n ______________________\n Origin is U=2.5, V=4\n Direction is 0.6 , 0.8\n",
         "Support is a KORPCurveTestPlane with tag ", Support()->GetPersistentTag(), "\n Going from -2.5 to 2.5\n"),
    text(" Dump PCircle values :\n ______________________\n Center is U=1,1, V=1,1\n Radius is 2\n", support,
         " Going from 1 to 5\n Parametrization unit is 1\n"),
    text(" Dump PEllipse values :\n ______________________\n Center is U=1,1, V=1,2\n MajorAxis is 3\n",
         " MinorAxis is 1\n Offset Angle  is 0.5\n", support, " Going from ", 0.2 * n, " to ", 4.0 * n,
         "\n Parametrization unit is 1\n"),
    text(" Dump PParabola values :\n ______________________\n Vertex is U = 1, V = 1\n FirstAxis is ",
         KORMathVector2D(parabola.GetFirstDirection()), "\n SecondAxis is ",
         KORMathVector2D(parabola.GetSecondDirection()), "\n FocalParam is 0.5\n", support, " Going from ", low,
         " to ", high, "\n"),
    text(" Dump PHyperbola values :\n ______________________\n Center is U = -1, V = 0.5\n FirstAxis is ",
         KORMathVector2D(hyperbola.GetFirstDirection()), "\n SecondAxis is ",
         KORMathVector2D(hyperbola.GetSecondDirection()), "\n A is 2\n B is 1\n", support, " Going from ",
         std::sinh(-1.0), " to ", std::sinh(1.5), "\n"),
  };
  for (std::size_t k = 0; k < curves.size(); ++k)
    EXPECT_EQ(DumpOf(curves[k]), expected[k]) << kPConicKinds[k].name;
}
