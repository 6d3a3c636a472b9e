#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "Support/KORSurfaceTestSupport.h"

#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMath3x3Matrix.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPlane.h"
#include "KORPlaneTOV.h"
#include "KORTOVLogBook.h"
#include "KORTOVOutput.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace
{
// A tilted plane: origin (1, 2, 3), directions orthonormalised from (1, 1, 0) and (0, 1, 1).
const KORMathPlane kTiltedPlane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 1.0, 0.0),
                                KORMathVector(0.0, 1.0, 1.0));

class KORPlaneTOVTest : public KORCurveTest
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KORCurveTest::TearDown();
  }

  KORPlane* Tilted() { return Factory()->CreatePlane(kTiltedPlane); }
  static KORPlaneTOV* Impl(const KORPlane* iPlane) { return KORImplOf<KORPlaneTOV>(iPlane); }

  // O + su u D1 + sv v D2 from the stored frame.
  static KORMathPoint Expected(const KORPlane* iPlane, double iU, double iV)
  {
    const KORPlaneTOVData& data = Impl(iPlane)->GetData();
    return data.origin + (data.scaleU * iU) * KORMathVector(data.first) +
           (data.scaleV * iV) * KORMathVector(data.second);
  }

  KORRootContainerTOV* Root()
  {
    _roots.push_back(NewRoot());
    return _roots.back();
  }

  std::vector<KORRootContainerTOV*> _roots;
};

// Record of a plane after its 21-byte header: links count, then 15 doubles.
constexpr std::size_t kPlaneRecordLength = 124;
} // namespace

TEST_F(KORPlaneTOVTest, ACreatedPlaneIsTheUnboundedAffineMapOfTheMathPlane)
{
  const long before = ObjectCount();
  KORPlane* plane = Tilted();
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  EXPECT_EQ(Impl(plane)->GetType(), 200);
  EXPECT_TRUE(plane->IsATypeOf(0x06090004u));
  EXPECT_TRUE(plane->IsATypeOf(0x06000002u));
  EXPECT_FALSE(plane->IsATypeOf(0x06051005u));

  const KORPlaneTOVData& data = Impl(plane)->GetData();
  EXPECT_EQ(data.scaleU, 1.0);
  EXPECT_EQ(data.scaleV, 1.0);
  const double infinite = _working->GetInfinite();
  KORSurParam start;
  KORSurParam end;
  plane->GetStartLimit(start);
  plane->GetEndLimit(end);
  EXPECT_EQ(start.GetParamU(), -infinite);
  EXPECT_EQ(start.GetParamV(), -infinite);
  EXPECT_EQ(end.GetParamU(), infinite);
  EXPECT_EQ(end.GetParamV(), infinite);

  const KORMathVector d1 = kTiltedPlane.GetFirstDirection();
  const KORMathVector d2 = kTiltedPlane.GetSecondDirection();
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1.5, -2.0}, {-7.0, 0.25}})
  {
    KORSurParam param;
    plane->CreateParam(u, v, param);
    const KORSurfaceSample sample = KORSurfaceEvalAt(plane, param);
    KORExpectNearPoint(sample.point, kTiltedPlane.GetOrigin() + u * d1 + v * d2, 1e-14);
    KORExpectNearVector(sample.du, d1, 1e-15);
    KORExpectNearVector(sample.dv, d2, 1e-15);
    for (const KORMathVector& zero : {sample.duu, sample.duv, sample.dvv, sample.duuu, sample.duuv, sample.duvv,
                                      sample.dvvv})
      EXPECT_EQ(zero.Norm(), 0.0);
    KORExpectNearVector(sample.normal, kTiltedPlane.GetNormal(), 1e-15);
  }
  EXPECT_EQ(plane->IsLinear(), KORIsoParameterUV);
  EXPECT_EQ(plane->IsCircular(), KORIsoParameterNone);
  EXPECT_EQ(plane->IsClosedU(), 0);
  EXPECT_EQ(plane->IsClosedV(), 0);
  KORMathTransformation1D mapping;
  plane->GetMappingV(mapping);
  EXPECT_EQ(mapping.GetMatrix1D(), 1.0);
  EXPECT_EQ(mapping.GetVector1D(), 0.0);
}

TEST_F(KORPlaneTOVTest, EquationsAndIsoCurvesFollowTheParameterisation)
{
  KORPlane* plane = Tilted();
  KORSurParam param;
  plane->CreateParam(2.0, -3.0, param);
  const KORMathPoint point = Expected(plane, 2.0, -3.0);
  {
    KORSurfaceTOV::EquationLock lock(*Impl(plane));
    const KORMathFunctionXY* x = nullptr;
    const KORMathFunctionXY* y = nullptr;
    const KORMathFunctionXY* z = nullptr;
    plane->GetEquation(1, 1, x, y, z);
    ASSERT_NE(x, nullptr);
    KORExpectNearPoint(KORMathPoint(x->Eval(2.0, -3.0), y->Eval(2.0, -3.0), z->Eval(2.0, -3.0)), point, 1e-14);
    const KORMathFunctionXY* global[3] = {nullptr, nullptr, nullptr};
    plane->GetGlobalEquation(global[0], global[1], global[2]);
    EXPECT_EQ(global[0], x);
    EXPECT_EQ(global[2], z);
    // The implicit equation vanishes on the plane and grows along the normal.
    const KORMathFunctionRN* implicit = Impl(plane)->GetImplicitEquation();
    ASSERT_NE(implicit, nullptr);
    const KORMathPoint off = point + 2.0 * KORMathVector(kTiltedPlane.GetNormal());
    const double onPlane[3] = {point.GetX(), point.GetY(), point.GetZ()};
    const double offPlane[3] = {off.GetX(), off.GetY(), off.GetZ()};
    EXPECT_NEAR(implicit->Eval(onPlane), 0.0, 1e-13);
    EXPECT_NEAR(implicit->Eval(offPlane), 2.0, 1e-13);
  }

  // Iso-parameter 2 holds v: the line runs along D1 through the point.
  std::unique_ptr<KORMathCurve> iso(Impl(plane)->GetMathCurve(KORIsoParameterV, param));
  auto* line = dynamic_cast<KORMathLine*>(iso.get());
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->DistanceTo(point), 0.0, 1e-13);
  EXPECT_TRUE(KORMathVector(line->GetDirection()).IsParallel(KORMathVector(kTiltedPlane.GetFirstDirection())));

  // The extracted curve is the segment of the current limits.
  KORSurLimits limits;
  limits.SetExtremities(-1.0, -2.0, 4.0, 5.0, plane->GetParamReference());
  plane->SetLimits(limits);
  KORCurve* extracted = plane->ExtractIsoParametricCurve(KORIsoParameterU, param, Factory());
  ASSERT_NE(extracted, nullptr);
  KORCrvLimits curveLimits;
  extracted->GetLimits(curveLimits);
  double low = 0.0;
  double high = 0.0;
  curveLimits.GetExtremities(low, high);
  KORExpectNearPoint(KOREvalAt(extracted, low).point, Expected(plane, 2.0, -2.0), 1e-13);
  KORExpectNearPoint(KOREvalAt(extracted, high).point, Expected(plane, 2.0, 5.0), 1e-13);
}

TEST_F(KORPlaneTOVTest, InversionGivesBackTheParametersAndSnapsOntoTheLimits)
{
  KORPlane* plane = Tilted();
  for (const auto& [u, v] : {std::pair{0.5, 0.5}, {-3.0, 8.0}, {1e4, -2e3}})
  {
    KORSurParam found;
    EXPECT_EQ(plane->GetParam(Expected(plane, u, v), found), KORSurface::KOROneSolution);
    EXPECT_NEAR(found.GetParamU(), u, 1e-12 * (1.0 + std::fabs(u)));
    EXPECT_NEAR(found.GetParamV(), v, 1e-12 * (1.0 + std::fabs(v)));
  }

  KORSurLimits limits;
  limits.SetExtremities(0.0, 0.0, 2.0, 3.0, plane->GetParamReference());
  KORSurParam found;
  // Within the tolerance of u max: put on it.
  EXPECT_EQ(plane->GetParam(Expected(plane, 2.0 + 1e-14, 1.0), found, limits), KORSurface::KOROneSolution);
  EXPECT_EQ(found.GetParamU(), 2.0);
  EXPECT_NEAR(found.GetParamV(), 1.0, 1e-14);
  // Farther out: no solution, and the parameter is left as it was.
  EXPECT_EQ(plane->GetParam(Expected(plane, 2.001, 1.0), found, limits), KORSurface::KORNoSolution);
  EXPECT_EQ(found.GetParamU(), 2.0);

  const KORRaised raised = KORRaisedBy([&] {
    KORSurLimits patch;
    plane->GetInternalMaxLimits(2, 1, patch);
  });
  EXPECT_EQ(raised.id, 0x20006u);
  EXPECT_EQ(raised.text, "Arc Number");
  EXPECT_EQ(KORRaisedBy([&] {
              KORMathDirBox box;
              plane->GetInternalDirBox(1, 0, box);
            }).id,
            0x20006u);
}

TEST_F(KORPlaneTOVTest, BoxesHoldTheBoundedPlaneAndTheConeIsItsNormal)
{
  KORPlane* plane = Tilted();
  KORSurLimits limits;
  limits.SetExtremities(-1.0, 0.5, 3.0, 2.0, plane->GetParamReference());
  plane->SetLimits(limits);
  KORMathBox whole;
  plane->GetBoundingBox(whole);
  KORMathBox overLimits;
  plane->GetBox(limits, overLimits);
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j)
    {
      const KORMathPoint point = Expected(plane, -1.0 + i, 0.5 + 0.375 * j);
      EXPECT_TRUE(whole.IsContaining(point)) << i << " " << j;
      EXPECT_TRUE(overLimits.IsContaining(point)) << i << " " << j;
    }
  // Tight: the corners span the box up to its margins.
  KORMathBox corners;
  for (double u : {-1.0, 3.0})
    for (double v : {0.5, 2.0})
      corners.AddInside(Expected(plane, u, v));
  for (const KORMathBox* box : {&whole, &overLimits})
  {
    EXPECT_NEAR((box->GetLow() - corners.GetLow()).Norm(), 0.0, 1e-10);
    EXPECT_NEAR((box->GetHigh() - corners.GetHigh()).Norm(), 0.0, 1e-10);
  }

  KORMathDirBox cone;
  plane->GetDirBox(cone);
  EXPECT_FALSE(cone.IsEmpty());
  EXPECT_EQ(cone.GetHalfAngle(), 0.0);
  KORExpectNearVector(cone.GetDirection(), kTiltedPlane.GetNormal(), 1e-15);
}

TEST_F(KORPlaneTOVTest, ASimilitudeMovesThePointsAndScalesTheParameterUnits)
{
  KORPlane* plane = Tilted();
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 2.0) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  std::vector<KORMathPoint> moved;
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1.0, -1.0}, {3.0, 2.5}})
    moved.push_back(similitude.Apply(Expected(plane, u, v)));

  KORTransfoManager manager(similitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(plane, nullptr);
  manager.Run();
  EXPECT_EQ(manager.ReadImage(plane), plane);
  EXPECT_DOUBLE_EQ(Impl(plane)->GetData().scaleU, 2.0);
  EXPECT_DOUBLE_EQ(Impl(plane)->GetData().scaleV, 2.0);
  std::size_t k = 0;
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1.0, -1.0}, {3.0, 2.5}})
    KORExpectNearPoint(Expected(plane, u, v), moved[k++], 1e-12);
  KORSurParam start;
  plane->GetStartLimit(start);
  EXPECT_DOUBLE_EQ(start.GetParamU(), -_working->GetInfinite() / 2.0);

  // Other affine maps cannot move a plane in place.
  const KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.5, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), KORMathVector());
  KORTransfoManager shearing(shear, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  const KORRaised raised = KORRaisedBy([&] { Impl(plane)->Move3D(shearing); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORPlaneTOV::Move3D");
}

TEST_F(KORPlaneTOVTest, AnAffineImageIsAPlaneWhoseParameterMapCarriesThePoints)
{
  KORPlane* plane = Tilted();
  const KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.5, 0.0, 0.2, 1.0, 0.0, 0.0, -0.3, 2.0),
                                    KORMathVector(1.0, -2.0, 0.5));
  KORTransfoManager manager(shear, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(plane, nullptr);
  manager.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  manager.ComputeUV(plane, image, map);
  auto* imagePlane = dynamic_cast<KORPlane*>(image);
  ASSERT_NE(imagePlane, nullptr);
  ASSERT_NE(imagePlane, plane);
  ASSERT_NE(map, nullptr);
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1.0, -1.0}, {3.0, 2.5}})
  {
    const KORMathPoint2D mapped = map->Apply(KORMathPoint2D(u, v));
    KORSurParam param;
    imagePlane->CreateParam(mapped.GetX(), mapped.GetY(), param);
    KORMathPoint point;
    imagePlane->EvalPoint(param, point);
    KORExpectNearPoint(point, shear.Apply(Expected(plane, u, v)), 1e-12);
  }
}

TEST_F(KORPlaneTOVTest, InvarianceAndConfusionGiveTheMapBetweenParameters)
{
  KORPlane* plane = Tilted();
  const KORMathVector d1 = kTiltedPlane.GetFirstDirection();
  const KORMathVector normal = kTiltedPlane.GetNormal();
  // A rotation about the normal through a point of the plane, then a slide along it.
  const KORMathTransformation inPlane =
    KORMathTransformation(3.0 * d1) *
    KORMathTransformation(0.4, KORMathLine(Expected(plane, 1.0, 1.0), normal));
  KORMathTransformation2D map;
  ASSERT_EQ(plane->IsInvariant(inPlane, &map), 1);
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {2.0, -1.0}})
  {
    const KORMathPoint2D mapped = map.Apply(KORMathPoint2D(u, v));
    KORExpectNearPoint(Expected(plane, mapped.GetX(), mapped.GetY()), inPlane.Apply(Expected(plane, u, v)), 1e-12);
  }
  EXPECT_EQ(plane->IsInvariant(KORMathTransformation(0.5 * normal), nullptr), 0);
  EXPECT_EQ(plane->IsInvariant(KORMathTransformation(0.3, KORMathLine(kTiltedPlane.GetOrigin(), d1)), nullptr), 0);

  // Another plane on the image of this one, with a frame of its own.
  const KORMathPoint shifted = inPlane.Apply(kTiltedPlane.GetOrigin()) + 5.0 * KORMathVector(d1);
  KORPlane* other = Factory()->CreatePlane(KORMathPlane(shifted, normal ^ d1, d1));
  ASSERT_EQ(plane->IsConfused(inPlane, other, &map), 1);
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {2.0, -1.0}})
  {
    const KORMathPoint2D mapped = map.Apply(KORMathPoint2D(u, v));
    KORSurParam param;
    other->CreateParam(mapped.GetX(), mapped.GetY(), param);
    KORMathPoint point;
    other->EvalPoint(param, point);
    KORExpectNearPoint(point, inPlane.Apply(Expected(plane, u, v)), 1e-12);
  }
  KORPlane* parallel = Factory()->CreatePlane(KORMathPlane(shifted + 1e-3 * normal, d1, normal ^ d1));
  EXPECT_EQ(plane->IsConfused(inPlane, parallel, nullptr), 0);
}

TEST_F(KORPlaneTOVTest, AnOffsetIsTheParallelPlaneOverTheGivenLimits)
{
  KORPlane* plane = Tilted();
  KORSurLimits limits;
  limits.SetExtremities(-2.0, -1.0, 5.0, 4.0, plane->GetParamReference());
  KORMathTransformation2D unused;
  KORMathTransformation2D* map = &unused;
  KORSurface* offset = plane->CreateOffset(Factory(), 1.5, limits, map);
  EXPECT_EQ(map, nullptr);
  auto* offsetPlane = dynamic_cast<KORPlane*>(offset);
  ASSERT_NE(offsetPlane, nullptr);
  KORMathPoint origin;
  KORMathVector normal;
  offsetPlane->GetNormal(origin, normal);
  KORExpectNearPoint(origin, kTiltedPlane.GetOrigin() + 1.5 * KORMathVector(kTiltedPlane.GetNormal()), 1e-14);
  KORSurLimits read;
  offset->GetLimits(read);
  double bounds[4] = {0.0, 0.0, 0.0, 0.0};
  read.GetExtremities(bounds[0], bounds[1], bounds[2], bounds[3]);
  EXPECT_EQ(bounds[0], -2.0);
  EXPECT_EQ(bounds[1], -1.0);
  EXPECT_EQ(bounds[2], 5.0);
  EXPECT_EQ(bounds[3], 4.0);
}

TEST_F(KORPlaneTOVTest, ARecordReadsBackAsTheSamePlane)
{
  KORPlane* plane = Factory()->CreatePlane(kTiltedPlane);
  KORSurLimits limits;
  limits.SetExtremities(-1.0, -2.0, 3.0, 4.5, plane->GetParamReference());
  plane->SetLimits(limits);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  ASSERT_EQ(layout.records.size(), 1u);
  EXPECT_EQ(KORTOVReadU32(bytes, layout.records[0] + 12), kPlaneRecordLength);

  KORRootContainerTOV* copy = Root();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = dynamic_cast<KORPlane*>(
    copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(plane->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(plane));
  for (const auto& [u, v] : {std::pair{-1.0, -2.0}, {0.5, 1.0}, {3.0, 4.5}})
  {
    KORSurParam param;
    plane->CreateParam(u, v, param);
    KORSurParam readParam;
    read->CreateParam(u, v, readParam);
    KORMathPoint expected;
    KORMathPoint actual;
    plane->EvalPoint(param, expected);
    read->EvalPoint(readParam, actual);
    EXPECT_EQ(actual, expected);
  }
}

TEST_F(KORPlaneTOVTest, DegenerateOrNonFiniteRecordsAreRefused)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<std::size_t, double>> fields;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
    {"scale 0", {{76, 0.0}}},
    {"u max not a number", {{100, nan}}},
    {"null direction", {{28, 0.0}, {36, 0.0}, {44, 0.0}}},
    {"parallel directions", {{52, 1.0}, {60, 1.0}, {68, 0.0}}},
  };
  for (const Case& c : cases)
  {
    KORRootContainerTOV* source = Root();
    source->GetFactory()->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 1, 0),
                                                   KORMathVector(0, 0, 1)));
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const KORTOVStreamLayout layout(bytes);
    ASSERT_EQ(layout.records.size(), 1u);
    const std::size_t record = layout.records[0] + 21;
    for (const auto& [offset, value] : c.fields)
      std::memcpy(&bytes[record + offset], &value, 8);
    KORRootContainerTOV* copy = Root();
    const KORRaised raised = KORRaisedBy([&] { KORTOVReadError(copy, bytes); });
    EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << c.name;
  }
}

TEST_F(KORPlaneTOVTest, TheDumpListsTheFrameScalesAndLimits)
{
  KORPlane* plane = Factory()->CreatePlane(KORMathPlane(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0),
                                                        KORMathVector(0, 1, 0)));
  const std::string dump = KORSurfaceDumpOf(plane);
  const char* lines[] = {" Dump Plane  values :\n", " ____________________\n", " Origin is ",
                         " First Direction is ", " with scale ", " Second Direction is ", " From ", " to "};
  std::size_t at = 0;
  for (const char* line : lines)
  {
    const std::size_t found = dump.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << dump;
    at = found;
  }
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 7);
}

TEST_F(KORPlaneTOVTest, ACreationIsWrittenToAnActiveLogBookAsOneCall)
{
  const std::string file = KORUniqueTempFile("KORPlaneTOVTestLogBook.txt");
  ASSERT_EQ(KORTOVLogBook::Activate(file.c_str()), 1);
  KORPlane* plane = Tilted();
  KORTOVLogBook::StopLog();
  KORTOVLogBook::Reset();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  std::remove(file.c_str());
  ASSERT_NE(plane, nullptr);

  const std::size_t header = log.find("// Plane Creation \n");
  ASSERT_NE(header, std::string::npos) << log;
  const std::size_t callStart = log.find("  KORPlane *", header);
  ASSERT_NE(callStart, std::string::npos) << log;
  const std::string call = log.substr(callStart, log.find('\n', callStart) - callStart);
  const std::regex shape(R"(  KORPlane \*\S+ = LogCreatePlane\(\S+,"[^"]*",([^,]+,){8}[^,]+\);)");
  EXPECT_TRUE(std::regex_match(call, shape)) << call;
  // The nine numbers are the origin and the two directions.
  std::stringstream numbers(call.substr(call.rfind("\",") + 2));
  const KORMathVector d1 = kTiltedPlane.GetFirstDirection();
  const KORMathVector d2 = kTiltedPlane.GetSecondDirection();
  const double expected[9] = {1.0, 2.0, 3.0, d1.GetX(), d1.GetY(), d1.GetZ(), d2.GetX(), d2.GetY(), d2.GetZ()};
  for (double value : expected)
  {
    double read = 0.0;
    char separator = 0;
    numbers >> read >> separator;
    EXPECT_NEAR(read, value, 1e-5);
  }
}

TEST_F(KORPlaneTOVTest, DeprecatedFormsWarnOnceEachThenAnswer)
{
  // The warnings are once per process: the test runs in a fresh one.
  KOR_TEST_IN_CHILD_PROCESS();
  KORPlane* plane = Tilted();
  KORSurParam param;
  plane->CreateParam(1.0, 2.0, param);
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(plane->GetAxis().GetOrigin(), kTiltedPlane.GetOrigin());
    EXPECT_EQ(plane->EvalPoint(param), Expected(plane, 1.0, 2.0));
    EXPECT_EQ(plane->GetStartLimit().GetParamU(), -_working->GetInfinite());
  }
  const std::string expected =
    " \033[31mWarning.  ne plus utiliser KORMathPlane KORPlaneTOV::GetAxis(). Remplacer par void "
    "KORPlaneTOV::GetAxis(KORMathPlane &oMathPlane) const. Merci.  \033[0m\n"
    " \033[31mWarning. Ne plus utiliser KORMathPoint KORPlaneTOV::EvalPoint(...). Remplacer par void "
    "KORPlaneTOV::EvalPoint(...).  \033[0m\n"
    " \033[31mWarning. Ne plus utiliser KORPlaneTOV::GetStartLimit(...). Remplacer par void "
    "KORPlaneTOV::GetStartLimit(...).  \033[0m\n";
  EXPECT_EQ(captured.Out(), expected);
}
