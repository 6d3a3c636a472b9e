#include "Connect/Chamfer/KORChamferTestSupport.h"
#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Connect/Pieces/KORConnectDebugDrawing.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORChamferTool.h"
#include "KORChildProcess.h"
#include "KORConstantFilletTool.h"
#include "KORCreateConnect.h"
#include "KORLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTOVEntryPoints.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace
{
// What a caller of a rolling edge (a line over the floor) and of a chamfer (floor and wall) saves,
// and how many sections the pieces interpolated.
struct KORDebugDrawingScene
{
  std::string saved;
  long sections = 0;
  double resolution = 0.;
};

long KORDebugDrawingSections(KORConnect& iConnect)
{
  long sections = 0;
  iConnect.BeginningPiece();
  while (iConnect.NextPiece())
    sections += dynamic_cast<KORConnectPieceMk2&>(*iConnect.GetPiece()).GetTrackPoints().GetNumberOfPoints();
  return sections;
}

KORDebugDrawingScene KORDebugDrawingSceneSaved()
{
  KORDebugDrawingScene scene;
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  scene.resolution = factory->GetResolution();
  KORPlane* floor = container.PlaneZ0();
  KORSurLimits limits;
  limits.SetExtremities(-5., -5., 5., 5., nullptr);
  floor->SetLimits(limits);
  const KORConstantFilletTool ball(1.);
  KORCurve* line = factory->CreateLine(KORMathPoint(0., -3., 0.6), KORMathPoint(0., 3., 0.6));
  const KORConnectHolder rolling(CreateConnect(factory, line, 1, floor, 1, &ball, BASIC));
  EXPECT_EQ(rolling->GetNumberOfPieces(), 2);
  scene.sections += KORDebugDrawingSections(*rolling);

  const KORTestChamferCorner corner(factory, -1.);
  const KORChamferTool chamfer(0.4, 0.7, nullptr);
  const KORConnectHolder chamfered(CreateConnect(factory, corner.floor, -1, corner.wall, -1, &chamfer, BASIC));
  EXPECT_EQ(chamfered->GetNumberOfPieces(), 1);
  scene.sections += KORDebugDrawingSections(*chamfered);

  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  scene.saved = stream.str();
  return scene;
}

// The line "saved <size>" that a child wrote.
std::string KORDebugDrawingSavedLine(const std::string& iOut)
{
  const std::size_t at = iOut.find("saved ");
  return at == std::string::npos ? std::string() : iOut.substr(at, iOut.find('\n', at) - at);
}
} // namespace

// With the debug switches set (read once per process, hence the children) the caller saves as much as
// without them, and the drawings are found in their own container: a point on each support for every
// interpolated section at least, and nothing there without the switches.
TEST(KORConnectDebugDrawingTest, TheDrawingsNeverReachTheCallersSave)
{
  const auto run = [](bool iSwitches) {
    const char* value = iSwitches ? "1" : nullptr;
    const KORTestEnvironment switches{{"KORConnectMarchingDebug", value}, {"KORConnectInterpolDebug", value}};
    return KORRunInChildProcess([iSwitches] {
      const KORDebugDrawingScene scene = KORDebugDrawingSceneSaved();
      std::cout << "saved " << scene.saved.size() << std::endl;
      KORGeoFactory* drawings = KORConnectDebugDrawing::Container(scene.resolution);
      ASSERT_NE(drawings, nullptr);
      const long points = KORTestCountOf(drawings, KORCurveTypeCode::Point);
      const long lines = KORTestCountOf(drawings, KORCurveTypeCode::Line);
      if (!iSwitches)
      {
        EXPECT_EQ(points + lines, 0);
        return;
      }
      EXPECT_GE(points, 2 * scene.sections);
      EXPECT_GT(lines, 0);
    });
  };
  const KORChildRun off = run(false);
  const KORChildRun on = run(true);
  EXPECT_TRUE(off.Passed()) << off.Report();
  EXPECT_TRUE(on.Passed()) << on.Report();
  const std::string saved = KORDebugDrawingSavedLine(off.out);
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(KORDebugDrawingSavedLine(on.out), saved);
}
