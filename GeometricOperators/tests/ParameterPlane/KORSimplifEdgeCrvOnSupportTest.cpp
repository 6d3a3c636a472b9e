#include "KORSimplifEdgeCrvOnSupport.h"

#include "../Support/KOROperatorTestSupport.h"
#include "../Support/KORReloadedContainer.h"
#include "KORParameterPlaneLoops.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A chain of whole p-curves in the p-curve form.
struct SimplifChain
{
  std::vector<KORPCurve*> pCurves;
  std::vector<KORCrvParam> firsts;
  std::vector<KORCrvParam> lasts;

  void Add(KORPCurve* iPCurve)
  {
    KORCrvParam first, last;
    iPCurve->GetStartLimit(first);
    iPCurve->GetEndLimit(last);
    pCurves.push_back(iPCurve);
    firsts.push_back(first);
    lasts.push_back(last);
  }
  KORSimplifEdgeCrvOnSupport Simplifier(KORGeoFactory* iFactory, KORSurface* iSupport) const
  {
    return KORSimplifEdgeCrvOnSupport(iFactory, long(pCurves.size()), pCurves.data(), firsts.data(), lasts.data(),
                                      iSupport);
  }
};

std::vector<long> SimplifIndexes(KORSimplifEdgeCrvOnSupport& ioSimplifier)
{
  std::vector<long> indexes;
  ioSimplifier.BeginningInputCurve();
  while (ioSimplifier.NextInputCurve())
    indexes.push_back(ioSimplifier.GetSimplifiedCurveIndex());
  return indexes;
}

void ExpectUV(const KORPCurve* iPCurve, const KORCrvParam& iParam, double iU, double iV)
{
  double u, v;
  KORUVAt(iPCurve, iParam).GetParams(u, v);
  EXPECT_NEAR(u, iU, 1e-12);
  EXPECT_NEAR(v, iV, 1e-12);
}
} // namespace

// Pieces on one line or one circle join into one piece running from the first start to the last end;
// a bend or another kind keeps the pieces apart.
TEST(KORSimplifEdgeCrvOnSupportTest, JoinsPiecesOfOneLineOrCircle)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  SimplifChain collinear;
  collinear.Add(KORTestPLine(factory, plane, 0.0, 0.0, 1.0, 1.0));
  collinear.Add(KORTestPLine(factory, plane, 1.0, 1.0, 1.5, 1.5));
  collinear.Add(KORTestPLine(factory, plane, 1.5, 1.5, 3.0, 3.0));
  SimplifChain bent;
  bent.Add(KORTestPLine(factory, plane, 0.0, 0.0, 1.0, 0.0));
  bent.Add(KORTestPLine(factory, plane, 1.0, 0.0, 1.0, 1.0));
  bent.Add(KORTestPCircle(factory, plane, 1.0, 2.0, 1.0, -M_PI / 2, 0.0));
  SimplifChain quarters;
  for (int k = 0; k < 4; ++k)
    quarters.Add(KORTestPCircle(factory, plane, 2.0, -1.0, 0.5, k * M_PI / 2, (k + 1) * M_PI / 2));

  {
    KORSimplifEdgeCrvOnSupport simplifier = collinear.Simplifier(factory, plane);
    simplifier.Run();
    ASSERT_EQ(simplifier.GetNumberOfCurves(), 1);
    EXPECT_EQ(SimplifIndexes(simplifier), (std::vector<long>{0, 0, 0}));
    simplifier.BeginningCurve();
    ASSERT_TRUE(simplifier.NextCurve());
    KORPCurve* line = nullptr;
    KORCrvParam first, last;
    simplifier.GetPCurve(line, first, last);
    EXPECT_TRUE(line->IsATypeOf(0x03740004u));
    ExpectUV(line, first, 0.0, 0.0);
    ExpectUV(line, last, 3.0, 3.0);
    EXPECT_FALSE(simplifier.NextCurve());
  }
  {
    KORSimplifEdgeCrvOnSupport simplifier = bent.Simplifier(factory, plane);
    simplifier.Run();
    ASSERT_EQ(simplifier.GetNumberOfCurves(), 3);
    EXPECT_EQ(SimplifIndexes(simplifier), (std::vector<long>{0, 1, 2}));
    simplifier.BeginningCurve();
    for (KORPCurve* input : bent.pCurves)
    {
      ASSERT_TRUE(simplifier.NextCurve());
      KORPCurve* output = nullptr;
      KORCrvParam first, last;
      simplifier.GetPCurve(output, first, last);
      EXPECT_EQ(output, input);
    }
  }
  {
    KORSimplifEdgeCrvOnSupport simplifier = quarters.Simplifier(factory, plane);
    simplifier.Run();
    ASSERT_EQ(simplifier.GetNumberOfCurves(), 1);
    EXPECT_EQ(SimplifIndexes(simplifier), (std::vector<long>{0, 0, 0, 0}));
    simplifier.BeginningCurve();
    ASSERT_TRUE(simplifier.NextCurve());
    KORPCurve* circle = nullptr;
    KORCrvParam first, last;
    simplifier.GetPCurve(circle, first, last);
    ASSERT_TRUE(circle->IsATypeOf(0x03710004u));
    EXPECT_NEAR(static_cast<KORPCircle*>(circle)->GetRadius(), 0.5, 1e-12);
    // A full turn from and back to the first start.
    ExpectUV(circle, first, 2.5, -1.0);
    ExpectUV(circle, last, 2.5, -1.0);
    ExpectUV(circle, KORCrvParam(0.5, first, last), 1.5, -1.0);
  }
}

// A closed square chain starting in the middle of its bottom side: only with the closure the last
// half side joins the first, which then starts where the last one started.
TEST(KORSimplifEdgeCrvOnSupportTest, ClosureJoinsTheLastPieceWithTheFirst)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  SimplifChain square;
  const double corners[6][2] = {{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 0}};
  for (int k = 0; k < 5; ++k)
    square.Add(KORTestPLine(factory, plane, corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1]));
  for (const bool closure : {false, true})
  {
    SCOPED_TRACE(closure);
    KORSimplifEdgeCrvOnSupport simplifier = square.Simplifier(factory, plane);
    simplifier.SetClosureSimplification(closure);
    simplifier.Run();
    EXPECT_EQ(simplifier.GetNumberOfCurves(), closure ? 4 : 5);
    EXPECT_EQ(SimplifIndexes(simplifier), closure ? (std::vector<long>{0, 1, 2, 3, 0}) : (std::vector<long>{0, 1, 2, 3, 4}));
    simplifier.BeginningCurve();
    ASSERT_TRUE(simplifier.NextCurve());
    KORPCurve* bottom = nullptr;
    KORCrvParam first, last;
    simplifier.GetPCurve(bottom, first, last);
    ExpectUV(bottom, first, closure ? 0.0 : 1.0, 0.0);
    ExpectUV(bottom, last, 2.0, 0.0);
  }
}

// The edge-curve form: a joined piece gets a similar curve over a new p-line with points at its ends,
// made once, and they come back from a saved container; a copy iterates on its own.
TEST(KORSimplifEdgeCrvOnSupportTest, JoinedEdgeCurvesAreMadeOnceAndSurviveSaveAndLoad)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* pLines[2] = {KORTestPLine(factory, plane, 0.0, 1.0, 1.0, 1.0),
                          KORTestPLine(factory, plane, 1.0, 1.0, 4.0, 1.0)};
  KOREdgeCurve* edges[2];
  KORPointOnEdgeCurve* firsts[2];
  KORPointOnEdgeCurve* lasts[2];
  for (int k = 0; k < 2; ++k)
  {
    edges[k] = factory->CreateSimCurve(pLines[k]);
    KORCrvParam start, end;
    pLines[k]->GetStartLimit(start);
    pLines[k]->GetEndLimit(end);
    firsts[k] = factory->CreatePointOnEdgeCurve(pLines[k], start, edges[k]);
    lasts[k] = factory->CreatePointOnEdgeCurve(pLines[k], end, edges[k]);
  }
  KORSimplifEdgeCrvOnSupport simplifier(factory, 2, edges, pLines, firsts, lasts, plane);
  simplifier.Run();
  KORSimplifEdgeCrvOnSupport copy = simplifier;
  simplifier.BeginningCurve();
  ASSERT_TRUE(simplifier.NextCurve());
  KOREdgeCurve* edge = nullptr;
  KORPCurve* pCurve = nullptr;
  KORPointOnEdgeCurve* first = nullptr;
  KORPointOnEdgeCurve* last = nullptr;
  simplifier.GetEdgeCurve(edge, pCurve, first, last);
  ASSERT_NE(edge, nullptr);
  EXPECT_NE(edge, edges[1]);
  KOREdgeCurve* again = nullptr;
  KORPointOnEdgeCurve* firstAgain = nullptr;
  simplifier.GetEdgeCurve(again, pCurve, firstAgain, last);
  EXPECT_EQ(again, edge);
  EXPECT_EQ(firstAgain, first);
  KORCrvParam param;
  ASSERT_TRUE(last->GetParamOn(pCurve, param));
  ExpectUV(pCurve, param, 4.0, 1.0);
  // The copy has its own iteration, ended before it began.
  EXPECT_TRUE(copy.NextCurve());
  EXPECT_FALSE(copy.NextCurve());
  EXPECT_FALSE(simplifier.NextCurve());

  KORReloadedContainer reloaded(factory);
  auto* edgeBack = reloaded.Find<KOREdgeCurve>(edge);
  auto* lineBack = reloaded.Find<KORPCurve>(pCurve);
  auto* lastBack = reloaded.Find<KORPointOnEdgeCurve>(last);
  ASSERT_NE(edgeBack, nullptr);
  ASSERT_NE(lineBack, nullptr);
  ASSERT_NE(lastBack, nullptr);
  EXPECT_EQ(edgeBack->Next(nullptr), lineBack);
  ASSERT_TRUE(lastBack->GetParamOn(lineBack, param));
  ExpectUV(lineBack, param, 4.0, 1.0);
}
