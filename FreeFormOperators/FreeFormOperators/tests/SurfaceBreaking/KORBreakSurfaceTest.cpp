#include "KORBreakSurface.h"
#include "KORFrFOpeInputError.h"
#include "KORListPtrKORPCurve.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORRaisedId.h"
#include "KORSurfaceBreakingFixture.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace
{
struct BreakSurfaceRect
{
  double u0, u1, v0, v1;
};

// Each piece has the rectangle as its limits and is the surface there: checked on a 21 x 21 grid,
// borders included, at the same (u, v).
void BreakSurfaceExpectPieces(const KORSurface* iSurface, const std::vector<KORSurface*>& iPieces,
                              const std::vector<BreakSurfaceRect>& iRects)
{
  ASSERT_EQ(iPieces.size(), iRects.size());
  for (size_t k = 0; k < iPieces.size(); ++k)
  {
    ASSERT_NE(dynamic_cast<KORNurbsSurface*>(iPieces[k]), nullptr) << k;
    const BreakSurfaceRect& rect = iRects[k];
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    SurfaceBreakingLimits(iPieces[k], u0, v0, u1, v1);
    EXPECT_NEAR(u0, rect.u0, 1e-12) << k;
    EXPECT_NEAR(u1, rect.u1, 1e-12) << k;
    EXPECT_NEAR(v0, rect.v0, 1e-12) << k;
    EXPECT_NEAR(v1, rect.v1, 1e-12) << k;
    double worst = 0.0;
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j)
      {
        const double u = rect.u0 + (rect.u1 - rect.u0) * i / 20.0, v = rect.v0 + (rect.v1 - rect.v0) * j / 20.0;
        worst = std::max(worst, SurfaceBreakingPoint(iPieces[k], u, v).DistanceTo(SurfaceBreakingPoint(iSurface, u, v)));
      }
    EXPECT_LT(worst, 1e-12) << "piece " << k;
  }
}

double BreakSurfaceIsoGap(const KORSurface* iFirst, const KORSurface* iSecond, long iKind, double iValue, double iLow,
                          double iHigh)
{
  double worst = 0.0;
  for (int k = 0; k <= 40; ++k)
  {
    const double t = iLow + (iHigh - iLow) * k / 40.0;
    const double u = iKind == 1 ? iValue : t, v = iKind == 1 ? t : iValue;
    worst = std::max(worst, SurfaceBreakingPoint(iFirst, u, v).DistanceTo(SurfaceBreakingPoint(iSecond, u, v)));
  }
  return worst;
}

KORPLine* BreakSurfaceLine(KORGeoFactory* iFactory, KORSurface* iSurface, double iU0, double iV0, double iU1,
                           double iV1)
{
  return iFactory->CreatePLine(SurfaceBreakingParam(iSurface, iU0, iV0), SurfaceBreakingParam(iSurface, iU1, iV1), iSurface);
}
} // namespace

TEST(KORBreakSurfaceTest, IsoLineBreakGivesTwoPiecesThatAreTheSurfaceAndShareTheLine)
{
  struct Case
  {
    bool rational;
    long kind;    // 1 constant u, 2 constant v
    double value; // the iso value; an inner knot too
    bool reversed;
  };
  const Case cases[] = {{false, 1, 1.37, false}, {true, 1, 2.0, true}, {false, 2, 0.5, false}, {true, 2, -0.21, true}};
  for (const Case& test : cases)
  {
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORNurbsSurface* surface = SurfaceBreakingPatch(factory, test.rational);
    double uL = 0, vL = 0, uH = 0, vH = 0;
    SurfaceBreakingLimits(surface, uL, vL, uH, vH);
    const double a = test.reversed ? 1.0 : 0.0, b = 1.0 - a;
    KORPLine* line = test.kind == 1
                       ? BreakSurfaceLine(factory, surface, test.value, vL + 0.9 * a + 0.1 * b, test.value, vL + 0.9 * b)
                       : BreakSurfaceLine(factory, surface, uL + 2.0 * a + 0.5 * b, test.value, uL + 2.0 * b, test.value);
    ASSERT_EQ(static_cast<long>(line->IsIsoParametric()), test.kind);
    KORBreakSurface* breaker = CreateBreakSurface(factory, line, BASIC);
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(breaker->GetNumberOfBreakSurfaces(), 2);
    const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
    if (test.kind == 1)
      BreakSurfaceExpectPieces(surface, pieces, {{uL, test.value, vL, vH}, {test.value, uH, vL, vH}});
    else
      BreakSurfaceExpectPieces(surface, pieces, {{uL, uH, vL, test.value}, {uL, uH, test.value, vH}});
    ASSERT_EQ(pieces.size(), 2u);
    const double low = test.kind == 1 ? vL : uL, high = test.kind == 1 ? vH : uH;
    EXPECT_LT(BreakSurfaceIsoGap(pieces[0], pieces[1], test.kind, test.value, low, high), 1e-12);
    Remove(breaker);
    EXPECT_EQ(breaker, nullptr);
  }
}

TEST(KORBreakSurfaceTest, PointBreakGivesFourPiecesInOrderAroundThePoint)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, true);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurfaceBreakingLimits(surface, uL, vL, uH, vH);
  const double up = 1.61, vp = 0.5; // vp is an inner knot
  KORPointOnSurface* point = factory->CreatePointOnSurface(SurfaceBreakingParam(surface, up, vp), surface);
  KORBreakSurface* breaker = CreateBreakSurface(factory, point, BASIC);
  ASSERT_NE(breaker, nullptr);
  const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
  BreakSurfaceExpectPieces(surface, pieces,
                           {{uL, up, vL, vp}, {uL, up, vp, vH}, {up, uH, vL, vp}, {up, uH, vp, vH}});
  ASSERT_EQ(pieces.size(), 4u);
  // Neighbours meet along the two iso lines through the point.
  EXPECT_LT(BreakSurfaceIsoGap(pieces[0], pieces[1], 2, vp, uL, up), 1e-12);
  EXPECT_LT(BreakSurfaceIsoGap(pieces[2], pieces[3], 2, vp, up, uH), 1e-12);
  EXPECT_LT(BreakSurfaceIsoGap(pieces[0], pieces[2], 1, up, vL, vp), 1e-12);
  EXPECT_LT(BreakSurfaceIsoGap(pieces[1], pieces[3], 1, up, vp, vH), 1e-12);
  Remove(breaker);
}

TEST(KORBreakSurfaceTest, IterationHandsOutNewSurfacesAndRefusesOffThePieces)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  KORBreakSurface* breaker = CreateBreakSurface(factory, BreakSurfaceLine(factory, surface, 1.5, 0, 1.5, 1), ADVANCED);
  ASSERT_NE(breaker, nullptr);
  // Not run: no piece, none current.
  EXPECT_EQ(breaker->GetNumberOfBreakSurfaces(), 0);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { breaker->GetBreakSurface(); }),
            KORFrFDiagnosticOf([] { KORFrFRaise(0x20003, __FILE__, __LINE__, "BreakSurface", "CreateBreakSurface"); }));
  breaker->Run();
  // The first piece is current without BeginningBreakSurface; each call makes a new surface.
  KORSurface* first = breaker->GetBreakSurface();
  KORSurface* again = breaker->GetBreakSurface();
  EXPECT_NE(first, again);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  SurfaceBreakingLimits(again, u0, v0, u1, v1);
  EXPECT_NEAR(u1, 1.5, 1e-12);
  EXPECT_EQ(breaker->NextBreakSurface(), 1);
  SurfaceBreakingLimits(breaker->GetBreakSurface(), u0, v0, u1, v1);
  EXPECT_NEAR(u0, 1.5, 1e-12);
  EXPECT_EQ(breaker->NextBreakSurface(), 0);
  EXPECT_EQ(breaker->NextBreakSurface(), 0);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { breaker->GetBreakSurface(); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { breaker->SetGlobalBreakSurface(first); }), 0x20003u);
  breaker->BeginningBreakSurface();
  EXPECT_NE(breaker->GetBreakSurface(), nullptr);
  Remove(breaker);
}

TEST(KORBreakSurfaceTest, SetGlobalBreakSurfaceHandsBackAModifiedPieceAndRefusesOtherSurfaces)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  KORBreakSurface* breaker = CreateBreakSurface(factory, BreakSurfaceLine(factory, surface, 0, 0.2, 3, 0.2), BASIC);
  ASSERT_NE(breaker, nullptr);
  breaker->NextBreakSurface();
  auto* piece = dynamic_cast<KORNurbsSurface*>(breaker->GetBreakSurface());
  ASSERT_NE(piece, nullptr);
  KORMathPoint pole;
  piece->GetOneControlPoint(2, 3, pole);
  const KORMathPoint moved(pole.GetX() + 0.25, pole.GetY() - 0.5, pole.GetZ() + 1.0);
  piece->SetOneControlPoint(2, 3, moved);
  breaker->SetGlobalBreakSurface(piece);
  auto* back = dynamic_cast<KORNurbsSurface*>(breaker->GetBreakSurface());
  ASSERT_NE(back, nullptr);
  KORMathPoint read;
  back->GetOneControlPoint(2, 3, read);
  EXPECT_LT(read.DistanceTo(moved), 1e-15);
  // The first piece and the input surface are untouched.
  breaker->BeginningBreakSurface();
  KORSurface* first = breaker->GetBreakSurface();
  EXPECT_LT(SurfaceBreakingPoint(first, 1.0, -0.5).DistanceTo(SurfaceBreakingPoint(surface, 1.0, -0.5)), 1e-12);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { breaker->SetGlobalBreakSurface(plane); }),
            KORFrFDiagnosticOf([] { KORFrFRaise(0x20003, __FILE__, __LINE__, "BreakSurface", "SetGlobalBreakSurface"); }));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { breaker->SetGlobalBreakSurface(nullptr); }), 0x20003u);
  Remove(breaker);
}

TEST(KORBreakSurfaceTest, SecondRunMakesThePiecesAgainForTheMovedLine)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, true);
  KORPLine* line = BreakSurfaceLine(factory, surface, 0.5, 0, 0.5, 1);
  KORBreakSurface* breaker = CreateBreakSurface(factory, line, BASIC);
  ASSERT_NE(breaker, nullptr);
  breaker->NextBreakSurface();
  line->Set(SurfaceBreakingParam(surface, 2.25, 0.0), SurfaceBreakingParam(surface, 2.25, 1.0), surface);
  breaker->Run();
  breaker->Run();
  EXPECT_EQ(breaker->GetNumberOfBreakSurfaces(), 2);
  const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
  BreakSurfaceExpectPieces(surface, pieces, {{0, 2.25, -1, 2}, {2.25, 3, -1, 2}});
  // A failing run keeps the pieces it had.
  line->Set(SurfaceBreakingParam(surface, 3.0, 0.0), SurfaceBreakingParam(surface, 3.0, 1.0), surface);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { breaker->Run(); }), 0x20008u);
  EXPECT_EQ(breaker->GetNumberOfBreakSurfaces(), 2);
  BreakSurfaceExpectPieces(surface, SurfaceBreakingPieces(*breaker), {{0, 2.25, -1, 2}, {2.25, 3, -1, 2}});
  Remove(breaker);
}

TEST(KORBreakSurfaceTest, CutsOnABorderAreRefusedBeforeAnythingIsMade)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  // On a border: a piece would have no width.
  const std::array<std::array<double, 2>, 3> points = {{{0.0, 0.5}, {1.5, 2.0}, {3.0, -1.0}}};
  for (const auto& uv : points)
  {
    KORPointOnSurface* point = factory->CreatePointOnSurface(SurfaceBreakingParam(surface, uv[0], uv[1]), surface);
    KORBreakSurface* breaker = nullptr;
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { breaker = CreateBreakSurface(factory, point, BASIC); }), 0x20008u)
      << uv[0] << " " << uv[1];
    EXPECT_EQ(breaker, nullptr);
  }
  KORBreakSurface* breaker = nullptr;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
              [&] { breaker = CreateBreakSurface(factory, BreakSurfaceLine(factory, surface, 0, 0, 0, 1), BASIC); }),
            0x20008u);
  EXPECT_EQ(breaker, nullptr);
}

TEST(KORBreakSurfaceTest, CreatorsCheckTheirInputsInOrderAndChooseTheCut)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  KORPLine* iso = BreakSurfaceLine(factory, surface, 1.2, 0, 1.2, 1);
  KORPointOnSurface* point = factory->CreatePointOnSurface(SurfaceBreakingParam(surface, 1, 1), surface);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  KORPLine* onPlane = factory->CreatePLine(SurfaceBreakingParam(plane, 0, 0), SurfaceBreakingParam(plane, 0, 1), plane);
  KORPointOnSurface* pointOnPlane = factory->CreatePointOnSurface(SurfaceBreakingParam(plane, 0, 0), plane);
  KORListPtrKORPCurve empty, planeList, nullList;
  planeList.Append(onPlane);
  nullList.Append(nullptr);
  const auto expected = [](const char* iSecond)
  { return KORFrFDiagnosticOf([&] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBreakSurface", iSecond); }); };
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, static_cast<KORPCurve*>(nullptr), BASIC); }),
            expected("KORPCurve"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(nullptr, iso, BASIC); }), expected("KORGeoFactory"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, onPlane, BASIC); }), expected("KORNurbsSurface"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, empty, BASIC); }), expected("Pas de Pcurves!!"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(nullptr, planeList, BASIC); }), expected("KORGeoFactory"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, planeList, BASIC); }), expected("KORNurbsSurface"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, nullList, BASIC); }), expected("KORPCurve"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, static_cast<KORPointOnSurface*>(nullptr), BASIC); }),
            expected("KORPointOnSurface"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(nullptr, point, BASIC); }), expected("KORGeoFactory"));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, pointOnPlane, BASIC); }), expected("KORNurbsSurface"));

  // A p-line that is not iso: no operator, no error, alone or as the only entry of a list.
  KORPLine* diagonal = BreakSurfaceLine(factory, surface, 0, -0.5, 3, 1.5);
  KORBreakSurface* none = nullptr;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { none = CreateBreakSurface(factory, diagonal, BASIC); }), 0u);
  EXPECT_EQ(none, nullptr);
  KORListPtrKORPCurve diagonalList, isoList;
  diagonalList.Append(diagonal);
  EXPECT_EQ(CreateBreakSurface(factory, diagonalList, BASIC), nullptr);
  // A list of one iso line is the iso break.
  isoList.Append(iso);
  KORBreakSurface* fromList = CreateBreakSurface(factory, isoList, BASIC);
  ASSERT_NE(fromList, nullptr);
  BreakSurfaceExpectPieces(surface, SurfaceBreakingPieces(*fromList), {{0, 1.2, -1, 2}, {1.2, 3, -1, 2}});
  Remove(fromList);
  // Two iso lines in a chain go to the segmentation, which finds the iso line and cuts exactly.
  KORListPtrKORPCurve twoIso;
  twoIso.Append(BreakSurfaceLine(factory, surface, 0.0, 0.8, 1.3, 0.8));
  twoIso.Append(BreakSurfaceLine(factory, surface, 1.3, 0.8, 3.0, 0.8));
  KORBreakSurface* chained = CreateBreakSurface(factory, twoIso, BASIC);
  ASSERT_NE(chained, nullptr);
  BreakSurfaceExpectPieces(surface, SurfaceBreakingPieces(*chained), {{0, 3, -1, 0.8}, {0, 3, 0.8, 2}});
  Remove(chained);
  KORBreakSurface* nothing = nullptr;
  Remove(nothing);
  EXPECT_EQ(nothing, nullptr);
}

TEST(KORBreakSurfaceTest, PiecesSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, true);
  KORPointOnSurface* point = factory->CreatePointOnSurface(SurfaceBreakingParam(surface, 2.2, 0.1), surface);
  KORBreakSurface* breaker = CreateBreakSurface(factory, point, BASIC);
  ASSERT_NE(breaker, nullptr);
  const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
  Remove(breaker);
  KORGeoFactory* reloaded = nullptr;
  const std::vector<KORSurface*> back = SurfaceBreakingReloaded(factory, pieces, reloaded);
  ASSERT_NE(reloaded, nullptr);
  BreakSurfaceExpectPieces(surface, back,
                           {{0, 2.2, -1, 0.1}, {0, 2.2, 0.1, 2}, {2.2, 3, -1, 0.1}, {2.2, 3, 0.1, 2}});
  KORCloseTOVContainer(reloaded);
}
