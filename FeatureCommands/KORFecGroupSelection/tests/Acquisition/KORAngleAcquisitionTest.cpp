#include "KORAngleAcquisition.h"

#include "KORAcquisitionTestSupport.h"
#include "KORCommandHeader.h"
#include "KORDialogState.h"
#include "KORDialogNotification.h"
#include "KORDictionary.h"

#include <cmath>

namespace
{
struct KORAngleRun
{
  KORAcqPanelProbe panel;
  KORAngleAcquisition* command = nullptr;

  explicit KORAngleRun(bool iWithPanel = true)
  {
    command = KORAcqStart(new KORAngleAcquisition, iWithPanel ? &panel : nullptr);
  }
  // A command left waiting is ended, so that the loop deletes it.
  ~KORAngleRun()
  {
    if (KOREventLoop::Current().IsAlive(command) && !command->IsEnded())
      command->EndAcquisition();
  }
  std::string State() const
  {
    return command->GetCurrentState() ? command->GetCurrentState()->GetName() : std::string("ended");
  }
};

KORMathVector KORAngleTurn(const KORMathVector& iLocal)
{
  return KORAcqTiltedFrame() * iLocal;
}
} // namespace

TEST(KORAngleAcquisition, TwoPickedAxesGiveTheirUnsignedAngleInATiltedFrame)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  const double c30 = std::cos(KORPI / 6.), s30 = std::sin(KORPI / 6.);
  // Directions given in the tilted frame; the elements sit off the origin.
  struct Axis
  {
    bool plane;
    KORMathVector local; // the line's direction, or the plane's normal (its axes are chosen across it)
  };
  const struct
  {
    const char* what;
    Axis first, second;
    double angle;
  } cases[] = {
    {"lines at 30 deg", {false, {1, 0, 0}}, {false, {c30, s30, 0}}, KORPI / 6.},
    {"the same lines the other way", {false, {c30, s30, 0}}, {false, {1, 0, 0}}, KORPI / 6.},
    {"lines at 150 deg", {false, {1, 0, 0}}, {false, {-c30, s30, 0}}, 5. * KORPI / 6.},
    {"lines at right angles", {false, {0, 0, 1}}, {false, {0, 1, 0}}, KORPI / 2.},
    {"equal directions", {false, {1, 1, 1}}, {false, {1, 1, 1}}, 0.},
    {"opposite directions", {false, {1, 1, 1}}, {false, {-1, -1, -1}}, KORPI},
    {"plane normals at 30 deg", {true, {0, 0, 1}}, {true, {0, s30, c30}}, KORPI / 6.},
    {"a line and a plane's normal", {false, {0, 0, 1}}, {true, {1, 0, 0}}, KORPI / 2.},
    {"a plane's normal and a line", {true, {0, 1, 0}}, {false, {0, c30, s30}}, KORPI / 6.},
  };
  for (const auto& test : cases)
  {
    KORBaseUnknown* elements[2];
    int index = 0;
    for (const Axis* axis : {&test.first, &test.second})
    {
      const KORMathPoint origin = KORAcqTiltedFrame() * KORMathPoint(3. + index, -2., 7.);
      const KORMathVector direction = KORAngleTurn(axis->local);
      if (!axis->plane)
        elements[index++] = model.Line(origin, direction);
      else
      {
        // Two axes across the normal, in the order that makes it the plane's normal.
        KORMathVector across = direction ^ KORMathVector(0.3, 0.5, 0.7);
        elements[index++] = model.Plane(origin, across, direction ^ across);
      }
    }
    KORAngleRun run;
    EXPECT_EQ(run.State(), "SelFirstAxis");
    ASSERT_EQ(KORAcqClick(run.command, KORAcqPath({elements[0]})), 1) << test.what;
    EXPECT_EQ(run.State(), "SelSecondAxis");
    ASSERT_EQ(KORAcqClick(run.command, KORAcqPath({elements[1]})), 1) << test.what;
    EXPECT_EQ(run.State(), "ended");
    ASSERT_EQ(run.panel.angles.size(), 1u) << test.what;
    EXPECT_NEAR(run.panel.angles[0], test.angle, 1e-9) << test.what;
    ASSERT_EQ(run.panel.activated.size(), 1u);
    EXPECT_EQ(run.panel.activated[0], run.command);
    EXPECT_EQ(run.panel.cancels, 1);
    KOREventLoop::Current().FlushDelayedDestruction();
  }
  EXPECT_TRUE(KOREventLoop::Current().GetFailures().empty());
}

TEST(KORAngleAcquisition, ALineInPositionedSubAssembliesIsMeasuredInTheModelFrame)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  const KORMathPoint somewhere(4., -1., 2.);
  KORLine* vertical = model.Line(somewhere, {0, 0, 1});
  KORLine* alongX = model.Line(somewhere, {1, 0, 0});
  const KORMathTransformation aboutX(KORPI / 2., KORMathLine(KORMathPoint(1., 1., 1.), KORMathI));
  const KORMathTransformation aboutZ(KORPI / 6., KORMathLine(KORMathPoint(-2., 0., 5.), KORMathK));
  KORBaseUnknown* outer = KORAcqNewSite(aboutX);
  KORBaseUnknown* inner = KORAcqNewSite(aboutZ);
  KORBaseUnknown* unplaced = KORAcqNewSite(aboutZ, false);
  KORBaseUnknown* lonely = KORAcqNewLonelySite(aboutZ);
  // X turned about Z, then about X (top site last): (cos 30, 0, sin 30), at 60 deg from Z. The other
  // order would give 90 deg; a site without positioning, or one that is not of all three kinds, none.
  const struct
  {
    const char* what;
    KORPathElement path;
    double angle;
  } cases[] = {
    {"two nested sites", KORAcqPath({outer, inner, alongX}), KORPI / 3.},
    {"one site", KORAcqPath({inner, alongX}), KORPI / 2.},
    {"a site without positioning", KORAcqPath({unplaced, alongX}), KORPI / 2.},
    {"a 3D site that cannot be activated in place", KORAcqPath({lonely, alongX}), KORPI / 2.},
    {"no site", KORAcqPath({alongX}), KORPI / 2.},
  };
  for (const auto& test : cases)
  {
    KORAngleRun run;
    KORAcqClick(run.command, KORAcqPath({vertical}));
    KORAcqClick(run.command, test.path);
    ASSERT_EQ(run.panel.angles.size(), 1u) << test.what;
    EXPECT_NEAR(run.panel.angles[0], test.angle, 1e-9) << test.what;
  }
  // The first axis under the sites too: the same angle.
  KORAngleRun run;
  KORAcqClick(run.command, KORAcqPath({outer, inner, alongX}));
  KORAcqClick(run.command, KORAcqPath({vertical}));
  ASSERT_EQ(run.panel.angles.size(), 1u);
  EXPECT_NEAR(run.panel.angles[0], KORPI / 3., 1e-9);
  for (KORBaseUnknown* site : {outer, inner, unplaced, lonely})
    site->Release();
}

TEST(KORAngleAcquisition, PicksThroughTheManipulatorGiveTheirNormals)
{
  KORApplicationFrame frame;
  const KORMathPoint hit(1., 2., 3.);
  const KORMathVector n1 = KORAngleTurn({0, 0, 1});
  const KORMathVector n2 = KORAngleTurn({0, 1, 1});
  {
    KORAngleRun run;
    KORManipulatorNotification first = KORAcqManipulatorPick(2.f, hit, n1);
    KORManipulatorNotification second = KORAcqManipulatorPick(1.f, hit, n2);
    EXPECT_EQ(run.command->OfferPick(KORPathElement(), &first), 1);
    EXPECT_EQ(run.command->OfferPick(KORPathElement(), &second), 1);
    ASSERT_EQ(run.panel.angles.size(), 1u);
    EXPECT_NEAR(run.panel.angles[0], KORPI / 4., 1e-6); // single precision
  }
  {
    // Anywhere else (no manipulator): the first axis, so a picked X gives 0 and a Y gives pi/2.
    KORAcqContainer model;
    KORAngleRun run;
    KORDialogNotification elsewhere("KORSomewhereElse");
    EXPECT_EQ(run.command->OfferPick(KORPathElement(), &elsewhere), 1);
    KORAcqClick(run.command, KORAcqPath({model.Line({5, 5, 5}, {0, 1, 0})}));
    ASSERT_EQ(run.panel.angles.size(), 1u);
    EXPECT_NEAR(run.panel.angles[0], KORPI / 2., 1e-12);
  }
}

TEST(KORAngleAcquisition, EndingOrBadPicksGiveNoAngle)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  KORLine* line = model.Line({1, 2, 3}, {1, 0, 0});
  KORPoint* point = model.Point({1, 2, 3});
  {
    // The end agent in the first state, then in the second.
    for (int picksBefore : {0, 1})
    {
      KORAngleRun run;
      for (int i = 0; i < picksBefore; ++i)
        KORAcqClick(run.command, KORAcqPath({line}));
      run.command->EndAcquisition();
      EXPECT_EQ(run.State(), "ended") << picksBefore;
      EXPECT_TRUE(run.panel.angles.empty()) << picksBefore;
      // The panel asked for the end: it is forgotten, so it hears of no cancellation either.
      EXPECT_EQ(run.panel.cancels, 0) << picksBefore;
      KOREventLoop::Current().Run();
      EXPECT_FALSE(KOREventLoop::Current().IsAlive(run.command));
    }
  }
  {
    // A point is no axis: the line and plane agents refuse it and the pick goes anywhere (the first
    // axis); a path of nothing the same.
    KORAngleRun run;
    EXPECT_EQ(KORAcqClick(run.command, KORAcqPath({point})), 1);
    EXPECT_EQ(KORAcqClick(run.command, KORPathElement()), 1);
    ASSERT_EQ(run.panel.angles.size(), 1u);
    EXPECT_EQ(run.panel.angles[0], 0.);
  }
  {
    // Ended by its panel before the loop started it: nothing to end but the command itself.
    auto* command = new KORAngleAcquisition;
    command->EndAcquisition();
    KOREventLoop::Current().Run();
    EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
  }
  EXPECT_TRUE(KOREventLoop::Current().GetFailures().empty());
}

TEST(KORAngleAcquisition, StartedByNameItMeasuresWithoutAPanel)
{
  KORApplicationFrame frame;
  KORAcqContainer model;
  KORCommandHeader header("KORAcqAngleHeader", "KORFecGroupSelection", "KORAngleAcquisition");
  auto* command = dynamic_cast<KORAngleAcquisition*>(header.StartCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->GetResourceFilename(0), "KORAngleAcquisition");
  EXPECT_EQ(command->GetName(), "AngleAcq");
  EXPECT_EQ(command->GetMode(), 1);
  KOREventLoop::Current().Run();
  EXPECT_EQ(KORAcqClick(command, KORAcqPath({model.Line({0, 0, 0}, {1, 0, 0})})), 1);
  EXPECT_EQ(KORAcqClick(command, KORAcqPath({model.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})})), 1);
  EXPECT_EQ(command->IsEnded(), 1);
  KOREventLoop::Current().Run();
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
  // The classes of the acquisitions are entered in the dictionary under their framework.
  for (const char* name : {"KORAngleAcquisition", "KORTranslationAcquisition", "KORSnifferAgent"})
  {
    const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass(name);
    ASSERT_NE(meta, nullptr) << name;
    EXPECT_STREQ(meta->GetFWname(), "FeatureCommands") << name;
  }
}
