#include "KORBreakInfo.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFProfileMk2.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation.h"
#include "KORRaisedId.h"
#include "Profiles/KORFrFProfileTestGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using FrFProfilePtr = std::unique_ptr<KORFrFProfile, void (*)(KORFrFProfile*)>;

FrFProfilePtr FrFProfileOwn(KORFrFProfile* iProfile)
{
  return FrFProfilePtr(iProfile, [](KORFrFProfile* p) { Remove(p); });
}

KORNurbsCurve* FrFProfileNurbs(const KORFrFTestContainer& iContainer, long iDegree,
                               const std::vector<KORMathPoint>& iPoles)
{
  return static_cast<KORNurbsCurve*>(iContainer.Nurbs(iDegree, iPoles));
}

// Two cubic pieces in the tilted plane, joined at (4, 1).
std::vector<KORMathPoint> FrFProfilePolesOf(long iPiece)
{
  if (iPiece == 0)
    return {FrFProfileAt(0, 0), FrFProfileAt(1, 2), FrFProfileAt(3, 2), FrFProfileAt(4, 1)};
  return {FrFProfileAt(4, 1), FrFProfileAt(5, 0), FrFProfileAt(6, -1), FrFProfileAt(8, 0)};
}

FrFProfilePtr FrFProfileTwoCubics(const KORFrFTestContainer& iContainer, const KORMathAxis* iAxis = nullptr)
{
  KORNurbsCurve* curves[2] = {FrFProfileNurbs(iContainer, 3, FrFProfilePolesOf(0)),
                              FrFProfileNurbs(iContainer, 3, FrFProfilePolesOf(1))};
  return FrFProfileOwn(CreateProfile(2, curves, iAxis));
}

std::vector<KORMathPoint> FrFProfilePoints(const KORFrFProfile& iProfile)
{
  std::vector<KORMathPoint> points(static_cast<size_t>(iProfile.GetNumberOfPoints()));
  iProfile.GetPoints(points.data());
  return points;
}
} // namespace

TEST(KORFrFProfile, FromNurbsCurvesHoldsThePolesAndEvaluatesThemMovedByEveryOutputType)
{
  KORFrFTestContainer container;
  auto profile = FrFProfileTwoCubics(container);
  ASSERT_EQ(profile->GetNumberOfSegments(), 2);
  ASSERT_EQ(profile->GetNumberOfPoints(), 8);
  EXPECT_EQ(profile->GetOneCurve(0), nullptr);
  EXPECT_EQ(profile->GetInitCcv(), nullptr);
  EXPECT_EQ(profile->GetOneSegment(2), nullptr);
  EXPECT_EQ(profile->GetOneSegment(-1), nullptr);

  std::vector<KORMathPoint> expected = FrFProfilePolesOf(0);
  const std::vector<KORMathPoint> second = FrFProfilePolesOf(1);
  expected.insert(expected.end(), second.begin(), second.end());
  const std::vector<KORMathPoint> points = FrFProfilePoints(*profile);
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_LT(points[k].DistanceTo(expected[k]), 1e-14) << k;

  KORMathPoint start, end;
  profile->GetStartPoint(start);
  profile->GetEndPoint(end);
  EXPECT_LT(start.DistanceTo(FrFProfileAt(0, 0)), 1e-12);
  EXPECT_LT(end.DistanceTo(FrFProfileAt(8, 0)), 1e-12);

  // A rotation about a tilted line followed by the move of the tilted frame onto the canonical one.
  const KORMathTransformation t =
    KORMathTransformation(FrFProfileTiltedAxis(), KORMathAxis()) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(1, -1, 2)));
  std::vector<double> values(3 * expected.size(), -7.);
  KORMathSetOfPoints set;
  std::vector<KORMathSetOfPoints*> sets(2, nullptr);
  // Types 1 to 3 ignore the sweep parameter; any other type writes nothing.
  EXPECT_EQ(profile->Eval(0.3, const_cast<KORMathTransformation*>(&t), 1, values.data()), 1);
  EXPECT_EQ(profile->Eval(-5., const_cast<KORMathTransformation*>(&t), 2, &set), 1);
  EXPECT_EQ(profile->Eval(9., const_cast<KORMathTransformation*>(&t), 3, sets.data()), 1);
  KORMathSetOfPoints untouched(3);
  EXPECT_EQ(profile->Eval(0., const_cast<KORMathTransformation*>(&t), 4, &untouched), 0);
  EXPECT_EQ(untouched.GetPoint(0), KORMathPoint());
  ASSERT_EQ(set.GetNumberOfPoints(), 8);
  for (size_t k = 0; k < expected.size(); ++k)
  {
    const KORMathPoint moved = t.Apply(expected[k]);
    const KORMathPoint fromValues(values[3 * k], values[3 * k + 1], values[3 * k + 2]);
    EXPECT_LT(fromValues.DistanceTo(moved), 1e-12) << k;
    EXPECT_LT(set.GetPoint(static_cast<long>(k)).DistanceTo(moved), 1e-12) << k;
    const KORMathSetOfPoints& piece = *sets[k / 4];
    EXPECT_LT(piece.GetPoint(static_cast<long>(k % 4)).DistanceTo(moved), 1e-12) << k;
  }
  for (KORMathSetOfPoints* piece : sets)
    delete piece;
}

TEST(KORFrFProfile, MovedPolesAsValuesHaveTheBitsOfTheMovedPoints)
{
  KORFrFTestContainer container;
  auto profile = FrFProfileTwoCubics(container);
  const KORMathTransformation tilted =
    KORMathTransformation(FrFProfileTiltedAxis(), KORMathAxis()) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(1, -1, 2)));
  // A flattening whose z row and translation are negative zeros: the sums are -0 until the origin's +0 is
  // added, which a moved point carries.
  const KORMathTransformation flattening(1., 0., -0., 0., 1., -0., 0., 0., -0., 0., 0., -0.);
  const KORMathTransformation mirror(KORMathO, -1.);
  const KORMathTransformation shift(KORMathVector(-1e-17, 3e8, -0.));
  const KORMathTransformation* cases[] = {&tilted, &flattening, &mirror, &shift, nullptr};
  for (const KORMathTransformation* t : cases)
  {
    std::vector<double> values(3 * 8, -7.);
    KORMathSetOfPoints set;
    ASSERT_EQ(profile->Eval(0., const_cast<KORMathTransformation*>(t), 1, values.data()), 1);
    ASSERT_EQ(profile->Eval(0., const_cast<KORMathTransformation*>(t), 2, &set), 1);
    ASSERT_EQ(set.GetNumberOfPoints(), 8);
    for (long k = 0; k < 8; ++k)
    {
      const KORMathPoint point = set.GetPoint(k);
      const double coordinates[3] = {point.GetX(), point.GetY(), point.GetZ()};
      for (int d = 0; d < 3; ++d)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(values[3 * k + d]), std::bit_cast<std::uint64_t>(coordinates[d]))
          << k << " " << d << " " << (t == nullptr);
    }
  }
}

TEST(KORFrFProfile, EndsAreThoseOfTheWholeRangeOfCurvesOfSeveralArcs)
{
  KORFrFTestContainer container;
  // Three arcs, so the curve's range is not [0, 1]: the end is the last pole, not the point at 1.
  auto* curve = FrFProfileNurbs(container, 3, {FrFProfileAt(0, 0), FrFProfileAt(1, 1), FrFProfileAt(2, 0),
                                               FrFProfileAt(3, 1), FrFProfileAt(4, 0), FrFProfileAt(5, 2)});
  ASSERT_GT(KORFrFLimitsOf(curve).GetHighParam(), 1.5);
  auto profile = FrFProfileOwn(CreateProfile(1, &curve, nullptr));
  KORMathPoint start, end;
  profile->GetStartPoint(start);
  profile->GetEndPoint(end);
  EXPECT_LT(start.DistanceTo(FrFProfileAt(0, 0)), 1e-12);
  EXPECT_LT(end.DistanceTo(FrFProfileAt(5, 2)), 1e-12);
}

// The centre of a profile's control points, where its inertia axis passes.
static KORMathPoint FrFProfileCentreOf(const KORFrFProfile& iProfile)
{
  const std::vector<KORMathPoint> points = FrFProfilePoints(iProfile);
  KORMathVector sum;
  for (const KORMathPoint& point : points)
    sum = sum + (point - KORMathPoint(0., 0., 0.));
  return KORMathPoint(0., 0., 0.) + (1. / double(points.size())) * sum;
}

TEST(KORFrFProfile, MeanPlaneAndInertiaAxisFollowTheSpanOfThePoles)
{
  KORFrFTestContainer container;
  const KORMathAxis tilted = FrFProfileTiltedAxis();
  const KORMathVector normal = tilted.GetThirdDirection();

  // Planar poles in the tilted plane.
  {
    auto profile = FrFProfileTwoCubics(container);
    const KORMathPlane* plane = profile->GetPlane();
    ASSERT_TRUE(plane);
    EXPECT_LT(FrFProfileSine(plane->GetNormal(), normal), 1e-12);
    for (const KORMathPoint& point : FrFProfilePoints(*profile))
      EXPECT_LT(plane->Distance(point), 1e-12);
    KORMathAxis axis;
    EXPECT_EQ(profile->GetInertiaAxis(axis), 2);
    EXPECT_LT(FrFProfileSine(axis.GetThirdDirection(), normal), 1e-12);
    EXPECT_LT(axis.GetOrigin().DistanceTo(FrFProfileCentreOf(*profile)), 1e-12);
  }
  // Collinear poles along (1, 1, 0): the plane holds the line and the direction least aligned with it, K.
  {
    const KORMathPoint o(2., -1., 4.);
    const KORMathVector d(1., 1., 0.);
    auto* line = FrFProfileNurbs(container, 2, {o, o + 1.5 * d, o + 4. * d});
    auto profile = FrFProfileOwn(CreateProfile(1, &line, nullptr));
    const KORMathPlane* plane = profile->GetPlane();
    ASSERT_TRUE(plane);
    EXPECT_LT(FrFProfileSine(plane->GetFirstDirection(), d), 1e-12);
    EXPECT_LT(FrFProfileSine(plane->GetSecondDirection(), KORMathVector(0, 0, 1) ^ d), 1e-12);
    KORMathAxis axis;
    EXPECT_EQ(profile->GetInertiaAxis(axis), 1);
    EXPECT_LT(FrFProfileSine(axis.GetFirstDirection(), d), 1e-12);
    EXPECT_LT(FrFProfileSine(axis.GetThirdDirection(), KORMathVector(0, 0, 1)), 1e-12);
  }
  // Poles spanning space: the default plane moved to the centre; the inertia axis only moves its origin.
  {
    auto* twisted = FrFProfileNurbs(container, 3, {FrFProfileAt(0, 0), FrFProfileAt(1, 0), FrFProfileAt(1, 1),
                                                   FrFProfileAt(1, 1, 1)});
    auto profile = FrFProfileOwn(CreateProfile(1, &twisted, nullptr));
    const KORMathPlane* plane = profile->GetPlane();
    ASSERT_TRUE(plane);
    EXPECT_LT(plane->GetOrigin().DistanceTo(FrFProfileAt(0, 0)), 1e-12);
    EXPECT_LT(FrFProfileSine(plane->GetNormal(), KORMathVector(0, 0, 1)), 1e-15);
    KORMathAxis axis(KORMathPoint(9, 9, 9), tilted.GetFirstDirection(), tilted.GetSecondDirection(), normal);
    EXPECT_EQ(profile->GetInertiaAxis(axis), 0);
    EXPECT_LT(axis.GetOrigin().DistanceTo(FrFProfileCentreOf(*profile)), 1e-12);
    EXPECT_LT(FrFProfileSine(axis.GetThirdDirection(), normal), 1e-15);
  }
}

TEST(KORFrFProfile, TransformationIndexFollowsAnAppendedSegment)
{
  KORFrFTestContainer container;
  auto profile = FrFProfileTwoCubics(container);
  std::vector<long> indices(8, 1);
  profile->SetTransfoIndex(indices.data());
  profile->Append(FrFProfileNurbs(container, 2, {FrFProfileAt(8, 0), FrFProfileAt(9, 1), FrFProfileAt(10, 0)}));
  ASSERT_EQ(profile->GetNumberOfSegments(), 3);
  ASSERT_EQ(profile->GetNumberOfPoints(), 11);
  EXPECT_LT(FrFProfilePoints(*profile)[10].DistanceTo(FrFProfileAt(10, 0)), 1e-14);

  // The index grows with the points: the three new values are kept, none written past the array.
  indices = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3};
  profile->SetTransfoIndex(indices.data());
  const long* stored = profile->GetTransfoIndex();
  ASSERT_TRUE(stored);
  for (size_t k = 0; k < indices.size(); ++k)
    EXPECT_EQ(stored[k], indices[k]) << k;
}

TEST(KORFrFProfile, TangentsFromMultiformsOrFromOneVector)
{
  KORFrFTestContainer container;
  auto profile = FrFProfileTwoCubics(container);
  EXPECT_EQ(profile->GetNumberOfTangents(), 0);
  std::vector<double> directions(24, -7.);
  EXPECT_EQ(profile->GetTangents(directions.data()), 0);

  // Tangent forms: foot at each pole, tip at the pole plus (k + 1) times a fixed tilted direction.
  const KORMathVector u = FrFProfileTiltedAxis().GetSecondDirection();
  auto tangentsOf = [&](long iPiece) {
    const std::vector<KORMathPoint> feet = FrFProfilePolesOf(iPiece);
    std::vector<KORMathPoint> rows;
    for (size_t k = 0; k < feet.size(); ++k)
    {
      rows.push_back(feet[k]);
      rows.push_back(feet[k] + (k + 1.) * u);
    }
    const KORKnotVector knots(3, 0, 1, 0., 1.);
    const KORMathSetOfPoints set(static_cast<long>(rows.size()), rows.data());
    return new KORFrFNurbsMultiForm(&set, 0, &knots, 3, 2, nullptr);
  };
  KORFrFNurbsMultiForm* one[1] = {tangentsOf(0)};
  // Short of segments: refused, nothing taken.
  EXPECT_EQ(KORRaisedId([&] { profile->SetTangency(one, 1); }), 0x20008u);
  EXPECT_EQ(profile->GetNumberOfTangents(), 0);
  KORFrFNurbsMultiForm* forms[2] = {one[0], tangentsOf(1)};
  profile->SetTangency(forms, 2);
  EXPECT_EQ(profile->GetNumberOfTangents(), 8);
  ASSERT_EQ(profile->GetTangents(directions.data()), 1);
  std::vector<KORMathPoint> feet(8), tips(8);
  profile->GetTangents(feet.data(), tips.data());
  std::vector<KORMathLine> lines(8);
  profile->GetTangents(lines.data());
  const std::vector<KORMathPoint> poles = FrFProfilePoints(*profile);
  for (size_t k = 0; k < 8; ++k)
  {
    EXPECT_LT((KORMathVector(directions[3 * k], directions[3 * k + 1], directions[3 * k + 2]) - u).Norm(), 1e-12);
    EXPECT_LT(feet[k].DistanceTo(poles[k]), 1e-14);
    EXPECT_LT(tips[k].DistanceTo(poles[k] + (k % 4 + 1.) * u), 1e-12);
    EXPECT_LT(FrFProfileSine(lines[k].GetDirection(), u), 1e-12);
  }
  // A vector wins over the multiforms.
  const KORMathVector v(0., 3., 4.);
  static_cast<KORFrFProfileMk2&>(*profile).SetTangency(&v);
  ASSERT_EQ(profile->GetTangents(directions.data()), 1);
  EXPECT_EQ(KORMathVector(directions[21], directions[22], directions[23]), v);
}

TEST(KORFrFProfile, BreakRecordsAreCopiedAndAShorterListOnlyLowersTheCount)
{
  KORFrFTestContainer container;
  auto profile = FrFProfileTwoCubics(container);
  KORBreakInfo* held = nullptr;
  long count = -1;
  profile->GetBreakInfo(held, count);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(count, 0);

  KORBreakInfo records[3];
  for (long i = 0; i < 3; ++i)
  {
    records[i]._isConstrained = 1;
    records[i]._guideNumber = i + 1;
    records[i]._g1Ratio = 0.25 * i;
  }
  profile->SetBreakInfo(records, 3);
  records[0]._guideNumber = 99;
  profile->GetBreakInfo(held, count);
  ASSERT_EQ(count, 3);
  ASSERT_NE(held, records);
  EXPECT_EQ(held[0]._guideNumber, 1);
  EXPECT_EQ(held[2]._g1Ratio, 0.5);

  KORBreakInfo* before = held;
  profile->SetBreakInfo(records, 1);
  profile->GetBreakInfo(held, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(held, before);
  EXPECT_EQ(held[0]._guideNumber, 99);
}

TEST(KORFrFProfile, CopyKeepsTheGeometryAndDropsTheSweepData)
{
  KORFrFTestContainer container;
  const KORMathAxis tilted = FrFProfileTiltedAxis();
  auto profile = FrFProfileTwoCubics(container, &tilted);
  profile->SetParameter(0.4);
  std::vector<long> indices(8, 2);
  profile->SetTransfoIndex(indices.data());
  const KORMathVector v(1., 0., 0.);
  static_cast<KORFrFProfileMk2&>(*profile).SetTangency(&v);
  KORBreakInfo records[2];
  profile->SetBreakInfo(records, 2);

  auto copy = FrFProfileOwn(CreateProfile(profile.get()));
  EXPECT_EQ(copy->GetParameter(), 0.);
  EXPECT_EQ(copy->GetTransfoIndex(), nullptr);
  EXPECT_EQ(copy->GetNumberOfTangents(), 0);
  KORBreakInfo* held = nullptr;
  long count = -1;
  copy->GetBreakInfo(held, count);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(copy->GetNumberOfPoints(), 8);
  EXPECT_NE(copy->GetOneSegment(0), profile->GetOneSegment(0));
  EXPECT_EQ(FrFProfilePoints(*copy), FrFProfilePoints(*profile));
  EXPECT_EQ(copy->GetAxis()->GetOrigin(), tilted.GetOrigin());
  EXPECT_NE(copy->GetPlane(), profile->GetPlane());
  EXPECT_EQ(copy->GetPlane()->GetNormal(), profile->GetPlane()->GetNormal());
  // The copy lives on when the original goes.
  profile.reset();
  EXPECT_LT(FrFProfilePoints(*copy)[7].DistanceTo(FrFProfileAt(8, 0)), 1e-14);
}

TEST(KORFrFProfile, DefaultAxisStandsOnTheChordOrOnTheEndTangentOfAClosedProfile)
{
  KORFrFTestContainer container;
  const KORMathAxis tilted = FrFProfileTiltedAxis();
  const KORMathVector normal = tilted.GetThirdDirection();
  struct Case
  {
    std::vector<KORMathPoint> poles;
    KORMathVector first; // expected first direction in the tilted frame's coordinates
  };
  const Case cases[] = {
    {{FrFProfileAt(0, 0), FrFProfileAt(1, 2), FrFProfileAt(3, 3), FrFProfileAt(4, 0)}, KORMathVector(1, 0, 0)},
    // Closed: the chord vanishes, the end tangent (from (0, -2) into (0, 0)) stands for it.
    {{FrFProfileAt(0, 0), FrFProfileAt(2, 2), FrFProfileAt(2, -2), FrFProfileAt(0, 0)}, KORMathVector(-1, 1, 0)},
  };
  for (const Case& c : cases)
  {
    auto* curve = FrFProfileNurbs(container, 3, c.poles);
    auto profile = FrFProfileOwn(CreateProfile(1, &curve, nullptr));
    profile->ComputeDefaultAxis();
    const KORMathAxis& axis = *profile->GetAxis();
    EXPECT_LT(axis.GetOrigin().DistanceTo(FrFProfileAt(0, 0)), 1e-12);
    const KORMathVector expected = c.first.GetX() * tilted.GetFirstDirection() +
                                   c.first.GetY() * tilted.GetSecondDirection();
    EXPECT_LT(FrFProfileSine(axis.GetFirstDirection(), expected), 1e-12);
    EXPECT_LT(FrFProfileSine(axis.GetThirdDirection(), normal), 1e-12);
    EXPECT_LT(std::fabs(FrFProfileDot(axis.GetFirstDirection(), axis.GetSecondDirection())), 1e-12);
  }
}

TEST(KORFrFProfile, BadInputsRaiseTheirErrorsBeforeAnythingIsMade)
{
  KORFrFTestContainer container;
  KORNurbsCurve* none[1] = {nullptr};
  KORFrFProfile* absent = nullptr;
  KORCurve* piece = container.Nurbs(1, {FrFProfileAt(0, 0), FrFProfileAt(1, 0)});
  std::unique_ptr<KORFrFCompositeCurve> chain(CreateCompositeCurve(piece));
  // The segments of a refused list stay the caller's.
  auto kept = std::make_unique<KORFrFNurbsMultiForm>(piece, nullptr);
  KORListPtrKORFrFNurbsMultiForm empty, holed{kept.get(), nullptr};
  struct Case
  {
    const char* name;
    std::function<void()> call;
    unsigned int id;
  };
  const Case cases[] = {
    {"null NURBS array", [&] { CreateProfile(2, static_cast<KORNurbsCurve**>(nullptr), nullptr); }, 0x20003u},
    {"null NURBS curve", [&] { CreateProfile(1, none, nullptr); }, 0x20003u},
    {"no NURBS curve", [&] { CreateProfile(0, none, nullptr); }, 0x20008u},
    {"null chain", [&] { CreateProfile(container.Factory(), static_cast<KORFrFCompositeCurve*>(nullptr)); },
     0x20003u},
    {"null chain with segments",
     [&] { CreateProfile(container.Factory(), nullptr, static_cast<KORListPtrKORFrFNurbsMultiForm*>(nullptr)); },
     0x20003u},
    {"null copy", [&] { CreateProfile(absent); }, 0x20003u},
    {"empty segment list", [&] { CreateProfile(container.Factory(), chain.get(), &empty); }, 0x20008u},
    {"null segment", [&] { CreateProfile(container.Factory(), chain.get(), &holed); }, 0x20003u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedId([&] { c.call(); }), c.id) << c.name;
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateProfile(2, static_cast<KORNurbsCurve**>(nullptr), nullptr); }),
            "Can not create a KORFrFProfile with a NULL KORNurbsCurve.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateProfile(absent); }),
            "Can not create a CreateFrFProfile with a NULL KORFrFProfile.");
  Remove(absent);
  EXPECT_EQ(absent, nullptr);
}
