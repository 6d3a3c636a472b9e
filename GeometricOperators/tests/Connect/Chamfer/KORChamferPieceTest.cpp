#include "KORChamferTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORChamferTool.h"
#include "KORChildProcess.h"
#include "KORCreateConnect.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A chamfer by two distances on the block's corner, run.
struct ChamferPieceCorner
{
  ChamferPieceCorner()
    : connect(CreateConnect(container.Factory(), corner.floor, -1, corner.wall, -1, &tool, BASIC)),
      pieces(KORTestChamferPieces(*connect))
  {
  }
  KOROperatorTestContainer container;
  KORTestChamferCorner corner{container.Factory(), -1.};
  const KORChamferTool tool{0.4, 0.7, nullptr};
  KORTestConnectPtr connect;
  std::vector<KORChamferPieceSurSurMk2*> pieces;
};
} // namespace

// The surface is made once; a later call hands the borders on the supports back and makes the ends
// asked again. The track parameters increase; the chamfer of two planes does not fold.
TEST(KORChamferPieceTest, ThePieceMakesItsSurfaceOnce)
{
  ChamferPieceCorner corner;
  ASSERT_EQ(corner.pieces.size(), 1u);
  KORChamferPieceSurSurMk2& piece = *corner.pieces[0];
  EXPECT_EQ(piece.GetOrientation(2), 2);
  EXPECT_EQ(piece.GetOrientation(0), -piece.GetOrientation(1));
  long code = 7;
  KORCrvParam any;
  EXPECT_FALSE(piece.TwistedSurface(any, any, 0, code));
  EXPECT_EQ(code, 0);

  const KORTestChamferSurface first(piece, 15);
  const KORTestChamferSurface second(piece, 15);
  EXPECT_EQ(second.surface, first.surface);
  EXPECT_EQ(second.status, first.status);
  EXPECT_EQ(second.borders[0], first.borders[0]);
  EXPECT_EQ(second.borders[1], first.borders[1]);
  EXPECT_NE(second.borders[2], nullptr);
  EXPECT_EQ(KORTestCountOf(corner.container.Factory(), KORSurfaceTypeCode::Chamfer), 1);
}

// The status compares the chamfer's own normal with the oriented normal of a support, whatever borders
// are asked for; a border on a support left out by the first call is made when asked later.
TEST(KORChamferPieceTest, TheStatusDoesNotDependOnTheBordersAskedFor)
{
  ChamferPieceCorner all;
  ChamferPieceCorner none;
  ASSERT_EQ(all.pieces.size(), 1u);
  ASSERT_EQ(none.pieces.size(), 1u);
  const KORTestChamferSurface withBorders(*all.pieces[0], 15);
  const KORTestChamferSurface withoutBorders(*none.pieces[0], 0);
  EXPECT_EQ(std::abs(withBorders.status), 1);
  EXPECT_EQ(withoutBorders.status, withBorders.status);
  for (KORGeometry* border : withoutBorders.borders)
    EXPECT_EQ(border, nullptr);
  const KORTestChamferSurface later(*none.pieces[0], 1);
  ASSERT_NE(later.borders[0], nullptr);
  EXPECT_TRUE(later.borders[0]->IsATypeOf(KORCurveTypeCode::PCurve));
}

// The surface takes the samples that cover the piece's range: all of them for the whole track, the two
// of one arc for a range inside it. A generic ruled chamfer runs along the track parameter.
TEST(KORChamferPieceTest, TheSurfaceCoversTheSamplesOfItsRange)
{
  for (bool whole : {true, false})
  {
    SCOPED_TRACE(whole);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORPlane* floor =
      KORTestChamferPlane(factory, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), -3., -3., 3., 3.);
    KORCylinder* drum =
      factory->CreateCylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.3), 1., -1., 5., 0., 2. * KORPI);
    const KORChamferTool tool(0.3, 0.5, nullptr);
    KORTestConnectPtr connect(CreateConnect(factory, floor, drum, &tool, BASIC));
    const auto pieces = KORTestChamferPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    KORChamferPieceSurSurMk2& piece = *pieces[0];
    const double* t = piece.GetTrackParameters().GetPoints();
    const long n = piece.GetNumberOfSamples();
    ASSERT_GT(n, 5);
    KORSurface* surface = nullptr;
    long status = 0;
    KORGeometry* borders[4] = {};
    double low = t[0];
    double high = t[n - 1];
    if (whole)
    {
      const KORTestChamferSurface made(piece, 15);
      surface = made.surface;
    }
    else
    {
      KORCrvParam inside;
      piece.ReportOnSupport(0.4 * t[3] + 0.6 * t[4], 0, inside);
      piece.CreateSurface(surface, status, inside, inside, 0, 15, borders);
      low = t[3];
      high = t[4];
    }
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->GetGeometricRep()->IsATypeOf(KORSurfaceTypeCode::GenericRuled));
    const KORTestRanges ranges = KORTestLimitsOf(*surface);
    EXPECT_NEAR(ranges.uMin, low, 1e-12);
    EXPECT_NEAR(ranges.uMax, high, 1e-12);
  }
}

// With the debug switches set when the library loads, a chamfer's tracks are drawn in a container of
// their own: the caller's container gets no point of them.
TEST(KORChamferPieceTest, DebugDrawingsStayOutOfTheContainer)
{
  const KORTestEnvironment switches{{"KORConnectMarchingDebug", "1"}, {"KORConnectInterpolDebug", "1"}};
  KOR_TEST_IN_CHILD_PROCESS();
  ChamferPieceCorner corner;
  ASSERT_EQ(corner.pieces.size(), 1u);
  EXPECT_EQ(KORTestCountOf(corner.container.Factory(), KORCurveTypeCode::Point), 0);
}
