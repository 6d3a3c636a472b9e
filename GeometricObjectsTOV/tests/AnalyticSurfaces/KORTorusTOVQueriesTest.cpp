#include "Support/KORTorusTestSupport.h"

#include "KORCloneManager.h"
#include "KORMathBox.h"
#include "KORMathDirBox.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTOVOutput.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

// The torus: point inversion, exact boxes, invariance, confusion, offsets, moves, copies and the
// record.

namespace
{
std::string TorusDumpOf(const KORSurface* iSurface)
{
  KORTOVOutput out;
  out.CollectString();
  KORTOVObject::GetImpl(iSurface)->Dump(out);
  return out.GetString();
}

} // namespace

TEST_F(KORTorusTest, InvertedPointsGiveTheirParametersBack)
{
  KORTorus* torus = TiltedTorus();
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  Corners(torus, uMin, vMin, uMax, vMax);
  for (double a : {0.1, 0.5, 0.9})
    for (double b : {0.2, 0.6, 0.95})
    {
      const double u = uMin + a * (uMax - uMin);
      const double v = vMin + b * (vMax - vMin);
      const KORMathPoint point = PointAt(torus, u, v);
      KORSurParam found;
      EXPECT_EQ(torus->GetParam(point, found), KORSurface::KOROneSolution);
      KORExpectNearPoint(PointAt(torus, found.GetParamU(), found.GetParamV()), point, 1e-13);
      KORSurLimits limits;
      torus->GetLimits(limits);
      EXPECT_EQ(torus->GetParam(point, found, limits), KORSurface::KOROneSolution);
      EXPECT_NEAR(found.GetParamU(), u, 1e-12);
      EXPECT_NEAR(found.GetParamV(), v, 1e-12);
    }
  // A point off the surface, and a point of the surface outside the limits.
  KORSurParam found;
  KORMathDirection normal;
  torus->EvalNormal(Param(torus, 1.0, 0.5), normal);
  const KORMathPoint off = PointAt(torus, 1.0, 0.5) + 0.5 * KORMathVector(normal);
  EXPECT_EQ(torus->GetParam(off, found), KORSurface::KORNoSolution);
  KORSurLimits small;
  small.SetExtremities(uMin, vMin, uMin + 1.0, vMin + 1.0, torus->GetParamReference());
  EXPECT_EQ(torus->GetParam(PointAt(torus, uMin + 2.0, vMin + 0.5), found, small), KORSurface::KORNoSolution);
  // Within the tolerance of an edge, the point is accepted.
  EXPECT_EQ(torus->GetParam(PointAt(torus, uMin + 1.0 + 1e-14, vMin + 0.5), found, small),
            KORSurface::KOROneSolution);
}

TEST_F(KORTorusTest, SingularAndSeamPointsAreReported)
{
  const KORMathAxis axis = KORTorusWorldAxis();
  KORTorus* torus = NewTorus(axis, 2.0, 0.5, 2.5, 1.0, 0.0, KOR2PI);
  KORSurParam found;
  // The centre: every major angle; u is put in the middle of the current range.
  EXPECT_EQ(torus->GetParam(KORMathPoint(0, 0, 0), found), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamU(), 2.0 * 1.5, 1e-14);
  // The circle of centres: every minor angle; v in the middle of the current range.
  EXPECT_EQ(torus->GetParam(KORMathPoint(0, 2, 0), found), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamU(), 2.0 * KORPIBY2, 1e-14);
  EXPECT_NEAR(found.GetParamV(), KORPI, 1e-14);
  // The seam of the minor turn, and the end of the maximal major range.
  EXPECT_EQ(torus->GetParam(KORMathPoint(0, 3, 0), found), KORSurface::KORSolutionOnSeam);
  KORTorus* full = NewTorus(axis, 2.0, 0.0, KOR2PI, 1.0, -1.0, 1.0);
  const KORMathPoint onSeam(2.0 + std::cos(0.5), 0.0, std::sin(0.5));
  EXPECT_EQ(full->GetParam(onSeam, found), KORSurface::KORSolutionOnSeam);
  // Within limits that reach both ends of the turn the seam stays two solutions; with one end, one.
  KORSurLimits limits;
  full->GetLimits(limits);
  EXPECT_EQ(full->GetParam(onSeam, found, limits), KORSurface::KORSolutionOnSeam);
  KORSurLimits half;
  half.SetExtremities(0.0, -1.0, KORPI, 1.0, full->GetParamReference());
  EXPECT_EQ(full->GetParam(onSeam, found, half), KORSurface::KOROneSolution);
  EXPECT_EQ(found.GetParamU(), 0.0);

  // The apex of a spindle torus lies on the surface: one solution on a single major angle.
  KORTorus* spindle = NewTorus(axis, 1.0, 0.0, 1.0, 2.0, -2.0, 2.0);
  const KORMathPoint apex(0.0, 0.0, std::sqrt(3.0));
  EXPECT_EQ(spindle->GetParam(apex, found), KORSurface::KORInfiniteSolutions);
  KORExpectNearPoint(PointAt(spindle, found.GetParamU(), found.GetParamV()), apex, 1e-12);
  // Limits that reach the apex leave u free.
  limits.SetExtremities(0.0, -4.5, 1.0, 4.5, spindle->GetParamReference());
  EXPECT_EQ(spindle->GetParam(apex, found, limits), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamU(), 0.5, 1e-14);
}

TEST_F(KORTorusTest, BoxesAreExact)
{
  const KORMathAxis axis = KORTorusWorldAxis();
  struct Case
  {
    const char* name;
    double majorStart;
    double majorEnd;
    double low[3];
    double high[3];
  };
  const Case cases[] = {{"full torus", 0.0, KOR2PI, {-3, -3, -1}, {3, 3, 1}},
                        // The direction -y projects to nothing on the end meridians.
                        {"half torus", 0.0, KORPI, {-3, 0, -1}, {3, 3, 1}}};
  for (const Case& c : cases)
  {
    KORTorus* torus = NewTorus(axis, 2.0, c.majorStart, c.majorEnd, 1.0, 0.0, KOR2PI);
    KORMathBox box;
    torus->GetBoundingBox(box);
    double low[3], high[3];
    box.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
    for (int k = 0; k < 3; ++k)
    {
      const double margin = 10.0 * KOREpsg * (std::max(std::fabs(c.low[k]), std::fabs(c.high[k])) + 1.0);
      EXPECT_NEAR(low[k], c.low[k] - margin, 1e-15) << c.name << k;
      EXPECT_NEAR(high[k], c.high[k] + margin, 1e-15) << c.name << k;
    }
  }

  // A trimmed torus on a tilted frame: the box holds every point and touches the extremes.
  KORTorus* torus = TiltedTorus();
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  Corners(torus, uMin, vMin, uMax, vMax);
  KORMathBox box;
  torus->GetBoundingBox(box);
  KORMathBox sampled;
  sampled.SetToEmpty();
  const int n = 200;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
    {
      const KORMathPoint point = PointAt(torus, uMin + i * (uMax - uMin) / n, vMin + j * (vMax - vMin) / n);
      EXPECT_TRUE(box.IsContaining(point)) << i << " " << j;
      sampled.AddInside(point);
    }
  KORExpectNearPoint(sampled.GetLow(), box.GetLow(), 1e-3);
  KORExpectNearPoint(sampled.GetHigh(), box.GetHigh(), 1e-3);
  // The cone of the normals holds every normal.
  KORMathDirBox normals;
  torus->GetInternalDirBox(1, 1, normals);
  for (double u : {uMin, uMax})
    for (double v : {vMin, 0.5 * (vMin + vMax)})
    {
      KORMathDirection n;
      torus->EvalNormal(Param(torus, u, v), n);
      EXPECT_TRUE(normals.IsContaining(n, 1e-12));
    }
  // Other limits give their own box.
  KORSurLimits part;
  part.SetExtremities(uMin, vMin, 0.5 * (uMin + uMax), vMax, torus->GetParamReference());
  KORMathBox partBox;
  torus->GetBox(part, partBox);
  EXPECT_TRUE(box.IsContaining(partBox));
  EXPECT_FALSE(partBox.IsContaining(PointAt(torus, uMax, 0.5 * (vMin + vMax))));
  // Trimmed to them, the torus's own box follows.
  torus->SetLimits(part);
  KORMathBox trimmed;
  torus->GetBoundingBox(trimmed);
  KORExpectNearPoint(trimmed.GetLow(), partBox.GetLow(), 1e-15);
  KORExpectNearPoint(trimmed.GetHigh(), partBox.GetHigh(), 1e-15);

  // Moving the torus moves its box.
  torus->SetOrigin(KORMathPoint(10.0, 0.0, 0.0));
  KORMathBox moved;
  torus->GetBoundingBox(moved);
  EXPECT_TRUE(moved.IsContaining(PointAt(torus, uMin, vMin)));
  EXPECT_FALSE(moved.IsContaining(KORTorusTiltedAxis().GetOrigin()));
}

TEST_F(KORTorusTest, InvarianceMapsEachPointToTheImageParameter)
{
  const KORMathAxis axis = KORTorusTiltedAxis();
  KORTorus* torus = TiltedTorus();
  const KORMathLine axisLine(axis.GetOrigin(), axis.GetThirdDirection());
  const KORMathPoint& O = axis.GetOrigin();
  const KORMathTransformation toLocal(axis, KORMathAxis(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0),
                                                        KORMathVector(0, 1, 0), KORMathVector(0, 0, 1)));
  const KORMathTransformation fromLocal(KORMathAxis(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0),
                                                    KORMathVector(0, 1, 0), KORMathVector(0, 0, 1)),
                                        axis);
  const KORMathTransformation flip(1, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0);
  // A turn about the axis, and the mirror through the plane of the circle of centres.
  const KORMathTransformation transformations[] = {KORMathTransformation(0.5, axisLine),
                                                   fromLocal * flip * toLocal};
  for (const KORMathTransformation& T : transformations)
  {
    KORMathTransformation2D map;
    ASSERT_TRUE(torus->IsInvariant(T, &map));
    for (double u : {1.0, 3.0})
      for (double v : {-0.5, 2.0})
      {
        const KORMathPoint2D image = map.Apply(KORMathPoint2D(u, v));
        KORExpectNearPoint(PointAt(torus, image.GetX(), image.GetY()), T.Apply(PointAt(torus, u, v)), 1e-12);
      }
  }
  double coef[6];
  KORMathTransformation2D rotationMap;
  torus->IsInvariant(transformations[0], &rotationMap);
  rotationMap.GetCoef(coef);
  EXPECT_NEAR(coef[4], 0.5 * 3.0, 1e-12);
  EXPECT_EQ(coef[0], 1.0);
  EXPECT_EQ(coef[3], 1.0);
  // A translation along the axis, a scaling about the centre, a rotation about another line.
  EXPECT_FALSE(torus->IsInvariant(KORMathTransformation(0.5 * KORMathVector(axis.GetThirdDirection())), nullptr));
  EXPECT_FALSE(torus->IsInvariant(KORMathTransformation(O, 2.0), nullptr));
  EXPECT_FALSE(torus->IsInvariant(
    KORMathTransformation(0.5, KORMathLine(O, axis.GetFirstDirection())), nullptr));
}

TEST_F(KORTorusTest, ToriImagesOfEachOtherAreConfused)
{
  const KORMathAxis axis = KORTorusWorldAxis();
  KORTorus* small = NewTorus(axis, 2.0, 0.0, 1.0, 1.0, 0.0, 1.0);
  KORTorus* large = NewTorus(axis, 4.0, 0.0, 1.0, 2.0, 0.0, 1.0);
  const KORMathTransformation scaling(KORMathPoint(0, 0, 0), 2.0);
  KORMathTransformation2D map;
  ASSERT_TRUE(small->IsConfused(scaling, large, &map));
  double coef[6];
  map.GetCoef(coef);
  const double expected[6] = {2.0, 0.0, 0.0, 2.0, 0.0, 0.0};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(coef[i], expected[i], 1e-14) << i;
  // Each point goes to the image parameter.
  const KORMathPoint2D image = map.Apply(KORMathPoint2D(1.5, 0.5));
  KORExpectNearPoint(PointAt(large, image.GetX(), image.GetY()), scaling.Apply(PointAt(small, 1.5, 0.5)), 1e-13);

  // Another frame on the same axis, turned and upside down: the map turns and reflects the parameters.
  const double turn = 0.3;
  const KORMathAxis turned(KORMathPoint(0, 0, 0), KORMathVector(std::cos(turn), std::sin(turn), 0.0),
                           KORMathVector(std::sin(turn), -std::cos(turn), 0.0), KORMathVector(0, 0, -1));
  KORTorus* other = NewTorus(turned, 4.0, 0.0, KOR2PI, 2.0, 0.0, KOR2PI);
  ASSERT_TRUE(small->IsConfused(scaling, other, &map));
  for (double u : {0.5, 4.0})
    for (double v : {-0.5, 2.0})
    {
      const KORMathPoint2D to = map.Apply(KORMathPoint2D(u, v));
      KORExpectNearPoint(PointAt(other, to.GetX(), to.GetY()), scaling.Apply(PointAt(small, u, v)), 1e-13);
    }

  EXPECT_FALSE(small->IsConfused(KORMathTransformation(KORMathPoint(0, 0, 0), 2.1), large, nullptr));
  EXPECT_FALSE(small->IsConfused(scaling, NewTorus(axis, 4.0, 0.0, 1.0, 2.5, 0.0, 1.0), nullptr));
  KORPlane* plane = Factory()->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0),
                                                        KORMathVector(0, 1, 0)));
  EXPECT_FALSE(small->IsConfused(scaling, plane, nullptr));
  // The torus itself under the identity.
  EXPECT_TRUE(small->IsConfused(KORMathTransformation(), small, nullptr));
}

TEST_F(KORTorusTest, OffsetsThickenTheTubeAlongTheNormal)
{
  KORTorus* torus = TiltedTorus();
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  Corners(torus, uMin, vMin, uMax, vMax);
  KORSurLimits limits;
  torus->GetLimits(limits);
  KORMathTransformation2D unused;
  KORMathTransformation2D* map = &unused;
  KORSurface* offset = torus->CreateOffset(Factory(), 0.5, limits, map);
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(map, nullptr);
  auto* thick = dynamic_cast<KORTorus*>(offset);
  ASSERT_NE(thick, nullptr);
  EXPECT_EQ(thick->GetMinorRadius(), 1.5);
  // Same parameters: each point moves by the offset along the normal.
  for (double u : {uMin, 0.5 * (uMin + uMax)})
    for (double v : {vMin, vMax})
    {
      KORMathDirection normal;
      torus->EvalNormal(Param(torus, u, v), normal);
      KORExpectNearPoint(PointAt(offset, u, v), PointAt(torus, u, v) + 0.5 * KORMathVector(normal), 1e-13);
    }
  double limitsOfOffset[4];
  Corners(offset, limitsOfOffset[0], limitsOfOffset[1], limitsOfOffset[2], limitsOfOffset[3]);
  EXPECT_NEAR(limitsOfOffset[1], vMin, 1e-14);
  EXPECT_NEAR(limitsOfOffset[3], vMax, 1e-14);

  // An offset that closes the tube is refused by the new torus; limits beyond the maximal ones too.
  const long before = ObjectCount();
  EXPECT_EQ(KORRaisedBy([&] { torus->CreateOffset(Factory(), -1.0, limits, map); }).text, "Minor Radius");
  EXPECT_EQ(ObjectCount(), before);
  KORSurLimits beyond;
  beyond.SetExtremities(uMin, vMin - 10.0, uMax, vMax, torus->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { torus->CreateOffset(Factory(), 0.5, beyond, map); }).key, "GeoObIntBadGeometry");
}

TEST_F(KORTorusTest, SimilitudesMoveAndCopyEveryPoint)
{
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, -2.0, 0.5), 1.5) *
    KORMathTransformation(0.8, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 1.0, 1.0)));
  const KORMathTransformation mirror(1, 0, 0, 0, -1, 0, 0, 0, 1, 0, 3, 0);
  struct Move
  {
    KORMathTransformation transformation;
    // The normal follows the image of its side, except that a mirror turns it.
    double normalSign;
  };
  for (const Move& move : {Move{similitude, 1.0}, Move{mirror, -1.0}})
  {
    const KORMathTransformation& T = move.transformation;
    KORTorus* torus = TiltedTorus();
    double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
    Corners(torus, uMin, vMin, uMax, vMax);
    std::vector<KORMathPoint> points;
    std::vector<KORMathDirection> normals;
    for (double u : {uMin, uMax})
      for (double v : {vMin, vMax})
      {
        points.push_back(PointAt(torus, u, v));
        KORMathDirection n;
        torus->EvalNormal(Param(torus, u, v), n);
        normals.push_back(n);
      }
    // A transformed copy.
    KORTransfoManager copier(T, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    copier.Add(torus, nullptr);
    copier.Run();
    auto* copy = dynamic_cast<KORTorus*>(copier.ReadImage(torus));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, torus);
    // The object itself.
    KORTransfoManager mover(T, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    mover.Add(torus, nullptr);
    KORTOVObject::GetImpl(torus)->Move3D(mover);
    EXPECT_GT(torus->GetMajorRadius(), 0.0);
    EXPECT_GT(torus->GetMinorRadius(), 0.0);
    std::size_t k = 0;
    for (double u : {uMin, uMax})
      for (double v : {vMin, vMax})
      {
        for (KORTorus* moved : {copy, torus})
        {
          KORExpectNearPoint(PointAt(moved, u, v), T.Apply(points[k]), 1e-12);
          KORMathDirection n;
          moved->EvalNormal(Param(moved, u, v), n);
          KORExpectNearVector(n, move.normalSign * KORMathDirection(T.Apply(KORMathVector(normals[k]))), 1e-12);
        }
        ++k;
      }
  }
  // No affine map, or not a similitude: refused, and the torus keeps its shape.
  KORTorus* torus = TiltedTorus();
  const KORMathPoint before = PointAt(torus, 1.0, 0.5);
  KORTransfoManager stretcher(KORMathTransformation(2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0), Factory(),
                              KORTransfoManager::KORTransfoReplaceAll);
  stretcher.Add(torus, nullptr);
  const KORRaised raised = KORRaisedBy([&] { KORTOVObject::GetImpl(torus)->Move3D(stretcher); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORTorusTOV::Move3D");
  EXPECT_EQ(PointAt(torus, 1.0, 0.5), before);

  // A clone is the same torus, with its own parameters.
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloner.Add(torus, nullptr);
  cloner.Run();
  auto* clone = dynamic_cast<KORTorus*>(cloner.ReadImage(torus));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(TorusDumpOf(clone), TorusDumpOf(torus));
  clone->SetUScale(1.0);
  EXPECT_EQ(torus->GetUScale(), 3.0);
}

TEST_F(KORTorusTest, RecordsReadBackAsTheyWereWritten)
{
  KORTorus* torus = NewTorus(KORTorusTiltedAxis(), 1.0, 0.25, 2.0, 2.0, 5.0, 5.5);
  torus->SetUScale(1.25);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  ASSERT_EQ(layout.records.size(), 1u);
  const std::size_t record = layout.records[0] + 21;
  EXPECT_EQ(KORTOVReadU32(bytes, layout.records[0] + 12), 204u);
  // Count 0, then the origin, the directions, R, r, the ranges, the scales and the shift.
  EXPECT_EQ(KORTOVReadU32(bytes, record), 0u);
  const auto doubleAt = [&](std::size_t iField)
  {
    double value = 0.0;
    std::memcpy(&value, &bytes[record + 4 + 8 * iField], 8);
    return value;
  };
  EXPECT_EQ(doubleAt(0), 1.0);
  EXPECT_EQ(doubleAt(12), 1.0);
  EXPECT_EQ(doubleAt(13), 2.0);
  EXPECT_EQ(doubleAt(14), 0.25);
  EXPECT_EQ(doubleAt(22), 1.25);
  EXPECT_NEAR(doubleAt(24), -KOR2PI, 1e-14);

  KORRootContainerTOV* copy = NewRoot();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = dynamic_cast<KORTorus*>(
    copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(torus->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  const std::string dump = TorusDumpOf(torus);
  EXPECT_EQ(TorusDumpOf(read), dump);
  const char* labels[] = {" Dump Torus values :\n ______________________\n Center of symmetry is ",
                          "\n ex Direction is",
                          "\n ey Direction is",
                          "\n ez Direction is",
                          "\n Major Radius is 1",
                          "\n (scaling of U) 1.25",
                          "\n Minor Radius is 2",
                          "\n (scaling of V) 2 Angle shift ",
                          "\n Major angles run from 0.25 to 2",
                          "\n Minor angles run from "};
  for (const char* label : labels)
    EXPECT_NE(dump.find(label), std::string::npos) << label << dump;
  for (double u : {0.5, 2.0})
    for (double v : {9.5, 10.5})
      EXPECT_EQ(PointAt(read, u, v), PointAt(torus, u, v));

  // A record with a scale of 0 or a value that is not a number is refused.
  for (const auto& [field, value] : {std::pair<std::size_t, double>{23, 0.0},
                                     std::pair<std::size_t, double>{3, std::numeric_limits<double>::quiet_NaN()}})
  {
    KORTOVBytes corrupt = bytes;
    std::memcpy(&corrupt[record + 4 + 8 * field], &value, 8);
    KORRootContainerTOV* refused = NewRoot();
    EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(refused, corrupt); }).key, "GeoObIntInvalidParameterValue") << field;
    CloseRoot(refused);
  }
  CloseRoot(copy);
}
