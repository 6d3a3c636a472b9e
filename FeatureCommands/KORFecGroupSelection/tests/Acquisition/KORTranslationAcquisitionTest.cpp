#include "KORDialogNotification.h"
#include "KORTranslationAcquisition.h"

#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KORAcquisitionTestSupport.h"
#include "KORClassMacros.h"
#include "KORCmdWorkshop.h"
#include "KORCommandHeader.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KORExtIVisu.h"
#include "KORI3DCompassSniff.h"
#include "KORMathAxis.h"
#include "KORMove.h"
#include "KORVisualization.h"
#include "KORITOVContainer.h"
#include "TIE_KORI3DCompassSniff.h"

#include <cmath>
#include <optional>

namespace
{
struct KORTranslationRun
{
  KORAcqPanelProbe panel;
  KORTranslationAcquisition* command = nullptr;

  explicit KORTranslationRun(bool iWithPanel = true)
  {
    command = KORAcqStart(new KORTranslationAcquisition, iWithPanel ? &panel : nullptr);
  }
  // A command left waiting is ended, so that the loop deletes it.
  ~KORTranslationRun()
  {
    if (KOREventLoop::Current().IsAlive(command) && !command->IsEnded())
      command->GetEndCmdAgent()->Accept(nullptr, 0);
  }
  std::string State() const
  {
    return command->GetCurrentState() ? command->GetCurrentState()->GetName() : std::string("ended");
  }
};

// The elements of the table, given in a local frame: a point, a line and a plane for each side.
struct KORTranslationScene
{
  KORPoint* p1;
  KORLine* l1;
  KORPlane* pl1;
  KORPoint* p2;
  KORLine* l2;
  KORPlane* pl2;
  KORLine* l1Crossing; // a second line, crossing the plane pl2
  KORPlane* pl2Tilted; // a plane not parallel to pl1
};

KORTranslationScene KORTranslationElements(KORAcqContainer& ioModel, const KORMathTransformation& iFrame)
{
  auto point = [&](double x, double y, double z) { return ioModel.Point(iFrame * KORMathPoint(x, y, z)); };
  auto line = [&](KORMathPoint o, KORMathVector d) { return ioModel.Line(iFrame * o, iFrame * d); };
  auto plane = [&](KORMathPoint o, KORMathVector u, KORMathVector v) {
    return ioModel.Plane(iFrame * o, iFrame * u, iFrame * v);
  };
  return {point(1, 2, 3),
          line({2, 1, 0}, {0, 1, 0}),
          plane({1, 1, 2}, {1, 0, 0}, {0, 1, 0}),
          point(4, 6, 3),
          line({0, 0, 0}, {1, 0, 0}),
          plane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}),
          line({2, 1, 0}, {0, 1, 1}),
          plane({0, 0, 10}, {1, 0, 0}, {0, 1, 1})};
}

// Runs one pair: a first element, then a second one (null: the distance 10 typed in the panel).
std::optional<KORMathVector> KORTranslationPair(const KORPathElement& iFirst, const KORPathElement* iSecond)
{
  KORTranslationRun run;
  if (KORAcqClick(run.command, iFirst) != 1)
    return std::nullopt;
  if (iSecond)
    KORAcqClick(run.command, *iSecond);
  else
    run.panel.TypeDistance(10.);
  KOREventLoop::Current().FlushDelayedDestruction();
  if (run.panel.vectors.size() != 1)
    return std::nullopt;
  return run.panel.vectors[0];
}

// A representation of a container's line or plane for the scene (a segment, or a square of two
// triangles), whose picks decode to the element.
class KORAcqElementVisu : public KORExtIVisu
{
  KORDeclareClass

public:
  KORAcqElementVisu(KORBaseUnknown* iElement, std::vector<float> iPoints, bool iSurface)
    : KORExtIVisu(iElement), _points(std::move(iPoints)), _surface(iSurface)
  {
  }
  KORRep* BuildRep() override
  {
    auto* rep = new KOR3DCustomRep;
    if (!_surface)
      rep->AddGP(new KOR3DLineGP(_points.data(), 2, 1, 0));
    else
    {
      const float normal[3] = {0.f, 0.f, 1.f};
      const int triangles[6] = {0, 3, 6, 0, 6, 9};
      rep->AddGP(new KOR3DFaceGP(_points.data(), 12, normal, 3, triangles, 2, nullptr, 0, nullptr, nullptr, 0,
                                 nullptr, nullptr, 3, 5));
    }
    return rep;
  }

private:
  std::vector<float> _points;
  bool _surface;
};

KORImplementClass(KORAcqElementVisu, CodeExtension, KORExtIVisu, FeatureCommandsTests)

std::vector<float> KORAcqFloats(const KORMathTransformation& iFrame, std::initializer_list<KORMathPoint> iPoints)
{
  std::vector<float> floats;
  for (const KORMathPoint& local : iPoints)
  {
    const KORMathPoint world = iFrame * local;
    floats.insert(floats.end(), {float(world.GetX()), float(world.GetY()), float(world.GetZ())});
  }
  return floats;
}

// The sniffing service of a workbench: it snaps every pick to one point and counts its phases.
class KORAcqSniffService : public KORBaseUnknown
{
  KORDeclareClass

public:
  static KORBaseUnknown* Create() { return new KORAcqSniffService; }
  void BeginSniff() { ++Log().begins; }
  void Sniff(KORPathElement* iPath, const KORMathDirection& iView, KORMathAxis& ioAxis, int& oStatus)
  {
    Log().sniffs.push_back({iPath ? iPath->GetSize() : -1, iView, ioAxis.GetOrigin()});
    ioAxis.SetOrigin(Log().snap);
    oStatus = 0;
  }
  void EndSniff() { ++Log().ends; }

  struct Sniffed
  {
    int pathSize;
    KORMathVector view;
    KORMathPoint origin;
  };
  struct Record
  {
    int begins = 0;
    int ends = 0;
    std::vector<Sniffed> sniffs;
    KORMathPoint snap;
  };
  static Record& Log()
  {
    static Record record;
    return record;
  }
};

KORImplementClass(KORAcqSniffService, Implementation, KORBaseUnknown, FeatureCommandsTests)
KORImplementTIE(KORI3DCompassSniff, KORAcqSniffService)
} // namespace

TEST(KORTranslationAcquisition, FromOnePointToAnotherTheVectorAndItsLength)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  KORTranslationRun run;
  EXPECT_EQ(run.State(), "SelFirstElem");
  EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({model.Point({1, 2, 3})})), 1);
  EXPECT_EQ(run.State(), "SelSecondElem");
  // A distance typed meanwhile is not this state's business.
  run.panel.TypeDistance(7.);
  EXPECT_EQ(run.State(), "SelSecondElem");
  EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({model.Point({4, 6, 3})})), 1);
  EXPECT_EQ(run.State(), "ended");
  ASSERT_EQ(run.panel.vectors.size(), 1u);
  KORAcqExpectVector(run.panel.vectors[0], {3, 4, 0}, "point to point", 1e-12);
  EXPECT_DOUBLE_EQ(run.panel.vectors[0].Norm(), 5.);
  // A first point leaves the distance alone until the end, when it is made not typed again.
  EXPECT_EQ(run.panel.accessModes, std::vector<int>{1});
  EXPECT_EQ(run.panel.activated, std::vector<KORCommand*>{run.command});
  EXPECT_EQ(run.panel.cancels, 1);
  // Ended, the command no longer listens to the distance.
  EXPECT_EQ(run.panel.distanceParm.GetCallbackManager()->GetCallbackCount(), 0);
}

TEST(KORTranslationAcquisition, EveryPairOfElementsAgainstHandVectorsInPlainTiltedAndPositionedModels)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  const KORMathTransformation tilted = KORAcqTiltedFrame();
  KORBaseUnknown* site = KORAcqNewSite(tilted);
  // The model as given, built turned and moved, and given under a sub-assembly placed so.
  const struct
  {
    const char* what;
    KORTranslationScene scene;
    KORBaseUnknown* site;
    KORMathTransformation frame;
  } models[] = {
    {"plain", KORTranslationElements(model, KORMathTransformation()), nullptr, KORMathTransformation()},
    {"built tilted", KORTranslationElements(model, tilted), nullptr, tilted},
    {"under a placed site", KORTranslationElements(model, KORMathTransformation()), site, tilted},
  };
  for (const auto& m : models)
  {
    auto path = [&](KORBaseUnknown* iElement) {
      return m.site ? KORAcqPath({m.site, iElement}) : KORAcqPath({iElement});
    };
    const KORTranslationScene& s = m.scene;
    const KORPathElement nothing;
    const KORPathElement p1 = path(s.p1), l1 = path(s.l1), pl1 = path(s.pl1), p2 = path(s.p2), l2 = path(s.l2),
                         pl2 = path(s.pl2), l1Crossing = path(s.l1Crossing), pl2Tilted = path(s.pl2Tilted);
    // Worked by hand in the local frame: P1 (1, 2, 3); L1 through (2, 1, 0) along Y; Pl1 through
    // (1, 1, 2) with normal Z; P2 (4, 6, 3); L2 the X axis; Pl2 the plane z = 10; the typed distance 10
    // (after a point the distance is not typed: a click on no element stands for the other column).
    const struct
    {
      const char* what;
      const KORPathElement* first;
      const KORPathElement* second;
      KORMathVector expected;
    } pairs[] = {
      {"point, point", &p1, &p2, {3, 4, 0}},
      {"point, line: to its foot", &p1, &l2, {0, -2, -3}},
      {"point, plane", &p1, &pl2, {0, 0, 7}},
      {"point, a click on nothing", &p1, &nothing, {0, 0, 0}},
      {"line, point", &l1, &p2, {2, 0, 3}},
      {"line, line", &l1, &l2, {0, -1, 0}},
      {"line, plane along it", &l1, &pl2, {0, 0, 10}},
      {"line crossing the plane", &l1Crossing, &pl2, {0, 0, 0}},
      {"line, distance", &l1, nullptr, {0, 10, 0}},
      {"plane, point", &pl1, &p2, {0, 0, 1}},
      {"plane, line along it", &pl1, &l2, {0, -1, -2}},
      {"plane, line crossing it", &pl1, &l1Crossing, {0, 0, 0}},
      {"plane, parallel plane", &pl1, &pl2, {0, 0, 8}},
      {"plane, tilted plane", &pl1, &pl2Tilted, {0, 0, 0}},
      {"plane, distance: 10 N", &pl1, nullptr, {0, 0, 10}},
    };
    for (const auto& pair : pairs)
    {
      const std::string what = std::string(m.what) + ": " + pair.what;
      const std::optional<KORMathVector> vector = KORTranslationPair(*pair.first, pair.second);
      ASSERT_TRUE(vector.has_value()) << what;
      KORAcqExpectVector(*vector, m.frame * pair.expected, what);
    }
  }
  site->Release();
  EXPECT_TRUE(KOREventLoop::Current().GetFailures().empty());
}

TEST(KORTranslationAcquisition, PicksThroughTheManipulatorGoByTheirDimension)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  const KORMathTransformation tilted = KORAcqTiltedFrame();
  const KORMathPoint hit = tilted * KORMathPoint(1., 2., 3.);
  const KORMathVector normal = tilted * KORMathVector(0., 0., 1.);
  KORPoint* other = model.Point(tilted * KORMathPoint(4., 6., 5.));
  const struct
  {
    float dimension;
    const char* state; // after the pick
    bool typed;        // the second element: the distance 10 typed, else the point
    KORMathVector expected;
  } cases[] = {
    {0.f, "SelSecondElem", false, {3, 4, 2}},          // a point
    {1.f, "SelSecondElemOrDist", true, {0, 0, 10}},    // a line along the normal, then 10
    {1.f, "SelSecondElemOrDist", false, {3, 4, 0}},    // the same line, then the point off it
    {2.f, "SelSecondElemOrDist", false, {0, 0, 2}},    // a plane across the normal, then the point
    {3.f, "SelSecondElemOrDist", false, {0, 0, 0}},    // no element of that dimension
    {0.5f, "SelFirstElem", false, {0, 0, 0}},          // neither a point nor more: no step
  };
  for (const auto& test : cases)
  {
    const std::string what = "dimension " + std::to_string(test.dimension);
    KORTranslationRun run;
    KORManipulatorNotification pick = KORAcqManipulatorPick(test.dimension, hit, normal);
    EXPECT_EQ(run.command->OfferPick(KORPathElement(), &pick), 1) << what;
    EXPECT_EQ(run.State(), test.state) << what;
    if (std::string(test.state) == "SelFirstElem")
    {
      EXPECT_TRUE(run.panel.accessModes.empty()) << what;
      run.command->GetEndCmdAgent()->Accept(nullptr, 0);
      EXPECT_TRUE(run.panel.vectors.empty()) << what;
      continue;
    }
    // A line or a plane (or more) lets the user type the distance until the end.
    EXPECT_EQ(run.panel.accessModes, test.dimension >= 1.f ? std::vector<int>{3} : std::vector<int>{}) << what;
    if (test.typed)
      run.panel.TypeDistance(10.);
    else
      KORAcqClick(run.command, KORAcqPath({other}));
    EXPECT_EQ(run.State(), "ended") << what;
    ASSERT_EQ(run.panel.vectors.size(), 1u) << what;
    KORAcqExpectVector(run.panel.vectors[0], tilted * test.expected, what, 1e-5);
    EXPECT_EQ(run.panel.accessModes.back(), 1) << what;
  }
}

TEST(KORTranslationAcquisition, AScriptedRayPickGivesWhatTheHandBuiltPathGives)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  const KORMathTransformation tilted = KORAcqTiltedFrame();
  // In the tilted frame: a line along Y through (2, 1, 0) and a square of the plane z = 10.
  KORLine* line = model.Line(tilted * KORMathPoint(2., 1., 0.), tilted * KORMathVector(0., 1., 0.));
  KORPlane* plane = model.Plane(tilted * KORMathPoint(0., 0., 10.), tilted * KORMathVector(1., 0., 0.),
                                tilted * KORMathVector(0., 1., 0.));
  KORPoint* point = model.Point(tilted * KORMathPoint(4., 6., 3.));
  KORVisualization scene;
  scene.SetPixelSize(0.01);
  auto* lineVisu = new KORAcqElementVisu(line, KORAcqFloats(tilted, {{2, -5, 0}, {2, 5, 0}}), false);
  auto* planeVisu = new KORAcqElementVisu(plane, KORAcqFloats(tilted, {{-5, -5, 10}, {5, -5, 10}, {5, 5, 10}, {-5, 5, 10}}), true);
  ASSERT_TRUE(scene.Show(lineVisu));
  ASSERT_TRUE(scene.Show(planeVisu));
  lineVisu->Release();
  planeVisu->Release();

  // Looking down the frame's Z from above the plane at (x, y), or up from below it.
  auto pick = [&](double iX, double iY, double iFromZ, double iAlongZ) {
    const KORMathPoint eye = tilted * KORMathPoint(iX, iY, iFromZ);
    const KORMathVector along = tilted * KORMathVector(0., 0., iAlongZ);
    const double e[3] = {eye.GetX(), eye.GetY(), eye.GetZ()}, d[3] = {along.GetX(), along.GetY(), along.GetZ()};
    KORPickPath found = scene.Pick(e, d, 1.);
    KORPathElement path;
    scene.DecodePick(found, path);
    return path;
  };
  const KORPathElement pickedPlane = pick(1., 1., 20., -1.);
  const KORPathElement pickedLine = pick(2.004, 3., -20., 1.);
  ASSERT_EQ(pickedPlane.GetSize(), 1);
  ASSERT_EQ(pickedLine.GetSize(), 1);
  EXPECT_EQ(pickedPlane[0], static_cast<KORBaseUnknown*>(plane));
  EXPECT_EQ(pickedLine[0], static_cast<KORBaseUnknown*>(line));

  const KORPathElement byHandPoint = KORAcqPath({point});
  for (const auto& [picked, byHand] : {std::pair{pickedLine, KORAcqPath({line})}, std::pair{pickedPlane, KORAcqPath({plane})}})
  {
    const std::optional<KORMathVector> fromPick = KORTranslationPair(byHandPoint, &picked);
    const std::optional<KORMathVector> fromHand = KORTranslationPair(byHandPoint, &byHand);
    ASSERT_TRUE(fromPick && fromHand);
    KORAcqExpectVector(*fromPick, *fromHand, "picked and hand-built", 0.);
  }
  // Point (4, 6, 3) onto the line: (-2, 0, -3); onto the plane: (0, 0, 7).
  KORAcqExpectVector(*KORTranslationPair(byHandPoint, &pickedLine), tilted * KORMathVector(-2., 0., -3.), "line");
  KORAcqExpectVector(*KORTranslationPair(byHandPoint, &pickedPlane), tilted * KORMathVector(0., 0., 7.), "plane");
}

TEST(KORTranslationAcquisition, TheWorkbenchSnifferSnapsTheFirstPoint)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  KORDictionary::Instance().AddLateTypeExtension("KORAcqBench_Move", KORI3DCompassSniff::MetaObject(),
                                                 &KORAcqSniffService::Create);
  KORAcqSniffService::Record& log = KORAcqSniffService::Log();
  log = {};
  log.snap = KORMathPoint(-1., 0.5, 2.);
  KORCmdWorkshop workshop("KORAcqShop");
  workshop.SetCurrentWorkbench("KORAcqBench");
  frame.SetCurrentWorkshop("KORAcqShop");

  KORTranslationRun run;
  KORLine* line = model.Line({9, 9, 9}, {1, 0, 0});
  // Moves are sniffed in one phase and pick nothing; the click is snapped and taken by the sniffer,
  // before the agents that would take any pick.
  KORMove move;
  move.SetIntersection(KORMathPoint(3., 3., 3.));
  move.SetIndicationSegment(KORMathPoint(0., 0., 10.), KORMathPoint(0., 0., 5.));
  EXPECT_EQ(run.command->OfferPick(KORAcqPath({line}), &move), 0);
  EXPECT_EQ(run.command->OfferPick(KORAcqPath({line}), &move), 0);
  EXPECT_EQ(run.State(), "SelFirstElem");
  KORActivate click;
  click.SetIntersection(KORMathPoint(3., 3., 3.));
  EXPECT_EQ(run.command->OfferPick(KORPathElement(), &click), 1);
  EXPECT_EQ(run.State(), "SelSecondElem");
  EXPECT_EQ(log.begins, 1);
  EXPECT_EQ(log.ends, 1);
  ASSERT_EQ(log.sniffs.size(), 3u);
  EXPECT_EQ(log.sniffs[0].pathSize, 1);
  KORAcqExpectVector(log.sniffs[0].view, {0, 0, -1}, "view direction", 0.);
  KORAcqExpectVector(log.sniffs[2].origin - KORMathPoint(), {3, 3, 3}, "unsnapped origin", 0.);
  // A point clicked next is the point agent's, which comes before the sniffer: from the snapped point
  // to it.
  EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({model.Point({1., 2., 3.})})), 1);
  ASSERT_EQ(run.panel.vectors.size(), 1u);
  KORAcqExpectVector(run.panel.vectors[0], {2, 1.5, 1}, "from the snapped point", 0.);
  EXPECT_EQ(log.sniffs.size(), 3u);
  // A click on nothing after a line is snapped too: from the line to the snapped point.
  KORTranslationRun second;
  EXPECT_EQ(KORAcqClick(second.command, KORAcqPath({line})), 1);
  EXPECT_EQ(KORAcqClick(second.command, KORPathElement()), 1);
  ASSERT_EQ(second.panel.vectors.size(), 1u);
  KORAcqExpectVector(second.panel.vectors[0], {0, -8.5, -7}, "from the line to the snapped point", 0.);
  EXPECT_EQ(log.begins, 2);
  EXPECT_EQ(log.ends, 2);
  frame.SetCurrentWorkshop("");
}

TEST(KORTranslationAcquisition, EndingAndBadInputGiveNoVector)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  KORPoint* point = model.Point({1, 2, 3});
  KORLine* line = model.Line({1, 2, 3}, {0, 1, 0});
  // The end agent in each state: no vector, and the distance not typed any more.
  const KORPathElement pointPath = KORAcqPath({point}), linePath = KORAcqPath({line});
  for (const KORPathElement* first : {static_cast<const KORPathElement*>(nullptr), &pointPath, &linePath})
  {
    KORTranslationRun run;
    if (first)
      KORAcqClick(run.command, *first);
    run.command->GetEndCmdAgent()->Accept(nullptr, 0);
    EXPECT_EQ(run.State(), "ended");
    EXPECT_TRUE(run.panel.vectors.empty());
    EXPECT_EQ(run.panel.cancels, 1);
    EXPECT_EQ(run.panel.distanceParm.GetCallbackManager()->GetCallbackCount(), 0);
  }
  {
    // A click on nothing, or on an element that is none of the three, is no step.
    KORTranslationRun run;
    KORDialogNotification elsewhere("KORSomewhereElse");
    EXPECT_EQ(KORAcqClick(run.command, KORPathElement()), 1);
    EXPECT_EQ(run.command->OfferPick(KORAcqPath({point}), &elsewhere), 1);
    EXPECT_EQ(run.State(), "SelSecondElem");
  }
  {
    // The first element is kept as it was picked: removed from its container meanwhile, it still
    // gives the vector (the path held it while it was read).
    KORTranslationRun run;
    KORLine* removed = model.Line({5, 0, 0}, {0, 0, 1});
    EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({removed})), 1);
    model.factory->Remove(removed, KORITOVContainer::KORRemoveObjectOnly);
    EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({point})), 1);
    ASSERT_EQ(run.panel.vectors.size(), 1u);
    KORAcqExpectVector(run.panel.vectors[0], {-4, 2, 0}, "from a removed line", 1e-12);
  }
  {
    // No editor, no current workshop and no panel: no sniffing, and the vector is computed and dropped.
    KORTranslationRun run(false);
    KORAcqClick(run.command, KORAcqPath({line}));
    EXPECT_EQ(run.State(), "SelSecondElemOrDist");
    KORAcqClick(run.command, KORAcqPath({point}));
    EXPECT_EQ(run.State(), "ended");
  }
  EXPECT_TRUE(KOREventLoop::Current().GetFailures().empty());
}

TEST(KORTranslationAcquisition, StartedByNameItComputesWithoutAPanel)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  KORCommandHeader header("KORAcqTranslationHeader", "KORFecGroupSelection", "KORTranslationAcquisition");
  auto* command = dynamic_cast<KORTranslationAcquisition*>(header.StartCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->GetResourceFilename(0), "KORTranslationAcquisition");
  EXPECT_EQ(command->GetName(), "TransAcq");
  KOREventLoop::Current().Run();
  EXPECT_EQ(KORAcqClick(command, KORAcqPath({model.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0})})), 1);
  EXPECT_EQ(KORAcqClick(command, KORAcqPath({model.Point({3, 3, 3})})), 1);
  EXPECT_EQ(command->IsEnded(), 1);
}

TEST(KORTranslationAcquisition, WithoutAFrameOrAnEditorTheSniffersStayIdleAndPicksStillWork)
{
  ASSERT_EQ(KORApplicationFrame::GetFrame(), nullptr);
  KOREventLoop loop;
  KORAcqContainer model;
  KORTranslationRun run;
  KORActivate click;
  // No frame, so no workshop: a click on nothing goes past the sniffer to the agent of any pick.
  EXPECT_EQ(run.command->OfferPick(KORPathElement(), &click), 1);
  EXPECT_EQ(run.State(), "SelFirstElem");
  EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({model.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0})})), 1);
  run.panel.TypeDistance(-2.5);
  ASSERT_EQ(run.panel.vectors.size(), 1u);
  KORAcqExpectVector(run.panel.vectors[0], {0, 0, -2.5}, "a negative distance goes against the normal", 0.);
  loop.Run();
  EXPECT_TRUE(loop.GetFailures().empty());
}
