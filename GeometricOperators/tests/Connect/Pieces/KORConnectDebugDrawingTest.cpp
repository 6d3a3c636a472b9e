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
#include "KORPinnedModificationTime.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTOVEntryPoints.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
// The modification time the scene is saved with: the clock's would make two saves differ.
constexpr time_t KORDebugDrawingWrittenTime = 1000;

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

  EXPECT_TRUE(KORPinModificationTime(factory, KORDebugDrawingWrittenTime));
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  scene.saved = stream.str();
  return scene;
}

// Saved bytes as a line of text, for a child's output.
std::string KORDebugDrawingHex(const std::string& iBytes)
{
  std::string hex;
  for (const char byte : iBytes)
  {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
    hex += pair;
  }
  return hex;
}

// The bytes "saved <hex>" that a child wrote, in hexadecimal.
std::string KORDebugDrawingSavedHex(const std::string& iOut)
{
  const std::size_t at = iOut.find("saved ");
  return at == std::string::npos ? std::string() : iOut.substr(at + 6, iOut.find('\n', at) - at - 6);
}

// Where two saves part: the offset of their first different byte, or -1.
long KORDebugDrawingFirstDifference(const std::string& iHex, const std::string& iOther)
{
  const std::size_t common = std::min(iHex.size(), iOther.size());
  for (std::size_t at = 0; at < common; ++at)
  {
    if (iHex[at] != iOther[at])
      return static_cast<long>(at / 2);
  }
  return iHex.size() == iOther.size() ? -1 : static_cast<long>(common / 2);
}

// The address sanitizer's options for a child, those of the test process and new heap blocks filled
// with iByte: a saved byte never set then differs between children (MALLOC_PERTURB_ does it for glibc).
std::string KORDebugDrawingAsanOptions(int iByte)
{
  const char* given = std::getenv("ASAN_OPTIONS");
  const std::string fill = "malloc_fill_byte=" + std::to_string(iByte);
  return given && *given ? std::string(given) + ":" + fill : fill;
}
} // namespace

// With the debug switches set (read once per process, hence the children) the caller saves what it
// saves without them, byte for byte, and the drawings are found in their own container: a point on each
// support for every interpolated section at least, and nothing there without the switches. The two
// children allocate differently (the drawings) and fill new heap blocks with different bytes, so a
// saved byte taken from an address or from memory never set shows.
TEST(KORConnectDebugDrawingTest, TheDrawingsNeverReachTheCallersSave)
{
  const auto run = [](bool iSwitches) {
    const char* value = iSwitches ? "1" : nullptr;
    const int fill = iSwitches ? 0xa5 : 0x5a;
    const std::string perturb = std::to_string(fill);
    const std::string asan = KORDebugDrawingAsanOptions(fill);
    const KORTestEnvironment switches{{"KORConnectMarchingDebug", value},
                                      {"KORConnectInterpolDebug", value},
                                      {"MALLOC_PERTURB_", perturb.c_str()},
                                      {"ASAN_OPTIONS", asan.c_str()}};
    return KORRunInChildProcess([iSwitches] {
      const KORDebugDrawingScene scene = KORDebugDrawingSceneSaved();
      std::cout << "saved " << KORDebugDrawingHex(scene.saved) << std::endl;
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
  const std::string saved = KORDebugDrawingSavedHex(off.out);
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(KORDebugDrawingFirstDifference(saved, KORDebugDrawingSavedHex(on.out)), -1)
    << "the saves of " << saved.size() / 2 << " and " << KORDebugDrawingSavedHex(on.out).size() / 2
    << " bytes part at that offset";
}
