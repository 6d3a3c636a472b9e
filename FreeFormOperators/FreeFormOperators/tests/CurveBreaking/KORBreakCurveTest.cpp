#include "KORBreakCurve.h"

#include "CurveDegree/KORNurbsCurveTestKit.h"
#include "KORPNurbs.h"
#include "KORPointOnCurve.h"
#include "KORRaisedId.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct BreakOperatorDeleter
{
  void operator()(KORBreakCurve* iOperator) const { Remove(iOperator); }
};
using BreakPtr = std::unique_ptr<KORBreakCurve, BreakOperatorDeleter>;

KORPointOnCurve* BreakPointAt(KORGeoFactory* iFactory, KORCurve* iCurve, double iParameter)
{
  KORCrvParam param;
  iCurve->CreateParam(iParameter, param);
  return iFactory->CreatePointOnCurve(param, iCurve);
}

KORPNurbs* BreakPNurbs(KORGeoFactory* iFactory)
{
  return KitPNurbs(iFactory, KORFrFCylinderRuling(iFactory)->GetSurface(), 3, 6);
}

// The largest gap between a refilled curve, which keeps its own parameter range, and the stretch
// [iLow, iHigh] of a curve, at 200 equal ratios of the two ranges.
double BreakGapToStretch(const KORCurve* iRefilled, const KORCurve* iCurve, double iLow, double iHigh)
{
  double low = 0, high = 0;
  KitLimits(iRefilled, low, high);
  return KitGap(KitSamples(iRefilled, KitParameters(low, high, 200)), KitSamples(iCurve, KitParameters(iLow, iHigh, 200)));
}

// Both pieces, each checked against the curve at 200 of its own parameters: they reproduce the curve
// and the first ends where the second starts, at the break.
void BreakExpectPiecesReproduce(KORBreakCurve& iBreak, const KORCurve* iCurve, double iParameter)
{
  ASSERT_EQ(iBreak.GetNumberOfBreakCurves(), 2);
  iBreak.BeginningBreakCurve();
  KORMathPoint ends[2][2];
  for (int k = 0; k < 2; ++k)
  {
    SCOPED_TRACE(k);
    if (k == 1)
    {
      ASSERT_TRUE(iBreak.NextBreakCurve());
    }
    const KORCurve* piece = iBreak.GetBreakCurve();
    double low = 0, high = 0;
    KitLimits(piece, low, high);
    double curveLow = 0, curveHigh = 0;
    KitLimits(iCurve, curveLow, curveHigh);
    EXPECT_NEAR(low, k == 0 ? curveLow : iParameter, 1e-12);
    EXPECT_NEAR(high, k == 0 ? iParameter : curveHigh, 1e-12);
    const std::vector<double> parameters = KitParameters(low, high, 200);
    EXPECT_LT(KitGap(KitSamples(piece, parameters), KitSamples(iCurve, parameters)), 1e-12);
    ends[k][0] = KitPoint(piece, low);
    ends[k][1] = KitPoint(piece, high);
  }
  EXPECT_FALSE(iBreak.NextBreakCurve());
  EXPECT_LT(ends[0][1].DistanceTo(ends[1][0]), 1e-12);
  EXPECT_LT(ends[0][1].DistanceTo(KitPoint(iCurve, iParameter)), 1e-12);
}
} // namespace

// Breaking at a point inside the curve, or at an inner knot, gives two pieces that are the curve.
TEST(KORBreakCurve, PiecesReproduceTheCurveAndMeetAtTheBreak)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (const bool rational : {false, true})
  {
    SCOPED_TRACE(rational ? "rational" : "plain");
    KORNurbsCurve* curve = KitCurve(factory, 3, 7, rational);
    double low = 0, high = 0;
    KitLimits(curve, low, high);
    const double t = low + 0.4137 * (high - low);
    BreakPtr atPoint(CreateBreakCurve(factory, BreakPointAt(factory, curve, t), BASIC));
    BreakExpectPiecesReproduce(*atPoint, curve, t);
    const double* knots = nullptr;
    curve->GetKnotVector()->GetKnots(knots);
    BreakPtr atKnot(CreateBreakCurve(factory, curve, 4, BASIC));
    BreakExpectPiecesReproduce(*atKnot, curve, knots[3]);
  }
}

// A relimited curve breaks within its limits.
TEST(KORBreakCurve, RelimitedCurveBreaksWithinItsLimits)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 4, 6);
  double low = 0, high = 0;
  KitLimits(curve, low, high);
  curve->SetLimits(KORCrvLimits(low + 0.9, high - 0.7, curve->GetParamReference()));
  const double t = low + 0.55 * (high - low);
  BreakPtr broken(CreateBreakCurve(factory, BreakPointAt(factory, curve, t), BASIC));
  BreakExpectPiecesReproduce(*broken, curve, t);
}

// The pieces of a p-NURBS are p-NURBS on its support, where the curve runs.
TEST(KORBreakCurve, PNurbsPiecesStayOnTheSupport)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPNurbs* curve = BreakPNurbs(factory);
  double low = 0, high = 0;
  KitLimits(curve, low, high);
  const double t = low + 0.63 * (high - low);
  BreakPtr broken(CreateBreakCurve(factory, BreakPointAt(factory, curve, t), BASIC));
  BreakExpectPiecesReproduce(*broken, curve, t);
  broken->BeginningBreakCurve();
  do
  {
    auto* piece = dynamic_cast<KORPNurbs*>(broken->GetBreakCurve());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetSurface(), curve->GetSurface());
  } while (broken->NextBreakCurve());
  // A p-NURBS already there takes a piece; a NURBS curve is refused.
  KORPNurbs* target = BreakPNurbs(factory);
  broken->BeginningBreakCurve();
  broken->SetGlobalBreakCurve(target);
  EXPECT_LT(BreakGapToStretch(target, curve, low, t), 1e-12);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { broken->SetGlobalBreakCurve(KitCurve(factory, 3, 7)); }),
            0x20003u);
}

// Before Run there is no piece; a NURBS curve takes a piece in place, keeping its tag, and a line is
// refused.
TEST(KORBreakCurve, CursorAndRefilling)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 3, 7);
  double low = 0, high = 0;
  KitLimits(curve, low, high);
  const double t = low + 0.3 * (high - low);
  BreakPtr broken(CreateBreakCurve(factory, BreakPointAt(factory, curve, t), ADVANCED));
  EXPECT_EQ(broken->GetNumberOfBreakCurves(), 0);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { broken->GetBreakCurve(); }), 0x20003u);
  broken->Run();
  broken->Run();
  EXPECT_EQ(broken->GetNumberOfBreakCurves(), 2);
  KORNurbsCurve* target = KitCurve(factory, 2, 3, true);
  const unsigned long tag = target->GetPersistentTag();
  ASSERT_TRUE(broken->NextBreakCurve());
  broken->SetGlobalBreakCurve(target);
  EXPECT_EQ(target->GetPersistentTag(), tag);
  EXPECT_LT(BreakGapToStretch(target, curve, t, high), 1e-12);
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 1));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { broken->SetGlobalBreakCurve(line); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { broken->SetGlobalBreakCurve(nullptr); }), 0x20003u);
  EXPECT_FALSE(broken->NextBreakCurve());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { broken->SetGlobalBreakCurve(target); }), 0x20003u);
}

// A break parameter at or beyond a limit and a knot index outside 1..knots raise
// 0x20008; null arguments and curves of another kind raise 0x20003 with the missing type.
TEST(KORBreakCurve, BadBreaksAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 3, 5);
  double low = 0, high = 0;
  KitLimits(curve, low, high);
  const long knotCount = curve->GetKnotVector()->GetNumberOfKnots();
  // A relimited copy has points on its support beyond its limits.
  KORNurbsCurve* shorter = KitCurve(factory, 3, 5);
  shorter->SetLimits(KORCrvLimits(low + 1.0, high - 1.0, shorter->GetParamReference()));
  const auto made = [](KORBreakCurve* iOperator) { Remove(iOperator); };
  const auto at = [&](KORNurbsCurve* iCurve, double iParameter)
  { made(CreateBreakCurve(factory, BreakPointAt(factory, iCurve, iParameter), BASIC)); };
  KORPointOnCurve* onLine = BreakPointAt(factory, container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)), 0.5);
  KitExpectRefusals("KORBreakCurve", {
    {"at the start", [&] { at(curve, low); }, 0x20008u, nullptr},
    {"at the end", [&] { at(curve, high); }, 0x20008u, nullptr},
    {"at a relimited end", [&] { at(shorter, high - 1.0); }, 0x20008u, nullptr},
    {"before a relimited start", [&] { at(shorter, low + 0.5); }, 0x20008u, nullptr},
    {"beyond a relimited end", [&] { at(shorter, high - 0.2); }, 0x20008u, nullptr},
    {"first knot", [&] { made(CreateBreakCurve(factory, curve, 1, BASIC)); }, 0x20008u, nullptr},
    {"last knot", [&] { made(CreateBreakCurve(factory, curve, knotCount, BASIC)); }, 0x20008u, nullptr},
    {"knot 0", [&] { made(CreateBreakCurve(factory, curve, 0, BASIC)); }, 0x20008u, nullptr},
    {"knot past the count", [&] { made(CreateBreakCurve(factory, curve, knotCount + 1, BASIC)); }, 0x20008u,
     nullptr},
    {"negative knot", [&] { made(CreateBreakCurve(factory, curve, -3, BASIC)); }, 0x20008u, nullptr},
    {"null point", [&] { made(CreateBreakCurve(factory, static_cast<KORPointOnCurve*>(nullptr), BASIC)); },
     0x20003u, "KORPointOnCurve"},
    {"null curve", [&] { made(CreateBreakCurve(factory, static_cast<KORNurbsCurve*>(nullptr), 2, BASIC)); },
     0x20003u, "KORNurbsCurve"},
    {"null factory", [&] { made(CreateBreakCurve(nullptr, curve, 2, BASIC)); }, 0x20003u, "KORGeoFactory"},
    {"point on a line", [&] { made(CreateBreakCurve(factory, onLine, BASIC)); }, 0x20003u, "KORNurbsCurve"},
  });
}

// A curve of no length breaks into two curves at its point.
TEST(KORBreakCurve, CurveOfNoLengthBreaksIntoPoints)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint where(-4.0, 1.5, 2.75);
  KORNurbsCurve* curve = KitPointCurve(factory, where);
  BreakPtr broken(CreateBreakCurve(factory, curve, 3, BASIC));
  BreakExpectPiecesReproduce(*broken, curve, [&] {
    const double* knots = nullptr;
    curve->GetKnotVector()->GetKnots(knots);
    return knots[2];
  }());
  broken->BeginningBreakCurve();
  const KORCurve* piece = broken->GetBreakCurve();
  double low = 0, high = 0;
  KitLimits(piece, low, high);
  EXPECT_LT(KitPoint(piece, 0.5 * (low + high)).DistanceTo(where), 1e-12);
}

// A piece made in the factory is saved and read back.
TEST(KORBreakCurve, PiecesSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 3, 6, true);
  BreakPtr broken(CreateBreakCurve(factory, curve, 3, BASIC));
  KORCurve* piece = broken->GetBreakCurve();
  EXPECT_EQ(KitExpectSurvivesSaveAndLoad(factory, piece), 3);
}
