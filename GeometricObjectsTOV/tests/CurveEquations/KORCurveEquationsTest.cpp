#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCurveEquationsManager.h"
#include "KORGeometryTOV.h"
#include "KORLine.h"
#include "KORLineTOV.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathPlane.h"
#include "KORStrictEquationsScope.h"

#include <gtest/gtest.h>

namespace
{
class KORCurveEquationsTest : public KORCurveTest
{
protected:
  // The square of side 1 in the XY plane, four arcs.
  KORTestPolylineTOV* Square(bool iClosed)
  {
    std::vector<KORMathPoint> vertices = {KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0),
                                          KORMathPoint(0, 1, 0)};
    if (!iClosed)
      vertices.push_back(KORMathPoint(0, 0, 0));
    return NewPolyline(vertices, iClosed);
  }
  static KORMathPoint ValueOf(const KORMathFunctionX* const (&iFunctions)[3], double iT)
  {
    return KORMathPoint(iFunctions[0]->Eval(iT), iFunctions[1]->Eval(iT), iFunctions[2]->Eval(iT));
  }
  // System count of an object.
  static unsigned long Count(KORBaseUnknown* iObject)
  {
    iObject->AddRef();
    return iObject->Release();
  }
};
} // namespace

TEST_F(KORCurveEquationsTest, ArcEquationsAreBuiltOnceAndAgreeWithTheCurve)
{
  KORTestPolylineTOV* square = Square(false);
  KORCurveTOV::EquationLock lock(*square);
  EXPECT_EQ(square->IsEquationComputed(2), 0);
  const KORMathFunctionX* arc2[3] = {};
  square->GetEquation(2, arc2[0], arc2[1], arc2[2]);
  EXPECT_EQ(square->IsEquationComputed(2), 1);
  EXPECT_EQ(square->IsEquationComputed(3), 0);
  const KORMathFunctionX* again[3] = {};
  square->GetEquation(2, again[0], again[1], again[2]);
  EXPECT_EQ(again[0], arc2[0]);
  EXPECT_EQ(square->_equationsBuilt, 1);
  for (double t : {0.0, 0.3, 1.0})
    KORExpectNearPoint(ValueOf(arc2, t), KOREvalAt(square->Interface(), 1.0 + t).point, 1e-15);

  // The global equation is piecewise over the arcs, in the global parameter.
  const KORMathFunctionX* global[3] = {};
  square->GetGlobalEquation(global[0], global[1], global[2]);
  for (double w = 0.05; w < 4.0; w += 0.25)
    KORExpectNearPoint(ValueOf(global, w), KOREvalAt(square->Interface(), w).point, 1e-15);

  // A change of limits keeps the equations, a change of shape drops them.
  square->SetLimits(KORCrvLimits(0.5, 3.5, square->GetParamReference()));
  EXPECT_EQ(square->IsEquationComputed(2), 1);
  square->IsModified();
  EXPECT_EQ(square->IsEquationComputed(2), 0);
}

TEST_F(KORCurveEquationsTest, PeriodicArcsWrapByTheArcCountOthersMustLieOnTheCurve)
{
  KORTestPolylineTOV* closed = Square(true);
  KORCurveTOV::EquationLock lock(*closed);
  const KORMathFunctionX* arc[3] = {};
  closed->GetEquation(2, arc[0], arc[1], arc[2]);
  for (long wrapped : {6L, 10L, -2L})
  {
    const KORMathFunctionX* other[3] = {};
    closed->GetEquation(wrapped, other[0], other[1], other[2]);
    EXPECT_EQ(other[0], arc[0]) << wrapped;
  }
  EXPECT_EQ(closed->_equationsBuilt, 1);

  KORTestPolylineTOV* open = Square(false);
  KORCurveTOV::EquationLock openLock(*open);
  for (long outside : {0L, 5L, 100L})
  {
    const KORMathFunctionX* f[3] = {};
    EXPECT_EQ(KORRaisedBy([&] { open->GetEquation(outside, f[0], f[1], f[2]); }).id, 0x20006u) << outside;
  }
  EXPECT_EQ(open->_equationsBuilt, 0);

  // A canonical curve has arc 1 only, which is also its global equation.
  KORLine* line = Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(2, 0, 0));
  line->Lock();
  const KORMathFunctionX* f[3] = {};
  const KORMathFunctionX* g[3] = {};
  line->GetEquation(1, f[0], f[1], f[2]);
  line->GetGlobalEquation(g[0], g[1], g[2]);
  EXPECT_EQ(f[0], g[0]);
  EXPECT_EQ(KORRaisedBy([&] { line->GetEquation(2, f[0], f[1], f[2]); }).id, 0x20006u);
  line->Unlock();
}

TEST_F(KORCurveEquationsTest, StrictModeGuardsUnlockedReadsAndLockedChanges)
{
  KORStrictEquationsScope strict;
  KORCircle* circle = Factory()->CreateCircle(1.0, KORMathPlane(), 0.0, KORPI);
  const KORMathFunctionX* f[3] = {};
  const KORRaised unlocked = KORRaisedBy([&] { circle->GetGlobalEquation(f[0], f[1], f[2]); });
  EXPECT_EQ(unlocked.id, 16u);
  EXPECT_EQ(unlocked.key, "GeoObInOpenEquation");
  EXPECT_EQ(KORRaisedBy([&] { circle->GetEquation(1, f[0], f[1], f[2]); }).id, 16u);

  const unsigned long count = Count(circle);
  circle->Lock();
  EXPECT_EQ(Count(circle), count + 1);
  circle->GetGlobalEquation(f[0], f[1], f[2]);
  EXPECT_EQ(KORRaisedBy([&] { circle->SetRadius(2.0); }).key, "GeoObInOpenEquation");
  circle->Unlock();
  EXPECT_EQ(Count(circle), count);
  // Once the cache exists, an unlocked arc equation is answered; a global equation is not.
  EXPECT_EQ(KORRaisedBy([&] { circle->GetEquation(1, f[0], f[1], f[2]); }).id, 0u);
  KORTestPolylineTOV* square = Square(false);
  square->Lock();
  square->GetGlobalEquation(f[0], f[1], f[2]);
  square->Unlock();
  EXPECT_EQ(KORRaisedBy([&] { square->GetEquation(1, f[0], f[1], f[2]); }).id, 0u);
  EXPECT_EQ(KORRaisedBy([&] { square->GetGlobalEquation(f[0], f[1], f[2]); }).id, 16u);

  // Unlock gives back only what Lock took: never more, whatever the mode was at Lock.
  circle->Unlock();
  EXPECT_EQ(Count(circle), count);
  KORGeometryTOV::KORTOVEquationThrow = 0;
  circle->Lock();
  KORGeometryTOV::KORTOVEquationThrow = 1;
  circle->Unlock();
  EXPECT_EQ(Count(circle), count);
  EXPECT_EQ(KORImplOf<KORCurveTOV>(circle)->GetLockCount(), 0);
}

TEST_F(KORCurveEquationsTest, ExtrapolationKeepsCachedEquationsAndBoxes)
{
  for (bool before : {false, true})
  {
    KORTestPolylineTOV* polyline =
      NewPolyline({KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 2, 0)}, false);
    KORMathBox arcBox;
    polyline->GetInternalMaxBoundingBox(2, arcBox);
    const KORMathFunctionX* arc2[3] = {};
    const KORMathFunctionX* global[3] = {};
    {
      KORCurveTOV::EquationLock lock(*polyline);
      polyline->GetEquation(2, arc2[0], arc2[1], arc2[2]);
      polyline->GetGlobalEquation(global[0], global[1], global[2]);
    }
    const int built = polyline->_equationsBuilt;
    polyline->AddArcs({KORMathPoint(5, 5, 5), KORMathPoint(6, 5, 5)}, before);

    EXPECT_EQ(polyline->GetNumberOfComponent(), 4) << before;
    const long first = 1 - polyline->GetIndexOffset();
    EXPECT_EQ(first, before ? -1 : 1);
    KORCurveTOV::EquationLock lock(*polyline);
    const KORMathFunctionX* kept[3] = {};
    polyline->GetEquation(2, kept[0], kept[1], kept[2]);
    EXPECT_EQ(kept[0], arc2[0]) << before;
    KORMathBox keptBox;
    polyline->GetInternalMaxBoundingBox(2, keptBox);
    EXPECT_EQ(keptBox.GetLow(), arcBox.GetLow()) << before;
    EXPECT_EQ(keptBox.GetHigh(), arcBox.GetHigh()) << before;

    // The global equation now covers the new arcs too.
    const KORMathFunctionX* extended[3] = {};
    polyline->GetGlobalEquation(extended[0], extended[1], extended[2]);
    EXPECT_EQ(extended[0], global[0]);
    KORCrvLimits maxLimits;
    polyline->GetMaxLimits(maxLimits);
    for (double w = maxLimits.GetLowParam() + 0.1; w < maxLimits.GetHighParam(); w += 0.3)
      KORExpectNearPoint(ValueOf(extended, w), KOREvalAt(polyline->Interface(), w).point, 1e-14);
    EXPECT_EQ(polyline->_equationsBuilt, built + 2) << before;
  }
}
