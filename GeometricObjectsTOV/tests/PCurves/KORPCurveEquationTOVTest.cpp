#include "KORFreePCurveTestFixture.h"

#include "KORCloneManager.h"
#include "KORMathCombinationX.h"
#include "KORMathConstants.h"
#include "KORMathPolynomX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathTrigonometricX.h"
#include "KORPCurveEquation.h"
#include "KORPCurveEquationTOV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace
{
// u = 1 + 2 t + t^3 / 2 and v = 2 cos t + 3.
const double kPEquationUCoefficients[4] = {1.0, 2.0, 0.0, 0.5};
double PEquationU(double t, int iOrder)
{
  const double values[4] = {1.0 + 2.0 * t + 0.5 * t * t * t, 2.0 + 1.5 * t * t, 3.0 * t, 3.0};
  return values[iOrder];
}
double PEquationV(double t, int iOrder)
{
  const double values[4] = {2.0 * std::cos(t) + 3.0, -2.0 * std::sin(t), -2.0 * std::cos(t), 2.0 * std::sin(t)};
  return values[iOrder];
}

class KORPCurveEquationTOVTest : public KORFreePCurveTest
{
protected:
  KORPCurveEquationTOVTest() : _u(3, kPEquationUCoefficients), _v(2.0, 0.0, 3.0, 1.0) {}

  KORPCurveEquation* Create(KORSurface* iSupport, double iStart = -1.0, double iEnd = 2.0, double iMaxStart = -2.0,
                            double iMaxEnd = 3.0)
  {
    return Factory()->CreatePCurveEquation(&_u, &_v, iStart, iEnd, iMaxStart, iMaxEnd, iSupport);
  }
  static KORPCurveEquationTOV* Impl(const KORBaseUnknown* iCurve) { return KORImplOf<KORPCurveEquationTOV>(iCurve); }
  // (u, v) -> (a u + c v + e, b u + d v + f), coefficients (a, b, c, d, e, f).
  static KORMathTransformation2D Map(const double iCoefficients[6])
  {
    KORMathTransformation2D map;
    map.SetCoef(iCoefficients);
    return map;
  }
  // The curve against the closed form of (u, v) mapped by the coefficients.
  static void ExpectMapped(const KORPCurve* iCurve, const double iC[6])
  {
    for (double t : {-1.0, 0.0, 0.6, 2.0})
    {
      const UVSample s = UVAt(iCurve, t);
      ExpectNearUV(s, iC[0] * PEquationU(t, 0) + iC[2] * PEquationV(t, 0) + iC[4],
                   iC[1] * PEquationU(t, 0) + iC[3] * PEquationV(t, 0) + iC[5], 1e-12);
      for (int order = 1; order <= 3; ++order)
        ExpectNear2D(s.d[order - 1], iC[0] * PEquationU(t, order) + iC[2] * PEquationV(t, order),
                     iC[1] * PEquationU(t, order) + iC[3] * PEquationV(t, order), 1e-12);
    }
  }

  KORMathPolynomX _u;
  KORMathTrigonometricX _v;
};

const double kPEquationIdentity[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
} // namespace

TEST_F(KORPCurveEquationTOVTest, TheCurveIsItsTwoFunctionsOnTheSupport)
{
  const KORMathPoint origin(1.0, 2.0, 3.0);
  const KORMathVector u(1.0, 1.0, 0.0);
  const KORMathVector v(0.0, 1.0, 2.0);
  KORPCurveTestPlane* plane = Plane(origin, u, v);
  KORPCurveEquation* curve = Create(plane->Itf());
  ASSERT_NE(curve, nullptr);
  // The curve keeps copies: the caller's functions may go.
  _u = KORMathPolynomX();
  ExpectMapped(curve, kPEquationIdentity);
  for (double t : {-1.0, 0.5, 2.0})
  {
    const KORCurveSample xyz = KOREvalAt(curve, t);
    KORExpectNearPoint(xyz.point, origin + PEquationU(t, 0) * u + PEquationV(t, 0) * v, 1e-12);
    KORExpectNearVector(xyz.d2, PEquationU(t, 2) * u + PEquationV(t, 2) * v, 1e-12);
  }
  KORCrvLimits limits;
  curve->GetMaxLimits(limits);
  EXPECT_EQ(limits.GetLowParam(), -2.0);
  EXPECT_EQ(limits.GetHighParam(), 3.0);
  EXPECT_EQ(curve->GetNumberOfComponent(), 1);
  ExpectBoxHoldsSamples(curve, 200);
  EXPECT_FALSE(curve->IsClosed());
  EXPECT_NE(DumpOf(curve).find(" Limits going from -1 to 2\n MaxLimits going from -2 to 3\n"), std::string::npos);
}

TEST_F(KORPCurveEquationTOVTest, TransformationsCombineTheGivenFunctionsOnce)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveEquation* curve = Create(plane->Itf());
  KORPCurveEquationTOV* impl = Impl(curve);
  const double first[6] = {1.0, 0.0, 0.0, 1.0, 2.0, -1.0};
  const double second[6] = {1.0, 0.0, 0.0, 1.0, 0.5, 4.0};
  KORMathTransformation1D parameter;
  parameter.SetCoef(2.0, 1.0);
  impl->ApplyTransformation2D(Map(first), &parameter);
  impl->ApplyTransformation2D(Map(second), nullptr);
  double mapping[2] = {};
  parameter.GetCoef(mapping);
  EXPECT_EQ(mapping[0], 1.0);
  EXPECT_EQ(mapping[1], 0.0);
  const double summed[6] = {1.0, 0.0, 0.0, 1.0, 2.5, 3.0};
  ExpectMapped(curve, summed);
  // One combination of the given functions, with the summed translation.
  const auto* combination = dynamic_cast<const KORMathCombinationX*>(impl->GetEquationU());
  ASSERT_NE(combination, nullptr);
  EXPECT_EQ(combination->GetConstant(), 2.5);
  for (long i = 0; i < combination->GetNumberOfFunctions(); ++i)
    EXPECT_STRNE(combination->GetFunction(i)->IsA(), "KORMathCombinationX");

  // A quarter turn, then a new u: v keeps its transformed function, u is the new one as it is.
  const double turn[6] = {0.0, 1.0, -1.0, 0.0, 0.0, 0.0};
  impl->ApplyTransformation2D(Map(turn), nullptr);
  const KORMathPolynomX line(1, kPEquationUCoefficients);
  curve->SetEquationU(&line);
  for (double t : {-1.0, 0.5, 2.0})
  {
    const UVSample s = UVAt(curve, t);
    EXPECT_NEAR(s.u, 1.0 + 2.0 * t, 1e-12);
    EXPECT_NEAR(s.v, PEquationU(t, 0) + 2.5, 1e-12);
  }

  // A clone of a transformed curve evaluates like it, without a transformation of its own.
  impl->ApplyTransformation2D(Map(first), nullptr);
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneShareInvariant);
  cloner.Add(curve, nullptr);
  cloner.Run();
  auto* copy = dynamic_cast<KORPCurveEquation*>(cloner.ReadImage(curve));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, curve);
  for (double t : {-1.0, 0.5, 2.0})
  {
    const UVSample expected = UVAt(curve, t);
    ExpectNearUV(UVAt(copy, t), expected.u, expected.v, 1e-13);
  }
  const KORMathPolynomX constant(0, kPEquationUCoefficients);
  copy->SetEquationV(&constant);
  EXPECT_NEAR(UVAt(copy, 0.5).u, 1.0 + 2.0 * 0.5 + 2.0, 1e-12);
  EXPECT_NEAR(UVAt(copy, 0.5).v, 1.0, 1e-12);
}

TEST_F(KORPCurveEquationTOVTest, LimitsAndRefusals)
{
  KORPCurveTestPlane* plane = PlaneXY();
  const long count = ObjectCount();
  const struct
  {
    const char* name;
    std::function<void()> create;
    unsigned int id;
    const char* text;
  } cases[] = {
    {"no support", [&] { Create(nullptr); }, 0x20001u, "Surface pointer"},
    {"end before start", [&] { Create(plane->Itf(), 1.0, 1.0 - 0.5 * KOREpsg); }, 0x20008u, "End - Start"},
    {"empty maximal limits", [&] { Create(plane->Itf(), 0.0, 1.0, 2.0, 2.0); }, 0x20008u, "MaxEnd - MaxStart"},
    {"no function", [&] { Factory()->CreatePCurveEquation(&_u, nullptr, 0.0, 1.0, 0.0, 1.0, plane->Itf()); },
     0x20001u, "iV"},
  };
  for (const auto& c : cases)
  {
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
  }
  EXPECT_EQ(ObjectCount(), count);

  KORPCurveEquation* curve = Create(plane->Itf());
  KORPCurveEquationTOV* impl = Impl(curve);
  const KORCrvParamReference* reference = curve->GetParamReference();
  // Exactly KOREpsg long is accepted; shorter is refused and nothing is stored.
  impl->SetLimits(KORCrvLimits(KORParamData{0.0, 1}, KORParamData{KOREpsg, 1}, reference, KORNoVerification));
  double low = 0.0;
  double high = 0.0;
  GlobalLimits(curve, low, high);
  EXPECT_EQ(high, KOREpsg);
  const KORRaised shorter = KORRaisedBy([&] {
    impl->SetLimits(
      KORCrvLimits(KORParamData{1.0, 1}, KORParamData{1.0 + 0.5 * KOREpsg, 1}, reference, KORNoVerification));
  });
  EXPECT_EQ(shorter.id, 0x20008u);
  EXPECT_EQ(shorter.text, "End - Start");
  GlobalLimits(curve, low, high);
  EXPECT_EQ(low, 0.0);
  const KORRaised arc = KORRaisedBy([&] {
    impl->SetLimits(KORCrvLimits(KORParamData{0.0, 1}, KORParamData{0.5, 2}, reference, KORNoVerification));
  });
  EXPECT_EQ(arc.id, 0x20006u);
  EXPECT_EQ(arc.text, "Arc Number");
  EXPECT_EQ(KORRaisedBy([&] { curve->SetSurface(nullptr); }).text, "Surface pointer");
}

TEST_F(KORPCurveEquationTOVTest, EndsOnTheSeamOfTheSupportCloseTheCurve)
{
  auto* cylinder = Add(new KORPCurveTestCylinder(2.0));
  // Once round the cylinder at a constant height: the (u, v) ends differ, the points in space do not.
  const double turn[2] = {0.0, 1.0};
  const KORMathPolynomX u(1, turn);
  const KORMathPolynomX v(0, turn + 1);
  KORPCurveEquation* round = Factory()->CreatePCurveEquation(&u, &v, 0.0, 1.0, 0.0, 2.0 * KORPI, cylinder->Itf());
  EXPECT_TRUE(round->IsClosed());
  KORPCurveEquation* part = Factory()->CreatePCurveEquation(&u, &v, 0.0, 1.0, 0.0, 3.0, cylinder->Itf());
  EXPECT_FALSE(part->IsClosed());
}

TEST_F(KORPCurveEquationTOVTest, ARecordReadsBackAndADamagedOneIsRefused)
{
  KORPlane* plane = RealPlane();
  ASSERT_NE(plane, nullptr);
  KORPCurveEquation* curve = Create(plane);
  const double first[6] = {0.0, 1.0, -1.0, 0.0, 2.0, -1.0};
  Impl(curve)->ApplyTransformation2D(Map(first), nullptr);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadInto(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORPCurveEquation>(copy, curve);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(DumpOf(read), DumpOf(curve));
  // The transformed curve reads back with its combined functions.
  ExpectMapped(read, first);
  for (double t : {-1.0, 0.3, 2.0})
    KORExpectNearPoint(KOREvalAt(read, t).point, KOREvalAt(curve, t).point, 1e-13);

  const std::size_t record = RecordOfTag(bytes, curve->GetPersistentTag());
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record), 1u);
  double start = 0.0;
  std::memcpy(&start, &bytes[record + 8], 8);
  EXPECT_EQ(start, -1.0);
  KORTOVBytes damaged = bytes;
  KORTOVPatchU32(damaged, record, 0);
  EXPECT_EQ(KORRaisedBy([&] { ReadInto(damaged, error); }).key, "GeoObIntInvalidParameterValue");
}
