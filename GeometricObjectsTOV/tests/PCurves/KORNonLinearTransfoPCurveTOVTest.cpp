#include "KORFreePCurveTestFixture.h"

#include "KORCloneManager.h"
#include "KORCurveBaseTOV.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORMathPolynomX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORNonLinearTransfoPCurve.h"
#include "KORNonLinearTransfoPCurveTOV.h"
#include "KORPCurveEquation.h"
#include "KORRawCollint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
// The source u = t, v = t^2 / 2 over [-1, 2], and its bending of radius R shifted by (su, sv):
// ((R - v) sin(u / R) + su, R - (R - v) cos(u / R) + sv), derived by hand.
constexpr double kNonLinearRadius = 4.0;
struct NonLinearBent
{
  double x[3];
  double y[3];
};
NonLinearBent NonLinearBentAt(double t, double iShiftU, double iShiftV)
{
  const double v = 0.5 * t * t;
  const double dv = t;
  const double d2v = 1.0;
  const double du = 1.0;
  const double s = std::sin(t / kNonLinearRadius);
  const double c = std::cos(t / kNonLinearRadius);
  const double r = kNonLinearRadius - v;
  const double w = du / kNonLinearRadius;
  NonLinearBent b;
  b.x[0] = r * s + iShiftU;
  b.x[1] = -dv * s + r * c * w;
  b.x[2] = -d2v * s - 2.0 * dv * c * w - r * s * w * w;
  b.y[0] = kNonLinearRadius - r * c + iShiftV;
  b.y[1] = dv * c + r * s * w;
  b.y[2] = d2v * c - 2.0 * dv * s * w + r * c * w * w;
  return b;
}

class KORNonLinearTransfoPCurveTOVTest : public KORFreePCurveTest
{
protected:
  KORPCurveEquation* Source(KORSurface* iSupport)
  {
    const double line[2] = {0.0, 1.0};
    const double parabola[3] = {0.0, 0.0, 0.5};
    const KORMathPolynomX u(1, line);
    const KORMathPolynomX v(2, parabola);
    return Factory()->CreatePCurveEquation(&u, &v, -1.0, 2.0, -3.0, 3.0, iSupport);
  }
  static KORMathNonLinearTransformation2D* Bending(const KORMathTransformation2D* iRight = nullptr,
                                                  const KORMathTransformation2D* iLeft = nullptr)
  {
    return CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoBending, &kNonLinearRadius, iRight, iLeft);
  }
  static KORNonLinearTransfoPCurveTOV* Impl(const KORBaseUnknown* iCurve)
  {
    return KORImplOf<KORNonLinearTransfoPCurveTOV>(iCurve);
  }
  static void ExpectBent(const KORPCurve* iCurve, double iShiftU, double iShiftV)
  {
    for (double t : {-1.0, 0.0, 0.7, 2.0})
    {
      const NonLinearBent b = NonLinearBentAt(t, iShiftU, iShiftV);
      const UVSample s = UVAt(iCurve, t);
      ExpectNearUV(s, b.x[0], b.y[0], 1e-13);
      ExpectNear2D(s.d[0], b.x[1], b.y[1], 1e-13);
      ExpectNear2D(s.d[1], b.x[2], b.y[2], 1e-13);
    }
  }
};
} // namespace

TEST_F(KORNonLinearTransfoPCurveTOVTest, TheIdentityGivesTheSourceAndABendingFollowsTheChainRule)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveEquation* source = Source(plane->Itf());
  KORNonLinearTransfoPCurve* same = Factory()->CreateNonLinearTransfoPCurve(
    source, 0.0, 0.0, CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoIdentity, nullptr, nullptr, nullptr),
    plane->Itf());
  ASSERT_NE(same, nullptr);
  for (double t : {-1.0, 0.25, 2.0})
  {
    const UVSample expected = UVAt(source, t);
    const UVSample actual = UVAt(same, t);
    EXPECT_EQ(actual.u, expected.u);
    EXPECT_EQ(actual.v, expected.v);
    EXPECT_EQ(actual.d[0], expected.d[0]);
    EXPECT_EQ(actual.d[1], expected.d[1]);
  }

  KORNonLinearTransfoPCurve* bent = Factory()->CreateNonLinearTransfoPCurve(source, 0.5, -1.0, Bending(), plane->Itf());
  ExpectBent(bent, 0.5, -1.0);
  // The source's parameterisation and limits.
  KORCrvLimits limits;
  bent->GetMaxLimits(limits);
  EXPECT_EQ(limits.GetLowParam(), -3.0);
  EXPECT_EQ(limits.GetHighParam(), 3.0);
  double low = 0.0;
  double high = 0.0;
  GlobalLimits(bent, low, high);
  EXPECT_EQ(low, -1.0);
  EXPECT_EQ(high, 2.0);
  ExpectBoxHoldsSamples(bent, 100);
  // The equations agree with the evaluation.
  KORNonLinearTransfoPCurveTOV* impl = Impl(bent);
  {
    KORCurveBaseTOV::EquationLock lock(*impl);
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    impl->GetEquationUV(1, u, v);
    const NonLinearBent b = NonLinearBentAt(0.7, 0.5, -1.0);
    EXPECT_NEAR(u->Eval(0.7), b.x[0], 1e-13);
    EXPECT_NEAR(v->EvalFirstDeriv(0.7), b.y[1], 1e-13);
  }
  // In space on the plane z = 0.
  const NonLinearBent at = NonLinearBentAt(0.7, 0.5, -1.0);
  KORExpectNearPoint(KOREvalAt(bent, 0.7).point, KORMathPoint(at.x[0], at.y[0], 0.0), 1e-13);

  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  impl->GetLinksTOV(links, KORTOVDirectLinks, &kinds, &names);
  ASSERT_EQ(links.Size(), 2);
  EXPECT_EQ(links[2], static_cast<KORITOVObject*>(source));
  EXPECT_STREQ(names[1].CastToCharPtr(), "Support");
  EXPECT_STREQ(names[2].CastToCharPtr(), "Source");
}

TEST_F(KORNonLinearTransfoPCurveTOVTest, AChangedSourceIsReadAnew)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveEquation* source = Source(plane->Itf());
  KORNonLinearTransfoPCurve* bent = Factory()->CreateNonLinearTransfoPCurve(source, 0.0, 0.0, Bending(), plane->Itf());
  KORNonLinearTransfoPCurveTOV* impl = Impl(bent);
  const auto uAt = [&](double t) {
    KORCurveBaseTOV::EquationLock lock(*impl);
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    impl->GetEquationUV(1, u, v);
    return u->Eval(t);
  };
  EXPECT_NEAR(uAt(0.5), NonLinearBentAt(0.5, 0.0, 0.0).x[0], 1e-13);
  // The source is only used: it tells nothing, and its old functions are gone.
  const double shifted[2] = {1.0, 1.0};
  const KORMathPolynomX u(1, shifted);
  source->SetEquationU(&u);
  // u = t + 1: the bent curve at t is the old one at t + 1 with v unchanged.
  const double t = 0.5;
  const double v = 0.5 * t * t;
  const double expected = (kNonLinearRadius - v) * std::sin((t + 1.0) / kNonLinearRadius);
  EXPECT_NEAR(UVAt(bent, t).u, expected, 1e-13);
  EXPECT_NEAR(uAt(t), expected, 1e-13);
}

TEST_F(KORNonLinearTransfoPCurveTOVTest, ATransformationOfThePlaneFoldsTheShiftsIn)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveEquation* source = Source(plane->Itf());
  KORNonLinearTransfoPCurve* bent = Factory()->CreateNonLinearTransfoPCurve(source, 0.5, -1.0, Bending(), plane->Itf());
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneShareInvariant);
  cloner.Add(bent, nullptr);
  cloner.Run();
  auto* copy = dynamic_cast<KORNonLinearTransfoPCurve*>(cloner.ReadImage(bent));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, bent);
  EXPECT_EQ(Impl(copy)->GetSource(), static_cast<KORPCurve*>(source));

  // (u, v) -> (2 - v, u + 1).
  KORMathTransformation2D turn;
  const double coefficients[6] = {0.0, 1.0, -1.0, 0.0, 2.0, 1.0};
  turn.SetCoef(coefficients);
  KORMathTransformation1D parameter;
  parameter.SetCoef(2.0, 2.0);
  Impl(bent)->ApplyTransformation2D(turn, &parameter);
  double mapping[2] = {};
  parameter.GetCoef(mapping);
  EXPECT_EQ(mapping[0], 1.0);
  EXPECT_EQ(mapping[1], 0.0);
  const std::string dump = DumpOf(bent);
  EXPECT_NE(dump.find(" ShiftU  =  0\n ShiftV  =  0\n"), std::string::npos) << dump;
  for (double t : {-1.0, 0.7, 2.0})
  {
    const NonLinearBent b = NonLinearBentAt(t, 0.5, -1.0);
    const UVSample s = UVAt(bent, t);
    ExpectNearUV(s, 2.0 - b.y[0], b.x[0] + 1.0, 1e-13);
    ExpectNear2D(s.d[0], -b.y[1], b.x[1], 1e-13);
    ExpectNear2D(s.d[1], -b.y[2], b.x[2], 1e-13);
  }
  // The copy has a transformation of its own.
  ExpectBent(copy, 0.5, -1.0);
}

TEST_F(KORNonLinearTransfoPCurveTOVTest, CreationRefusesMissingPieces)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveEquation* source = Source(plane->Itf());
  const long count = ObjectCount();
  const struct
  {
    const char* name;
    std::function<void()> create;
    const char* text;
  } cases[] = {
    {"no support", [&] { Factory()->CreateNonLinearTransfoPCurve(source, 0.0, 0.0, Bending(), nullptr); },
     "Surface pointer"},
    {"no source", [&] { Factory()->CreateNonLinearTransfoPCurve(nullptr, 0.0, 0.0, Bending(), plane->Itf()); },
     "Source pointer"},
    {"no transformation",
     [&] { Factory()->CreateNonLinearTransfoPCurve(source, 0.0, 0.0, nullptr, plane->Itf()); },
     "Transformation pointer"},
  };
  for (const auto& c : cases)
  {
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, 0x20001u) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
  }
  EXPECT_EQ(ObjectCount(), count);
}

TEST_F(KORNonLinearTransfoPCurveTOVTest, ARecordReadsBackAndADamagedOneIsRefused)
{
  KORPlane* plane = RealPlane();
  ASSERT_NE(plane, nullptr);
  KORPCurveEquation* source = Source(plane);
  KORMathTransformation2D right;
  const double rightCoefficients[6] = {1.0, 0.0, 0.0, 1.0, 0.25, 0.0};
  right.SetCoef(rightCoefficients);
  KORNonLinearTransfoPCurve* bent =
    Factory()->CreateNonLinearTransfoPCurve(source, 0.5, -1.0, Bending(&right, nullptr), plane);
  KORNonLinearTransfoPCurve* same = Factory()->CreateNonLinearTransfoPCurve(
    source, 0.0, 0.0, CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoIdentity, nullptr, nullptr, nullptr),
    plane);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadInto(bytes, error);
  ASSERT_EQ(error, 0u);
  for (KORNonLinearTransfoPCurve* curve : {bent, same})
  {
    auto* read = Found<KORNonLinearTransfoPCurve>(copy, curve);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Impl(read)->GetSource()->GetPersistentTag(), source->GetPersistentTag());
    for (double t : {-1.0, 0.3, 2.0})
    {
      const UVSample expected = UVAt(curve, t);
      const UVSample actual = UVAt(read, t);
      EXPECT_EQ(actual.u, expected.u);
      EXPECT_EQ(actual.v, expected.v);
    }
  }
  // Links and two tags, four doubles, the type; a bending adds its count, radius and the two flagged
  // maps (left absent, right present).
  const std::string dump = DumpOf(bent);
  EXPECT_NE(dump.find(" Transformation type Bending\n Limit   = [ -1 , 2 ]\n ShiftU  =  0.5\n ShiftV  =  -1\n"
                      " Dump coefficients : \n   Coef [0] = 4\n"),
            std::string::npos)
    << dump;
  const std::size_t record = RecordOfTag(bytes, bent->GetPersistentTag());
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record - 21 + 12), 12u + 32 + 4 + 4 + 8 + 2 + 2 + 48);
  EXPECT_EQ(KORTOVReadU32(bytes, record + 12 + 32), 1u);
  const std::size_t identity = RecordOfTag(bytes, same->GetPersistentTag());
  EXPECT_EQ(KORTOVReadU32(bytes, identity - 21 + 12), 12u + 32 + 4);

  KORTOVBytes damaged = bytes;
  KORTOVPatchU32(damaged, record, 1);
  EXPECT_EQ(KORRaisedBy([&] { ReadInto(damaged, error); }).key, "GeoObIntInvalidParameterValue");
}
