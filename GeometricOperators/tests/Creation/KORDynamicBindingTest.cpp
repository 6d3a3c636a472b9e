#include "Creation/KORCornerCreationRecord.h"
#include "ParameterPlane/KORCornerPCrvPCrvMk2.h"
#include "Creation/KORDynamicBinding.h"
#include "KORCreateDistance.h"
#include "KORCreateIntersection.h"
#include "KORDynCreateOperators.h"
#include "KORIntersectionPlnPlnMk2.h"
#include "KORLine.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"
#include "KORTOVLogBook.h"
#include "KORTOVOutput.h"
#include "KORUniqueTempFile.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// Captures the modeler's error output while it lives.
class CapturedErrorOutput
{
public:
  CapturedErrorOutput() : _saved(KORTOVOutput::_std_err.SetStream(&_text)) {}
  ~CapturedErrorOutput() { KORTOVOutput::_std_err.SetStream(_saved); }
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _saved;
};

KORIntersectionCrvCrv* SentinelCrvCrv(KORGeoFactory*, KORCurve*, KORCurve*, KORSkillValue)
{
  static int sentinel = 0;
  return reinterpret_cast<KORIntersectionCrvCrv*>(&sentinel);
}

// The legacy library exports no such entry, whether it is built or not.
const KOREntryNames kCrvCrvNames{"CreateNoSuchOperatorKORVA", "CreateIntersectionCrvCrvTARVE"};

std::string ReadFile(const std::string& iPath)
{
  std::ifstream input(iPath);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}
} // namespace

TEST(KOROperFindMode, ModeOfTheFactoryImplementation)
{
  struct ModeCase
  {
    const char* className;
    KORImplementationMode mode;
  };
  const ModeCase cases[] = {
    {"KORRootContainerTOV", KORImplementationModeler}, {"KORSOLCR", KORImplementationLegacy},
    {"KORGEO3D", KORImplementationLegacy},             {"KORContainerTOV", KORImplementationUnknown},
    {nullptr, KORImplementationUnknown},
  };
  for (const ModeCase& item : cases)
  {
    SCOPED_TRACE(item.className ? item.className : "null");
    EXPECT_EQ(KORModeOfImplementationName(item.className), item.mode);
  }
  EXPECT_EQ(KOROperFindMode(nullptr), KORImplementationUnknown);
  KOROperatorTestContainer container;
  EXPECT_EQ(KOROperFindMode(container.Factory()), KORImplementationModeler);
}

// Each mode looks its own entry up once and keeps it; an entry not found is looked up again next time.
TEST(KORDynamicBinding, LooksUpEachModeOnceAndReportsWhatItCannotBind)
{
  KOREntryCaches caches;
  {
    CapturedErrorOutput err;
    void* entry = KORBindEntry(KORImplementationModeler, caches, kCrvCrvNames);
    EXPECT_NE(entry, nullptr);
    EXPECT_EQ(caches.modeler.load(), entry);
    EXPECT_EQ(caches.legacy.load(), nullptr);
    EXPECT_EQ(err.Text(), "");
  }
  for (int call = 0; call < 2; ++call)
  {
    CapturedErrorOutput err;
    EXPECT_EQ(KORBindEntry(KORImplementationLegacy, caches, kCrvCrvNames), nullptr);
    EXPECT_EQ(err.Text(), "** GeoOperator Dynamic Binding ERROR : \n** cannot find symbol "
                          "CreateNoSuchOperatorKORVA of library EXTCGEOPEKORVA.dll\n");
    EXPECT_EQ(caches.legacy.load(), nullptr);
  }
  {
    CapturedErrorOutput err;
    EXPECT_EQ(KORBindEntry(KORImplementationUnknown, caches, kCrvCrvNames), nullptr);
    EXPECT_EQ(err.Text(), "** GeoOperator Dynamic Binding ERROR : unknown binding \n");
  }
  // A filled cache is used without a lookup.
  KOREntryCaches filled;
  filled.modeler.store(reinterpret_cast<void*>(&SentinelCrvCrv));
  EXPECT_EQ((KORCallBoundEntry<KORIntersectionCrvCrv, KORGeoFactory*, KORCurve*, KORCurve*, KORSkillValue>(
              KORImplementationModeler, filled, {"none", "NoSuchEntryTARVE"}, nullptr, nullptr, nullptr, BASIC)),
            SentinelCrvCrv(nullptr, nullptr, nullptr, BASIC));
}

// Through a root container's factory the dynamically bound functions reach this library's entries.
TEST(KORDynamicBinding, ModelerFactoryReachesThisLibrarysEntries)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane1 = container.PlaneZ0();
  KORPlane* plane2 = container.Plane({0., 0., 0.}, {0., 1., 0.});
  KORIntersectionSurSur* intersection = KORDynCreateIntersection(factory, plane1, plane2, ADVANCED);
  EXPECT_NE(dynamic_cast<KORIntersectionPlnPlnMk2*>(intersection), nullptr);
  Remove(intersection);

  // The curve/surface and surface/surface distances have entries here: absolute minima, run at once.
  KORCurve* line = factory->CreateLine(KORMathPoint(0., 0., 1.), KORMathPoint(1., 0., 1.));
  KORDistanceCrvSur* lineToPlane = KORDynCreateDistanceMin(factory, line, plane1);
  ASSERT_NE(lineToPlane, nullptr);
  EXPECT_NEAR(lineToPlane->GetAbsoluteMinDistance(), 1., 1e-12);
  Remove(lineToPlane);
  KORDistanceSurSur* planeToPlane = KORDynCreateDistanceMin(factory, plane1, plane2);
  ASSERT_NE(planeToPlane, nullptr);
  EXPECT_NEAR(planeToPlane->GetAbsoluteMinDistance(), 0., 1e-12);
  Remove(planeToPlane);
  // Their errors go on unchanged.
  EXPECT_EQ(KORRaisedBy([&] { KORDynCreateDistanceMin(factory, static_cast<KORCurve*>(nullptr), plane1); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORDistanceCrvSur", "KORCurve"}}));

  // Without a factory, geometry of this modeler binds nothing.
  CapturedErrorOutput err;
  EXPECT_EQ(KORDynCreateDistanceMin(nullptr, line, plane1), nullptr);
  EXPECT_EQ(err.Text(), "** GeoOperator Dynamic Binding ERROR : unknown binding \n");
  // The curve length binds by the curve's own kind.
  const std::unique_ptr<KORDynMassProperties1D> length(KORDynCreateMassProperties1D(line));
  ASSERT_NE(length, nullptr);
  EXPECT_DOUBLE_EQ(length->GetLength(), 1.);
}

// With the log book recording, the corner's creation writes two replay lines before the operator is
// built and names the operator after; without it only the operator is built.
TEST(KORDynamicBinding, CornerCreationIsRecordedForReplay)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* pLine1 = factory->CreatePLine(plane, plane->CreateParam(0., 0.), plane->CreateParam(1., 0.));
  KORPCurve* pLine2 = factory->CreatePLine(plane, plane->CreateParam(0., 0.), plane->CreateParam(0., 1.));
  KORPointOnSurface* point = factory->CreatePointOnSurface(plane->CreateParam(0.5, 0.5), plane);
  double radius = 0.25;

  const std::string path = KORUniqueTempFile("corner-replay.txt");
  const KORTestEnvironment noLogBookVariable({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  KORTOVLogBook::GetStatus();
  ASSERT_EQ(KORTOVLogBook::Activate(path.c_str()), 1);
  std::string beforeBuild;
  KORCornerPCrvPCrv* corner =
    KORRecordCornerCreation(factory, pLine1, pLine2, point, radius, BASIC, [&]() -> KORCornerPCrvPCrv* {
      KORTOVLogBook::GetStream().flush();
      beforeBuild = ReadFile(path);
      return new KORCornerPCrvPCrvMk2(factory, pLine1, 1, pLine2, 1, radius);
    });
  KORTOVLogBook::GetStream().flush();
  const std::string after = ReadFile(path);
  KORTOVLogBook::Reset();
  std::remove(path.c_str());

  std::istringstream lines(beforeBuild);
  std::string line;
  std::string radiusLine;
  std::string callLine;
  while (std::getline(lines, line))
  {
    radiusLine = callLine;
    callLine = line;
  }
  ASSERT_NE(corner->GetOperatorId(), nullptr);
  const std::string operatorId = corner->GetOperatorId()->GetText();
  EXPECT_EQ(radiusLine.rfind("    KORPositiveLength var", 0), 0u) << radiusLine;
  EXPECT_NE(radiusLine.find(" =0.25;"), std::string::npos) << radiusLine;
  EXPECT_EQ(callLine.rfind("    KORCornerPCrvPCrv *" + operatorId + " = KORDynCreateCornerPCrvPCrv ( ", 0), 0u)
    << callLine;
  EXPECT_NE(callLine.find(",BASIC);"), std::string::npos) << callLine;
  EXPECT_EQ(after.find(operatorId + "->"), std::string::npos) << "the naming writes no replay line";
  Remove(corner);

  int built = 0;
  KORCornerPCrvPCrv* unrecorded = KORRecordCornerCreation(factory, pLine1, pLine2, point, radius, BASIC, [&] {
    ++built;
    return static_cast<KORCornerPCrvPCrv*>(new KORCornerPCrvPCrvMk2(factory, pLine1, 1, pLine2, 1, radius));
  });
  EXPECT_EQ(built, 1);
  Remove(unrecorded);
}
