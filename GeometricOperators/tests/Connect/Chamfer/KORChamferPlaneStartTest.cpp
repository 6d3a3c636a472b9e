#include "Analysis/KOREquationUse.h"
#include "Connect/Chamfer/KORChamferDistAngleEquation.h"
#include "Connect/Chamfer/KORChamferDistAngleInitSystem.h"
#include "Connect/Chamfer/KORChamferDistDistEquation.h"
#include "Connect/Chamfer/KORChamferDistDistInitSystem.h"
#include "Connect/Chamfer/KORChamferGeometry.h"
#include "Connect/Chamfer/KORChamferInit.h"
#include "KORChamferTool.h"
#include "KORCrvLimits.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

// Between two planes the start system of a chamfer on a p-line is affine: its roots come from a
// linear solve. They must be those of the general search, border by border, in a tilted frame off the
// origin, for both kinds of chamfer and every orientation.

namespace
{
// Two planes meeting at 70 degrees along the line O + s e, in a turned frame: plane 1 spanned by
// (e, a), plane 2 by (b, e), b turned 70 degrees from a about e.
struct ChamferTiltedPlanes
{
  explicit ChamferTiltedPlanes(KORGeoFactory* iFactory)
  {
    const KORMathVector e = Unit(KORMathVector(0.3, 0.8, -0.5));
    const KORMathVector a = Unit(e ^ KORMathVector(0.6, -0.2, 0.9));
    const KORMathVector c = e ^ a;
    const double angle = 70. * KORPI / 180.;
    const KORMathVector b = std::cos(angle) * a + std::sin(angle) * c;
    const KORMathPoint origin(4., -3., 7.);
    first = iFactory->CreatePlane(KORMathPlane(origin, e, a));
    second = iFactory->CreatePlane(KORMathPlane(origin, b, e));
    KORSurLimits limits;
    limits.SetExtremities(-1., 0., 3., 2., first->GetParamReference());
    first->SetLimits(limits);
    limits.SetExtremities(0., -1.5, 2.5, 3., second->GetParamReference());
    second->SetLimits(limits);
  }
  static KORMathVector Unit(const KORMathVector& iVector) { return iVector / iVector.Norm(); }

  KORPlane* first = nullptr;
  KORPlane* second = nullptr;
};

// The general search on the start system, as the finder ran it for every curve.
KORMathSetOfPointsND ChamferSearchedStarts(KORSurface* iFirst, const KORSurLimits& iLimits1, long iO1,
                                           KORSurface* iSecond, const KORSurLimits& iLimits2, long iO2,
                                           KORPLine* iLine, long iSide, const KORChamferTool& iTool)
{
  const KOREquationUse<KORSurface> firstUse(iFirst);
  const KOREquationUse<KORSurface> secondUse(iSecond);
  const KORChamferSurfaceFunctions first(iFirst);
  const KORChamferSurfaceFunctions second(iSecond);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iLine->GetGlobalEquationUV(u, v);
  double centre1[2];
  double centre2[2];
  KORChamferLimitsMiddle(iLimits1, centre1);
  KORChamferLimitsMiddle(iLimits2, centre2);
  std::unique_ptr<KORChamferInitSystem> system;
  if (iTool.GetType() == KORConnectToolType::ChamferDistances)
    system = std::make_unique<KORChamferDistDistInitSystem>(first.functions, iO1, second.functions, iO2, u, v, iSide,
                                                            iTool.GetFirstValue(), iTool.GetSecondValue(), centre1,
                                                            centre2);
  else
    system = std::make_unique<KORChamferDistAngleInitSystem>(first.functions, iO1, second.functions, iO2, u, v, iSide,
                                                             iTool.GetFirstValue(), iTool.GetSecondValue(), centre1,
                                                             centre2);
  KORCrvLimits lineLimits;
  iLine->GetLimits(lineLimits);
  double low = 0.;
  double high = 0.;
  lineLimits.GetExtremities(low, high);
  KORMathIntervalND box(3);
  if (iSide == 2)
  {
    KORChamferSetLimitAxes(iLimits1, 0, box);
    box.SetInterval(2, KORMathInterval(low, high));
  }
  else
  {
    box.SetInterval(0, KORMathInterval(low, high));
    KORChamferSetLimitAxes(iLimits2, 1, box);
  }
  const KORMathAttrString light(AttrSystemLightSingularityTreatment, 1);
  const KORMathAttrList options(light);
  KORMathSetOfPointsND roots(3);
  system->Solve(box, roots, &options);
  return roots;
}
} // namespace

TEST(KORChamferPlaneStartTest, TheAffineStartFindsTheRootsOfTheSearch)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const ChamferTiltedPlanes planes(factory);
  KORSurface* surfaces[2] = {planes.first, planes.second};
  KORSurLimits limits[2];
  planes.first->GetLimits(limits[0]);
  planes.second->GetLimits(limits[1]);
  const KORChamferTool tools[] = {KORChamferTool(0.4, 0.7, nullptr), KORChamferTool(0.5, 0.6, KORConnectToolType::ChamferDistanceAngle),
                                  KORChamferTool(1.2, 0.3, nullptr)};
  const bool corners[5][2] = {{false, false}, {false, true}, {true, true}, {true, false}, {false, false}};
  long found = 0;
  for (const KORChamferTool& tool : tools)
    for (long o1 : {1L, -1L})
      for (long o2 : {1L, -1L})
        for (int s = 1; s >= 0; --s)
        {
          // One finder given the borders in turn finds what a finder made for each finds.
          std::optional<KORChamferInit> reused;
          for (int b = 0; b < 4; ++b)
          {
            SCOPED_TRACE(testing::Message() << "type " << tool.GetType() << " o " << o1 << " " << o2 << " support "
                                            << s << " border " << b);
            const long side = s == 1 ? 2 : 1;
            const KORSurParam from = KORChamferLimitsCorner(surfaces[s], limits[s], corners[b][0], corners[b][1]);
            const KORSurParam to = KORChamferLimitsCorner(surfaces[s], limits[s], corners[b + 1][0], corners[b + 1][1]);
            KORPLine* line = factory->CreatePLine(from, to, surfaces[s]);
            KORCrvLimits lineLimits;
            line->GetLimits(lineLimits);
            const KORMathSetOfPointsND searched = ChamferSearchedStarts(
              surfaces[0], limits[0], o1, surfaces[1], limits[1], o2, line, side, tool);
            KORChamferInit finder(surfaces[0], limits[0], o1, surfaces[1], limits[1], o2, line, lineLimits, side,
                                  &tool);
            finder.Run();
            ASSERT_EQ(finder.GetNumberOfInits(), searched.GetNumberOfPoints());
            finder.Beginning();
            for (long k = 0; finder.Next(); ++k)
            {
              double root[3];
              finder.GetInitPoint(root);
              for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(root[j], searched.GetPoint(k)[j], 1e-9) << j;
              ++found;
            }
            if (reused)
              reused->SetCurve(line, lineLimits);
            else
              reused.emplace(surfaces[0], limits[0], o1, surfaces[1], limits[1], o2, line, lineLimits, side, &tool);
            reused->Run();
            ASSERT_EQ(reused->GetNumberOfInits(), finder.GetNumberOfInits());
            finder.Beginning();
            reused->Beginning();
            while (finder.Next() && reused->Next())
            {
              double root[3];
              double again[3];
              finder.GetInitPoint(root);
              reused->GetInitPoint(again);
              for (int j = 0; j < 3; ++j)
                EXPECT_EQ(again[j], root[j]) << j;
            }
            reused->ReleaseCurve();
            // Without a curve it finds nothing.
            EXPECT_EQ(reused->Run(), 0);
            EXPECT_EQ(reused->GetNumberOfInits(), 0);
          }
        }
  // Some borders cross the chamfer's tracks (where the sides put them within the limits); those
  // along the edge never do.
  EXPECT_GT(found, 4);
}
