#include "Support/KORQuadricTestSupport.h"

#include "KORCylinder.h"
#include "KORCylinderTOV.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathDirBox.h"
#include "KORMathFunctionRN.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
// A tilted right-handed frame at (1, 2, 3).
const KORMathAxis kCylinderFrame(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 1.0, 0.0),
                                 KORMathVector(-1.0, 1.0, 1.0), KORMathVector(1.0, -1.0, 2.0));

class KORCylinderTOVTest : public KORQuadricTest
{
protected:
  // Radius 2, angles [0, 3 pi / 2], axial [-1, 4].
  KORCylinder* Create(KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())->CreateCylinder(kCylinderFrame, 2.0, -1.0, 4.0, 0.0, 1.5 * KORPI);
  }
  static KORCylinderTOV* Impl(const KORCylinder* iCylinder) { return KORImplOf<KORCylinderTOV>(iCylinder); }

  // Parameters inside the limits: u in [0, 3 pi] (arc lengths for radius 2), v in [-1, 4].
  const std::vector<std::pair<double, double>> _inside = {{0.3, -0.5}, {2.0, 0.0}, {5.0, 3.5}, {9.0, 1.0}};
};

// Distance of a point from the axis line (O, K), and its height along K.
void KORCylinderCoordinates(const KORMathPoint& iPoint, const KORMathPoint& iOrigin, const KORMathVector& iAxis,
                            double& oDistance, double& oHeight)
{
  const KORMathVector d = iPoint - iOrigin;
  oHeight = d * iAxis;
  oDistance = (d - oHeight * iAxis).Norm();
}

// Record of a cylinder after its 21-byte header: links count, then 16 doubles.
constexpr std::size_t kCylinderRecordLength = 132;
} // namespace

TEST_F(KORCylinderTOVTest, PointsLieAtTheRadiusAndTheParametersAreLengths)
{
  const long before = ObjectCount();
  KORCylinder* cylinder = Create();
  ASSERT_NE(cylinder, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  EXPECT_EQ(Impl(cylinder)->GetType(), 201);
  EXPECT_TRUE(cylinder->IsATypeOf(0x06051005u));
  EXPECT_TRUE(cylinder->IsATypeOf(0x06000002u));
  // u is the arc length: the end angle 3 pi / 2 on radius 2 is u = 3 pi.
  KORSurParam start;
  KORSurParam end;
  cylinder->GetStartLimit(start);
  cylinder->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 3.0 * KORPI);
  EXPECT_DOUBLE_EQ(start.GetParamV(), -1.0);
  EXPECT_DOUBLE_EQ(end.GetParamV(), 4.0);
  EXPECT_DOUBLE_EQ(cylinder->GetEndAngle(), 1.5 * KORPI);
  EXPECT_EQ(cylinder->IsClosedU(), 1);
  EXPECT_EQ(cylinder->IsClosedV(), 0);
  EXPECT_EQ(cylinder->IsLinear(), KORIsoParameterU);
  EXPECT_EQ(cylinder->IsCircular(), KORIsoParameterV);

  const KORMathDirection axis = KORMathDirection(kCylinderFrame.GetFirstDirection() ^ kCylinderFrame.GetSecondDirection());
  for (const auto& [u, v] : _inside)
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(cylinder, u, v);
    double distance = 0.0;
    double height = 0.0;
    KORCylinderCoordinates(s.point, kCylinderFrame.GetOrigin(), axis, distance, height);
    EXPECT_NEAR(distance, 2.0, 1e-13);
    EXPECT_NEAR(height, v, 1e-13);
    // The angle of the point from the first direction is u / R.
    const KORMathVector radial = s.point - kCylinderFrame.GetOrigin() - height * KORMathVector(axis);
    EXPECT_NEAR(radial * kCylinderFrame.GetFirstDirection(), 2.0 * std::cos(u / 2.0), 1e-13);
    EXPECT_NEAR(radial * kCylinderFrame.GetSecondDirection(), 2.0 * std::sin(u / 2.0), 1e-13);
    // The normal is radial and outward.
    KORExpectNearVector(s.normal, radial / 2.0, 1e-13);
    KORQuadricExpectDerivatives(cylinder, u, v, 1e-4, 1e-4, 1e-6);
  }
}

TEST_F(KORCylinderTOVTest, EquationsInversionAndBoxesAgreeWithTheEvaluators)
{
  KORCylinder* cylinder = Create();
  KORQuadricExpectEquations(cylinder, _inside, 1e-12);
  KORQuadricExpectInversion(cylinder, _inside, 1e-12);
  KORQuadricExpectBoxes(cylinder, _inside);
  // The box is tight: it holds the corners and not much more than the samples' span.
  KORMathBox box;
  cylinder->GetBoundingBox(box);
  EXPECT_LT(box.GetDiagonalLength(), 2.0 * std::sqrt(16.0 + 25.0));
  // The implicit equation is negative on the axis and positive outside.
  cylinder->Lock();
  double origin[3];
  kCylinderFrame.GetOrigin().GetCoord(origin);
  EXPECT_LT(cylinder->GetImplicitEquation()->Eval(origin), 0.0);
  const double far[3] = {origin[0] + 10.0, origin[1], origin[2]};
  EXPECT_GT(cylinder->GetImplicitEquation()->Eval(far), 0.0);
  cylinder->Unlock();
}

TEST_F(KORCylinderTOVTest, InversionSnapsOntoTheLimitsAndReportsTheSeam)
{
  KORCylinder* cylinder = Create();
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  KORSurParam found;
  // Just beyond the high v limit: put on it; farther: nothing, and the parameter is left alone.
  EXPECT_EQ(cylinder->GetParam(KORQuadricPointAt(cylinder, 1.0, 4.0 + 1e-14), found, limits),
            KORSurface::KOROneSolution);
  EXPECT_EQ(found.GetParamV(), 4.0);
  EXPECT_EQ(cylinder->GetParam(KORQuadricPointAt(cylinder, 1.0, 4.01), found, limits), KORSurface::KORNoSolution);
  EXPECT_EQ(found.GetParamV(), 4.0);
  // Outside the angular range (angle 7 pi / 4).
  EXPECT_EQ(cylinder->GetParam(KORQuadricPointAt(cylinder, 3.5 * KORPI, 1.0), found, limits),
            KORSurface::KORNoSolution);

  // Trimmed to one full turn, a point on the seam answers both ends.
  cylinder->SetAngle(0.0, 2.0 * KORPI);
  cylinder->GetLimits(limits);
  EXPECT_EQ(cylinder->GetParam(KORQuadricPointAt(cylinder, 0.0, 2.0), found, limits), KORSurface::KORSolutionOnSeam);
  EXPECT_TRUE(found.GetParamU() == 0.0 || found.GetParamU() == 4.0 * KORPI);
}

TEST_F(KORCylinderTOVTest, MaximumLimitsAreOneTurnAboutTheRangeAndTheInfiniteAxis)
{
  KORCylinder* cylinder = Factory()->CreateCylinder(KORMathAxis(), 1.0, 0.0, 1.0, 0.0, KORPI);
  KORSurLimits max;
  cylinder->GetMaxLimits(max);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  max.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_NEAR(uMin, -KORPIBY2, 1e-15);
  EXPECT_NEAR(uMax, 1.5 * KORPI, 1e-15);
  EXPECT_EQ(vMax, _working->GetInfinite());
  EXPECT_EQ(vMin, -_working->GetInfinite());

  // Axial limits beyond the infinite are clamped.
  cylinder->SetLength(-1e30, 1e30);
  KORSurParam start;
  KORSurParam end;
  cylinder->GetStartLimit(start);
  cylinder->GetEndLimit(end);
  EXPECT_EQ(start.GetParamV(), -_working->GetInfinite());
  EXPECT_EQ(end.GetParamV(), _working->GetInfinite());

  // A degenerate angular range boxes the axial segment at that angle.
  KORSurLimits thin;
  thin.SetExtremities(0.5, 0.0, 0.5, 2.0, cylinder->GetParamReference());
  KORMathBox box;
  cylinder->GetBox(thin, box);
  EXPECT_TRUE(box.IsContaining(KORMathPoint(std::cos(0.5), std::sin(0.5), 1.0)));
  EXPECT_LT(box.GetDiagonalLength(), 2.0 + 1e-10);
}

TEST_F(KORCylinderTOVTest, ASimilitudeMovesThePointsAndKeepsTheParameters)
{
  KORCylinder* cylinder = Create();
  const std::vector<KORMathPoint> before = KORQuadricPoints(cylinder, _inside);
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 2.0) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager manager(similitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(cylinder, nullptr);
  manager.Run();
  EXPECT_DOUBLE_EQ(cylinder->GetRadius(), 4.0);
  EXPECT_DOUBLE_EQ(Impl(cylinder)->GetData().unitU, 2.0);
  EXPECT_DOUBLE_EQ(Impl(cylinder)->GetData().unitV, 2.0);
  KORQuadricExpectMoved(cylinder, similitude, nullptr, _inside, before, 1e-12);
  KORSurParam end;
  cylinder->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 3.0 * KORPI);
}

TEST_F(KORCylinderTOVTest, AMirrorReflectsTheAxialParameter)
{
  KORCylinder* cylinder = Create();
  const std::vector<KORMathPoint> before = KORQuadricPoints(cylinder, _inside);
  // The reflection through the plane x = 0.
  const KORMathTransformation mirror(-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager manager(mirror, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(cylinder, nullptr);
  manager.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  manager.ComputeUV(cylinder, image, map);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Apply(KORMathPoint2D(1.5, 2.5)), KORMathPoint2D(1.5, -2.5));
  EXPECT_DOUBLE_EQ(cylinder->GetStartLength(), -4.0);
  EXPECT_DOUBLE_EQ(cylinder->GetEndLength(), 1.0);
  KORQuadricExpectMoved(cylinder, mirror, map, _inside, before, 1e-12);
}

TEST_F(KORCylinderTOVTest, AMovedCopyCarriesTheParameterMapAndTheSourceStays)
{
  KORCylinder* cylinder = Create();
  const std::vector<KORMathPoint> before = KORQuadricPoints(cylinder, _inside);
  const KORMathTransformation mirror(-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager manager(mirror, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(cylinder, nullptr);
  manager.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  manager.ComputeUV(cylinder, image, map);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image, static_cast<KORSurface*>(cylinder));
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(image->IsATypeOf(0x06051005u));
  KORQuadricExpectMoved(image, mirror, map, _inside, before, 1e-12);
  // The source is unchanged.
  KORQuadricExpectMoved(cylinder, KORMathTransformation(), nullptr, _inside, before, 1e-15);

  // Moving in place by a map that is no similitude is refused.
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager stretching(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  const KORRaised raised = KORRaisedBy([&] { Impl(cylinder)->Move3D(stretching); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORCylinderTOV::Move3D");
}

TEST_F(KORCylinderTOVTest, InvarianceAndConfusionGiveTheMapBetweenParameters)
{
  KORCylinder* cylinder = Create();
  const KORMathVector axis = kCylinderFrame.GetFirstDirection() ^ kCylinderFrame.GetSecondDirection();
  // A rotation about the axis, then a slide along it.
  const KORMathTransformation along = KORMathTransformation(1.5 * axis) *
                                      KORMathTransformation(0.8, KORMathLine(kCylinderFrame.GetOrigin(), axis));
  KORMathTransformation2D map;
  ASSERT_EQ(cylinder->IsInvariant(along, &map), 1);
  const std::vector<KORMathPoint> points = KORQuadricPoints(cylinder, _inside);
  KORQuadricExpectMoved(cylinder, along, &map, _inside, points, 1e-12);
  EXPECT_EQ(cylinder->IsInvariant(KORMathTransformation(KORMathVector(0.1, 0.0, 0.0)), nullptr), 0);

  // Another cylinder on the image, with a frame and units of its own.
  const KORMathTransformation placed =
    KORMathTransformation(KORMathVector(3.0, -1.0, 2.0)) *
    KORMathTransformation(1.1, KORMathLine(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 1.0)));
  const KORMathAxis otherFrame = placed * KORMathAxis(kCylinderFrame.GetOrigin() + 2.0 * axis,
                                                      kCylinderFrame.GetSecondDirection(),
                                                      -KORMathVector(kCylinderFrame.GetFirstDirection()), axis);
  KORCylinder* other = Factory()->CreateCylinder(otherFrame, 2.0, -10.0, 10.0, 0.0, 2.0 * KORPI);
  ASSERT_EQ(cylinder->IsConfused(placed, other, &map), 1);
  KORQuadricExpectMoved(other, placed, &map, _inside, points, 1e-12);
  KORCylinder* wider = Factory()->CreateCylinder(otherFrame, 2.1, -10.0, 10.0, 0.0, 2.0 * KORPI);
  EXPECT_EQ(cylinder->IsConfused(placed, wider, nullptr), 0);
}

TEST_F(KORCylinderTOVTest, AnOffsetIsCoaxialWithTheSameParameters)
{
  KORCylinder* cylinder = Create();
  KORSurLimits limits;
  limits.SetExtremities(0.0, 0.0, 2.0, 3.0, cylinder->GetParamReference());
  KORMathTransformation2D* map = nullptr;
  KORSurface* offset = cylinder->CreateOffset(Factory(), 0.5, limits, map);
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(map, nullptr);
  for (const auto& [u, v] : {std::pair{0.5, 0.5}, {1.5, 2.5}})
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(cylinder, u, v);
    KORExpectNearPoint(KORQuadricPointAt(offset, u, v), s.point + 0.5 * KORMathVector(s.normal), 1e-12);
  }
  KORSurParam start;
  offset->GetStartLimit(start);
  EXPECT_DOUBLE_EQ(start.GetParamV(), 0.0);

  // Limits beyond the maximum ones, and an offset through the axis, are refused; no copy stays.
  const long count = ObjectCount();
  KORSurLimits outside;
  outside.SetExtremities(-20.0, 0.0, 2.0, 3.0, cylinder->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { cylinder->CreateOffset(Factory(), 0.5, outside, map); }).key, "GeoObIntBadGeometry");
  const KORRaised raised = KORRaisedBy([&] { cylinder->CreateOffset(Factory(), -2.0, limits, map); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "Curve Length");
  EXPECT_EQ(ObjectCount(), count);
}

TEST_F(KORCylinderTOVTest, RefusedChangesLeaveTheCylinderAsItWas)
{
  KORCylinder* cylinder = Create();
  const std::vector<KORMathPoint> before = KORQuadricPoints(cylinder, _inside);
  EXPECT_EQ(KORRaisedBy([&] { cylinder->SetRadius(0.0); }).text, "Curve Length");
  KORSurLimits flat;
  flat.SetExtremities(0.0, 1.0, 2.0, 1.0, cylinder->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { cylinder->SetLimits(flat); }).text, "Curve Length");
  KORQuadricExpectMoved(cylinder, KORMathTransformation(), nullptr, _inside, before, 1e-15);

  // A radius change keeps the angle of every u.
  cylinder->SetRadius(5.0);
  const KORSurfaceSample s = KORSurfaceEvalAt(cylinder, 2.0, 0.0);
  EXPECT_NEAR((s.point - kCylinderFrame.GetOrigin()) * kCylinderFrame.GetFirstDirection(), 5.0 * std::cos(1.0),
              1e-13);

  EXPECT_EQ(KORRaisedBy([&] {
              KORSurLimits patch;
              cylinder->GetInternalMaxLimits(1, 2, patch);
            }).id,
            0x20006u);
  KORMathGridOfPoints row(1, 4);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  const KORRaised raised = KORRaisedBy([&] { cylinder->Eval(limits, 1, &row, nullptr, nullptr); });
  EXPECT_EQ(raised.id, 0x20005u);
  EXPECT_EQ(raised.text, "Point table sizes");
}

TEST_F(KORCylinderTOVTest, TheGridAndTheIsoCurvesFollowTheParameterisation)
{
  KORCylinder* cylinder = Create();
  KORQuadricExpectGrid(cylinder, 3, 4);
  KORSurParam param;
  cylinder->CreateParam(2.0, 1.5, param);
  std::unique_ptr<KORMathCurve> circle(cylinder->GetMathCurve(KORIsoParameterV, param));
  std::unique_ptr<KORMathCurve> line(cylinder->GetMathCurve(KORIsoParameterU, param));
  ASSERT_TRUE(circle && line);
  // Their parameters are u and v.
  for (const double t : {-1.0, 0.5, 3.0})
  {
    KORExpectNearPoint(circle->EvalPoint(t), KORQuadricPointAt(cylinder, t, 1.5), 1e-12);
    KORExpectNearPoint(line->EvalPoint(t), KORQuadricPointAt(cylinder, 2.0, t), 1e-12);
  }
  KORQuadricExpectExtracted(cylinder, Factory(), KORIsoParameterV, 2.0, 1.5, KORQuadricPointAt(cylinder, 0.0, 1.5),
                            KORQuadricPointAt(cylinder, 3.0 * KORPI, 1.5));
  KORQuadricExpectExtracted(cylinder, Factory(), KORIsoParameterU, 2.0, 1.5, KORQuadricPointAt(cylinder, 2.0, -1.0),
                            KORQuadricPointAt(cylinder, 2.0, 4.0));
}

TEST_F(KORCylinderTOVTest, ARecordReadsBackAsTheSameCylinder)
{
  KORCylinder* cylinder = Create();
  cylinder->SetRadius(3.0);
  KORSurface* read = ReadBack(cylinder);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(cylinder));
  for (const auto& [u, v] : _inside)
    EXPECT_EQ(KORQuadricPointAt(read, u, v), KORQuadricPointAt(cylinder, u, v));

  const auto create = [](KORGeoFactory* iFactory) {
    iFactory->CreateCylinder(kCylinderFrame, 2.0, -1.0, 4.0, 0.0, 1.0);
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CorruptedRecordKey(create, kCylinderRecordLength, {{76, nan}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kCylinderRecordLength, {{116, 0.0}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kCylinderRecordLength, {{28, 0.0}, {36, 0.0}, {44, 0.0}}),
            "GeoObIntInvalidParameterValue");
}

TEST_F(KORCylinderTOVTest, TheDumpListsTheFrameUnitsAndLimits)
{
  KORCylinder* cylinder = Factory()->CreateCylinder(KORMathAxis(), 2.0, -1.0, 4.0, 0.0, 1.0);
  const std::string dump = KORSurfaceDumpOf(cylinder);
  for (const char* line : {" Dump Cylinder values :\n", " ______________________\n", " Center is ", " U Direction is",
                           " V Direction is", " Parametrization Unit U is 1", " Parametrization Unit V is 1",
                           " Radius is 2", " BaseStart is 0  BaseEnd is 2\n", " AxisStart is -1  AxisEnd is 4\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}
