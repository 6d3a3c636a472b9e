#include "SweepOperators/KORCrvCrvSweepMk2.h"
#include "KORCrvCrvSweepTestScene.h"

#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSweepChecker.h"
#include "KORGeoOpInError.h"
#include "KORMathPlane.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace
{
// The key of the operator error a call raises, else the id and diagnostic of the free-form input error;
// "none" when it raises nothing.
std::string CrvCrvSweepTRaised(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpInError& error)
  {
    return error.GetMsgId();
  }
  catch (const KORFrFOpeInputError& error)
  {
    std::ostringstream text;
    text << std::hex << error.GetId() << " " << error.GetNLSDiagnostic();
    return text.str();
  }
  catch (const KORError&)
  {
    return "other";
  }
  return "none";
}

std::string CrvCrvSweepTSaved(KORGeoFactory* iFactory)
{
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  return stream.str();
}
} // namespace

TEST(KORCrvCrvSweepInput, CreatorRefusesMissingInputsBeforeMakingAnything)
{
  CrvCrvSweepTScene scene;
  KORFrFCompositeCurve* guides[2] = {scene.Guide(-1., 0.), scene.Guide(1., 0.)};
  KORFrFCompositeCurve* profiles[2] = {scene.Arch(2., 0.5), scene.Arch(8., 0.2)};
  KORFrFCompositeCurve* twoPieces = scene.Profile(5., {{-1., 0.}, {0., 0.3}, {1., 0.}}, 0.1);
  KORFrFCompositeCurve* unequal[3] = {profiles[0], twoPieces, profiles[1]};
  KORFrFCompositeCurve* withHole[2] = {profiles[0], nullptr};
  KORFrFCompositeCurve* guideHole[2] = {guides[0], nullptr};
  KORGeoFactory* factory = scene.Factory();
  struct Case
  {
    const char* name;
    std::function<KORCrvCrvSweep*()> create;
    const char* id;
    const char* text;
  };
  const Case cases[] = {
    {"null factory", [&] { return CreateCrvCrvSweep(nullptr, guides, 2, profiles, 2, BASIC); }, "20003", "KORGeoFactory"},
    {"null profiles", [&] { return CreateCrvCrvSweep(factory, guides, 2, nullptr, 2, BASIC); }, "20003", "KORFrFCompositeCurve"},
    {"no profile", [&] { return CreateCrvCrvSweep(factory, guides, 2, profiles, 0, BASIC); }, "20003", "KORFrFCompositeCurve"},
    {"null profile", [&] { return CreateCrvCrvSweep(factory, guides, 2, withHole, 2, BASIC); }, "20003", "KORFrFCompositeCurve"},
    {"null guide", [&] { return CreateCrvCrvSweep(factory, guideHole, 2, profiles, 2, BASIC); }, "20003", "KORFrFCompositeCurve"},
    {"guides counted, none given", [&] { return CreateCrvCrvSweep(factory, nullptr, 2, profiles, 2, BASIC); }, "20003", "KORFrFCompositeCurve"},
    {"negative guide count", [&] { return CreateCrvCrvSweep(factory, guides, -1, profiles, 2, BASIC); }, "20003", "KORFrFCompositeCurve"},
    {"unequal curve counts", [&] { return CreateCrvCrvSweep(factory, guides, 2, unequal, 3, BASIC); }, "20003",
     "We need Profiles Homogeneization to compute Domains"},
    {"null source", [&] { return CreateCrvCrvSweep(static_cast<KORCrvCrvSweep*>(nullptr), BASIC); }, "20003", "KORCrvCrvSweep"},
  };
  const std::string before = CrvCrvSweepTSaved(factory);
  for (const Case& c : cases)
  {
    KORCrvCrvSweep* sweep = nullptr;
    const std::string raised = CrvCrvSweepTRaised([&] { sweep = c.create(); });
    EXPECT_EQ(raised.substr(0, 5), c.id) << c.name << ": " << raised;
    EXPECT_NE(raised.find(c.text), std::string::npos) << c.name << ": " << raised;
    EXPECT_EQ(sweep, nullptr) << c.name;
  }
  EXPECT_EQ(CrvCrvSweepTSaved(factory), before);
}

TEST(KORCrvCrvSweepInput, BadGeometryRaisesFromTheBuildAndAgainOnTheNextQuery)
{
  CrvCrvSweepTScene scene;
  KORFrFCompositeCurve* guides[2] = {scene.Guide(-1., 0.), scene.Guide(1., 0.)};
  KORFrFCompositeCurve* arch = scene.Arch(2., 0.5);
  KORFrFCompositeCurve* offGuides = scene.Profile(6., {{-0.5, 0.}, {0.5, 0.}}, 0.3);
  KORFrFCompositeCurve* slanted = scene.Keep(CreateCompositeCurve(
    scene.Factory()->CreateLine(scene.At(-1., 0., 5.), scene.At(1., 0., 7.))));
  KORFrFCompositeCurve* sideways = scene.Profile(5., {{-1., 0.}, {1., 0.}}, 0.2);
  const KORMathPlane inSection(scene.At(0., 0., 0.), KORMathVector(scene.Axis().GetFirstDirection()));
  struct Case
  {
    const char* name;
    std::vector<KORFrFCompositeCurve*> guides;
    std::vector<KORFrFCompositeCurve*> profiles;
    std::function<void(KORCrvCrvSweep&)> option;
    const char* expected;
  };
  const std::vector<Case> cases = {
    {"no guide, no frame", {}, {arch, sideways}, nullptr, "20003 "},
    {"a profile off the guides", {guides[0], guides[1]}, {arch, offGuides}, nullptr, "GeoOpInLoftNoIntersection_ERR_3008"},
    {"a guide crossing off the profile's section", {guides[0], guides[1]}, {arch, slanted}, nullptr,
     "GeoOpInLoftNoCoplanarIntersect_ERR_3011"},
    {"a tangency normal in the section plane", {guides[0], guides[1]}, {arch, sideways},
     [&](KORCrvCrvSweep& ioSweep) { ioSweep.SetTangency(1, &inSection); }, "GeoOpInLoftInvalidTangency_ERR_3003."},
    {"support tangency on curves off surfaces", {guides[0], guides[1]}, {arch, sideways},
     [&](KORCrvCrvSweep& ioSweep) { ioSweep.SetTangency(0, nullptr); }, "20003 "},
  };
  for (const Case& c : cases)
  {
    CrvCrvSweepTOperator sweep(CreateCrvCrvSweep(scene.Factory(), const_cast<KORFrFCompositeCurve**>(c.guides.data()),
                                                 static_cast<long>(c.guides.size()),
                                                 const_cast<KORFrFCompositeCurve**>(c.profiles.data()),
                                                 static_cast<long>(c.profiles.size()), ADVANCED));
    ASSERT_NE(sweep, nullptr) << c.name;
    if (c.option)
      c.option(*sweep);
    const std::string first = CrvCrvSweepTRaised([&] { sweep->Run(); });
    EXPECT_EQ(first.rfind(c.expected, 0), 0u) << c.name << ": " << first;
    EXPECT_EQ(CrvCrvSweepTRaised([&] { sweep->GetNumberOfAllProfiles(); }), first) << c.name;
    EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 0) << c.name;
  }
}
