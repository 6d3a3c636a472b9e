#include "KORCrvVertexG2Modification.h"

#include "KORFrFOpeInputError.h"
#include "KORMathSetOfVectors.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "CurveSmoothing/KORCurveSmoothingTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
struct G2ModDeleter
{
  void operator()(KORCrvVertexG2Modification* iOperator) const { Remove(iOperator); }
};

// Uneven displacements, none of them along an end tangent.
KORMathSetOfVectors G2ModField(long iCount, double iScale)
{
  KORMathSetOfVectors field(iCount);
  for (long i = 0; i < iCount; ++i)
  {
    const double t = static_cast<double>(i);
    field.SetVector(iScale * KORMathVector(std::sin(2.1 * t + 0.3), std::cos(1.3 * t), 0.5 + std::sin(0.7 * t)), i);
  }
  return field;
}

KORMathVector G2ModMove(const KORMathPoint& iFrom, const KORMathPoint& iTo) { return iTo - iFrom; }
} // namespace

// Every continuity pair on uneven cubic and quintic knots, rational or not: the end poles stay, the
// middle poles move by their displacements, the end tangent direction holds from continuity 1 and
// the curvature vector from continuity 2, while the poles next to the ends do move.
TEST(KORCrvVertexG2Modification, KeepsEndsTangentsAndCurvatures)
{
  struct Case
  {
    long degree, poles;
    bool rational;
    long cs, ce;
  };
  const Case cases[] = {{3, 12, false, 0, 0}, {3, 12, false, 1, 1}, {3, 12, false, 2, 2}, {3, 12, true, 2, 1},
                        {5, 14, false, 2, 2}, {5, 14, true, 1, 2},  {3, 9, false, 2, 0},  {4, 11, false, 0, 2}};
  KORFrFTestContainer container;
  for (const Case& item : cases)
  {
    SCOPED_TRACE(testing::Message() << "degree " << item.degree << " rational " << item.rational << " cs "
                                    << item.cs << " ce " << item.ce);
    KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), item.degree, item.poles, item.rational);
    const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
    const double t0 = KORSmoothKnot(*curve, false), t1 = KORSmoothKnot(*curve, true);
    const KORSmoothJet start = KORSmoothJetAt(*curve, t0), end = KORSmoothJetAt(*curve, t1);
    const KORMathSetOfVectors field = G2ModField(item.poles, 0.8);
    std::unique_ptr<KORCrvVertexG2Modification, G2ModDeleter> modification(
        CreateCrvVertexG2Modification(container.Factory(), curve, item.cs, item.ce, &field, BASIC));
    const std::vector<KORMathPoint> after = KORSmoothPoles(*curve);
    const long n = item.poles;
    EXPECT_EQ(after[0].DistanceTo(before[0]), 0.0);
    EXPECT_EQ(after[n - 1].DistanceTo(before[n - 1]), 0.0);
    for (long i = item.cs + 1; i <= n - item.ce - 2; ++i)
      EXPECT_LT((G2ModMove(before[i], after[i]) - field.GetVector(i)).Norm(), 1e-12) << i;
    const KORSmoothJet newStart = KORSmoothJetAt(*curve, t0), newEnd = KORSmoothJetAt(*curve, t1);
    const auto checkEnd = [&](long iContinuity, const KORSmoothJet& iOld, const KORSmoothJet& iNew, long iNext) {
      if (iContinuity == 0)
        return;
      EXPECT_GT(before[iNext].DistanceTo(after[iNext]), 1e-3) << iNext;
      EXPECT_LT(KORSmoothAngle(iOld.d1, iNew.d1), 1e-10);
      if (iContinuity < 2)
        return;
      const KORMathVector k0 = KORSmoothCurvature(iOld), k1 = KORSmoothCurvature(iNew);
      EXPECT_GT(k0.Norm(), 1e-3);
      EXPECT_LT((k1 - k0).Norm(), 1e-9 * k0.Norm());
    };
    checkEnd(item.cs, start, newStart, 1);
    checkEnd(item.ce, end, newEnd, n - 2);
  }
}

// Without end conditions the change of the curve is the B-spline of the displacements (ends
// excepted), checked at 201 parameters: the curve is linear in its poles.
TEST(KORCrvVertexG2Modification, FreeModificationAddsTheDisplacementCurve)
{
  KORFrFTestContainer container;
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 11);
  KORNurbsCurve* original = KORSmoothCurve(container.Factory(), 3, 11);
  KORMathSetOfVectors field = G2ModField(11, 1.3);
  std::vector<KORMathPoint> moves(11, KORMathPoint(0, 0, 0));
  for (long i = 1; i < 10; ++i)
    moves[i] = KORMathPoint(0, 0, 0) + field.GetVector(i);
  KORNurbsCurve* displacement = container.Factory()->CreateNurbsCurve(
      *curve->GetKnotVector(), 0, KORMathSetOfPoints(11, moves.data()), nullptr, KORParameterizationAsGiven);
  KORCrvVertexG2Modification* modification =
      CreateCrvVertexG2Modification(container.Factory(), curve, 0, 0, &field, BASIC);
  Remove(modification);
  EXPECT_EQ(modification, nullptr);
  const double t0 = KORSmoothKnot(*curve, false), t1 = KORSmoothKnot(*curve, true);
  for (int k = 0; k <= 200; ++k)
  {
    const double t = t0 + (t1 - t0) * k / 200.0;
    const KORMathVector change = KORSmoothJetAt(*curve, t).point - KORSmoothJetAt(*original, t).point;
    EXPECT_LT((change - (KORSmoothJetAt(*displacement, t).point - KORMathPoint(0, 0, 0))).Norm(), 1e-11) << t;
  }
}

// With continuity 1 a displacement of pole 2 normal to the end tangent leaves it; with continuity 2
// and pole 2 still, pole 3 moves by the tangential part of its displacement only.
TEST(KORCrvVertexG2Modification, EndPolesFollowOnlyTheirAllowedDirections)
{
  KORFrFTestContainer container;
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 10);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  const KORMathVector tangent = before[1] - before[0];
  const KORMathVector normal = tangent ^ KORMathVector(0.3, -0.5, 0.8);
  KORMathSetOfVectors field(10);
  field.SetVector(normal, 1);
  field.SetVector(normal + 0.25 * tangent, 2);
  KORCrvVertexG2Modification* modification =
      CreateCrvVertexG2Modification(container.Factory(), curve, 1, 0, &field, ADVANCED);
  modification->Run();
  EXPECT_LT(KORSmoothPole(curve, 2).DistanceTo(before[1]), 1e-12);
  EXPECT_LT((KORSmoothPole(curve, 3) - before[2] - field.GetVector(2)).Norm(), 1e-12);
  Remove(modification);

  KORNurbsCurve* second = KORSmoothCurve(container.Factory(), 3, 10);
  KORMathSetOfVectors pole3Only(10);
  pole3Only.SetVector(normal + 0.25 * tangent, 2);
  modification = CreateCrvVertexG2Modification(container.Factory(), second, 2, 0, &pole3Only, BASIC);
  EXPECT_LT(KORSmoothPole(second, 2).DistanceTo(before[1]), 1e-12);
  EXPECT_LT((KORSmoothPole(second, 3) - before[2] - 0.25 * tangent).Norm(), 1e-12);
  Remove(modification);
}

// A p-NURBS moves in (u, v) by the first two components and keeps its end tangent.
TEST(KORCrvVertexG2Modification, PNurbsMovesInItsParameterPlane)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORSmoothTilted(0, 0, 0), KORMathVector(1, 0.2, 0),
                                                      KORMathVector(0, 1, 0.4)));
  KORKnotVector knots = KORSmoothKnots(3, 8);
  const double uv[16] = {0, 0, 1, 2, 2, -1, 3, 0.5, 4, 1, 5, 3, 6, 2, 7, 0};
  KORPNurbs* pcurve = factory->CreatePNurbs(knots, 0, uv, nullptr, plane, KORParameterizationAsGiven);
  KORMathSetOfVectors field(8);
  for (long i = 0; i < 8; ++i)
    field.SetVector(KORMathVector(0.3, -0.2 * i, 7.0), i);
  KORCrvVertexG2Modification* modification = CreateCrvVertexG2Modification(factory, pcurve, 1, 0, &field, BASIC);
  Remove(modification);
  const KORSurParam first = KORSmoothUV(pcurve, 1), second = KORSmoothUV(pcurve, 2);
  const KORSurParam fifth = KORSmoothUV(pcurve, 5);
  EXPECT_EQ(first.GetParamU(), 0.0);
  EXPECT_EQ(first.GetParamV(), 0.0);
  // Pole 2 slides along (1, 2) by the projection of (0.3, -0.2).
  const double lambda = (0.3 * 1 - 0.2 * 2) / 5.0;
  EXPECT_NEAR(second.GetParamU(), 1 + lambda, 1e-12);
  EXPECT_NEAR(second.GetParamV(), 2 + 2 * lambda, 1e-12);
  EXPECT_NEAR(fifth.GetParamU(), 4.3, 1e-12);
  EXPECT_NEAR(fifth.GetParamV(), 1 - 0.8, 1e-12);
}

// A null curve, a continuity outside 0..2, a field of another size than the pole count and a NaN
// displacement are refused before any pole moves; a curve with too few poles is left alone.
TEST(KORCrvVertexG2Modification, RefusesBadInputBeforeChangingTheCurve)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KORSmoothCurve(factory, 3, 8);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  const KORMathSetOfVectors field = G2ModField(8, 1.0), shortField = G2ModField(7, 1.0);
  EXPECT_EQ(KORFrFDiagnosticOf([&] {
              CreateCrvVertexG2Modification(factory, static_cast<KORNurbsCurve*>(nullptr), 1, 1, &field, BASIC);
            }),
            "Can not create a KORCrvVertexG2Modification with a NULL KORNurbsCurve or KORPNurbs.");
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] {
              CreateCrvVertexG2Modification(factory, static_cast<KORPNurbs*>(nullptr), 1, 1, &field, BASIC);
            }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateCrvVertexG2Modification(factory, curve, 1, 1, &shortField, BASIC); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateCrvVertexG2Modification(factory, curve, 3, 0, &field, BASIC); }),
            0x20008u);
  KORMathSetOfVectors poisoned = G2ModField(8, 1.0);
  poisoned.SetVector(KORMathVector(std::numeric_limits<double>::quiet_NaN(), 0, 0), 6);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateCrvVertexG2Modification(factory, curve, 0, 0, &poisoned, BASIC); }),
            0x20008u);
  KORCrvVertexG2Modification* modification = CreateCrvVertexG2Modification(factory, curve, 2, 2, &field, ADVANCED);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { modification->SetMovingField(&shortField); }), 0x20008u);
  modification->SetContinuityOnBorder(2, 2);
  EXPECT_EQ(KORSmoothPoles(*curve).size(), before.size());
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(KORSmoothPole(curve, static_cast<long>(i) + 1).DistanceTo(before[i]), 0.0);
  // 4 poles cannot hold continuity 2 at both ends plus a free pole: nothing moves.
  KORNurbsCurve* small = KORSmoothCurve(factory, 3, 4);
  const std::vector<KORMathPoint> smallBefore = KORSmoothPoles(*small);
  const KORMathSetOfVectors smallField = G2ModField(4, 1.0);
  Remove(modification);
  modification = CreateCrvVertexG2Modification(factory, small, 2, 1, &smallField, BASIC);
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(KORSmoothPole(small, i + 1).DistanceTo(smallBefore[i]), 0.0);
  Remove(modification);
}

// Changed in place, the curve keeps its tag and is saved and loaded with its new poles.
TEST(KORCrvVertexG2Modification, ModifiedCurveKeepsItsTagThroughSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KORSmoothCurve(factory, 3, 9);
  curve->SetMode(KORTOVMode(1));
  const unsigned long tag = curve->GetPersistentTag();
  const KORMathSetOfVectors field = G2ModField(9, 0.7);
  KORCrvVertexG2Modification* modification = CreateCrvVertexG2Modification(factory, curve, 2, 2, &field, BASIC);
  Remove(modification);
  EXPECT_EQ(factory->FindObjectFromTag(tag), curve);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  for (long i = 1; i <= 9; ++i)
    EXPECT_EQ(KORSmoothPole(back, i).DistanceTo(KORSmoothPole(curve, i)), 0.0);
  KORCloseTOVContainer(reloaded);
}
