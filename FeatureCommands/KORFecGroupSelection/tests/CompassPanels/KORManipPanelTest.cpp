#include "KOR2DManipulatorAgent.h"
#include "KORApplicationFrame.h"
#include "KORCSO.h"
#include "KORChildProcess.h"
#include "KORCkeParamEditor.h"
#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORDlgTabContainer.h"
#include "KORDlgWindow.h"
#include "KOREditTranslateHeader.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORManipPanel.h"
#include "KORMetaClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string ManipNumberText(double iValue)
{
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", iValue);
  return text;
}

class KORManipPanelTest : public testing::Test
{
protected:
  void SetUp() override { _editor = _frame.CreateEditor(nullptr); }

  // A listed agent at the origin with the points of the element it moves.
  KOR2DManipulatorAgent* AddAgent(KORMathPoint2D iOrigin, std::vector<KORMathPoint2D> iPoints)
  {
    if (!_header)
      _header = std::make_unique<KOREditTranslateHeader>();
    auto* agent = new KOR2DManipulatorAgent(iOrigin);
    agent->SetModelPoints(iPoints);
    _header->AddAgent(agent);
    agent->Release();
    return agent;
  }
  KORManipPanel* Open()
  {
    auto* panel = static_cast<KORManipPanel*>(fctCreateKORManipPanel());
    Loop().Run();
    return panel;
  }
  KOREventLoop& Loop() { return _frame.GetEventLoop(); }
  void Post(const char* iTarget, KORUserEvent::Kind iKind, const std::string& iText = "", std::vector<int> iLines = {})
  {
    KORUserEvent event = KORUserEvent::On(iTarget, iKind);
    event.text = iText;
    event.lines = std::move(iLines);
    Loop().Post(event);
    Loop().Run();
  }
  void Type(const char* iEditor, double iValue) { Post(iEditor, KORUserEvent::Modify, ManipNumberText(iValue)); }
  void ShowPage(int iPage) { Post("containerPages", KORUserEvent::Select, "", {iPage}); }
  double Shown(const char* iEditor)
  {
    auto* editor = static_cast<KORCkeParamEditor*>(Loop().FindCommand(iEditor));
    return editor ? editor->GetValue() : NAN;
  }

  KORApplicationFrame _frame;
  KORFrmEditor* _editor = nullptr;
  std::unique_ptr<KOREditTranslateHeader> _header;
};

void ExpectNear2D(const KORMathPoint2D& iActual, const KORMathPoint2D& iExpected)
{
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), 1e-12);
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), 1e-12);
}

// The hand form of each page's move for an agent of origin o: p -> R (p - o) + o + t.
struct ManipPageCase
{
  const char* name;
  int page;
  std::vector<std::pair<const char*, double>> typed;
  double c, s;   // R = [[c, -s], [s, c]]
  bool toPoint;  // t moves o to (tx, ty) when true, else t = (tx, ty)
  double tx, ty;
};
} // namespace

TEST_F(KORManipPanelTest, EachPageMovesEveryAgentByTheTransformationItsValuesMake)
{
  const double c30 = std::sqrt(3.) / 2.;
  const std::vector<ManipPageCase> cases = {
    {"absolute", 0, {{"saisieX", 5.}, {"saisieY", 5.}}, 1., 0., true, 5., 5.},
    {"translation", 1, {{"saisieDX", 2.}, {"saisieDY", -1.}}, 1., 0., false, 2., -1.},
    {"quarter turn", 2, {{"saisieAngle", M_PI / 2}}, 0., 1., false, 0., 0.},
    {"30 degrees back", 2, {{"saisieAngle", -M_PI / 6}}, c30, -0.5, false, 0., 0.},
  };
  for (const ManipPageCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    _header.reset();
    const std::vector<KORMathPoint2D> origins = {KORMathPoint2D(0., 0.), KORMathPoint2D(10., 0.), KORMathPoint2D(3., -2.)};
    std::vector<KOR2DManipulatorAgent*> agents;
    for (const KORMathPoint2D& o : origins)
      agents.push_back(AddAgent(o, {KORMathPoint2D(o.GetX() + 1., o.GetY()), KORMathPoint2D(-4., 7.5)}));
    KORManipPanel* panel = Open();
    EXPECT_EQ(Shown("saisieX"), 0.) << "the absolute page shows the selected agent";
    ShowPage(c.page);
    for (const auto& [editor, value] : c.typed)
      Type(editor, value);
    Post("ManipPanel", KORUserEvent::Apply);

    for (size_t k = 0; k < agents.size(); ++k)
    {
      const KORMathPoint2D o = origins[k];
      const double tx = c.toPoint ? c.tx - o.GetX() : c.tx;
      const double ty = c.toPoint ? c.ty - o.GetY() : c.ty;
      auto hand = [&](const KORMathPoint2D& p) {
        const double dx = p.GetX() - o.GetX(), dy = p.GetY() - o.GetY();
        return KORMathPoint2D(c.c * dx - c.s * dy + o.GetX() + tx, c.s * dx + c.c * dy + o.GetY() + ty);
      };
      ExpectNear2D(agents[k]->GetOrigin(), hand(o));
      ASSERT_EQ(agents[k]->GetModelPoints().size(), 2u);
      ExpectNear2D(agents[k]->GetModelPoints()[0], hand(KORMathPoint2D(o.GetX() + 1., o.GetY())));
      ExpectNear2D(agents[k]->GetModelPoints()[1], hand(KORMathPoint2D(-4., 7.5)));
    }
    EXPECT_EQ(agents[1]->GetLog(),
              (std::vector<std::string>{"SetCurrentMove", "BeginMoveManipulators", "BeginManipulateModel 0",
                                        "MoveManipulators", "EndManipulateModel 0", "EndMoveManipulators",
                                        "UpdateManipulators"}));
    EXPECT_NEAR(Shown("saisieX"), agents[0]->GetOrigin().GetX(), 1e-12) << "the end of the move updates the position";
    EXPECT_NEAR(Shown("saisieY"), agents[0]->GetOrigin().GetY(), 1e-12);
    Post("ManipPanel", KORUserEvent::Cancel);
    EXPECT_FALSE(Loop().IsAlive(panel));
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORManipPanelTest, BadInputMovesNothingAndNeverBreaksThePanel)
{
  // No "EditTranslation" command: Apply and the absolute page do nothing.
  KORManipPanel* panel = Open();
  ShowPage(0);
  Type("saisieX", 4.);
  Post("ManipPanel", KORUserEvent::Apply);
  EXPECT_EQ(Shown("saisieX"), 4.);
  Post("ManipPanel", KORUserEvent::Close);
  EXPECT_FALSE(Loop().IsAlive(panel));

  // An empty list: Apply moves nothing.
  _header = std::make_unique<KOREditTranslateHeader>();
  panel = Open();
  Post("ManipPanel", KORUserEvent::Apply);
  Post("ManipPanel", KORUserEvent::Cancel);
  // A panel on one agent leaves its position as the last one.
  AddAgent(KORMathPoint2D(4., 9.), {});
  Open();
  Post("ManipPanel", KORUserEvent::Cancel);

  // A list led by an element that is no agent, with an index past its end.
  _header = std::make_unique<KOREditTranslateHeader>();
  auto* stranger = new KORBaseUnknown;
  _header->AddAgent(stranger);
  stranger->Release();
  KOR2DManipulatorAgent* agent = AddAgent(KORMathPoint2D(1., 2.), {});
  _header->SetSelectedAgentIndex(7);
  panel = Open();
  EXPECT_EQ(Shown("saisieX"), 4.) << "the selected element (the first) is no agent: the last position stays";
  EXPECT_EQ(Shown("saisieY"), 9.);
  ShowPage(1);
  Type("saisieDX", 3.);
  Type("saisieDY", 0.5);
  for (const char* text : {"abc", "", "nan", "1e999"})
    Post("saisieDX", KORUserEvent::Modify, text);
  EXPECT_EQ(Shown("saisieDX"), 3.) << "text that is no number leaves the value";
  Post("ManipPanel", KORUserEvent::Apply);
  EXPECT_EQ(agent->GetOrigin(), KORMathPoint2D(4., 2.5));
  _header->SetSelectedAgentIndex(2);
  Post("ManipPanel", KORUserEvent::Apply);
  EXPECT_EQ(agent->GetOrigin(), KORMathPoint2D(7., 3.)) << "the index is read once per panel";
  Post("ManipPanel", KORUserEvent::Cancel);

  // Without an editor the panel still opens and moves the agents.
  _frame.DeleteEditor(_editor);
  panel = Open();
  Post("ManipPanel", KORUserEvent::Apply);
  EXPECT_EQ(agent->GetOrigin(), KORMathPoint2D(10., 3.5));
  EXPECT_EQ(Shown("saisieX"), 10.) << "the selected index 2 is the agent for this panel";
  Post("ManipPanel", KORUserEvent::Cancel);
  EXPECT_FALSE(Loop().IsAlive(panel));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORManipPanelTest, FollowsTheAgentsOfEachSelectionAndClosesWhenTheSelectionChanges)
{
  KORCommand select("SelectCommand");
  KOR2DManipulatorAgent* first = AddAgent(KORMathPoint2D(1., 1.), {});
  _header->SetSelectCommand(&select);
  KORManipPanel* panel = Open();
  KOR2DManipulatorAgent* late = AddAgent(KORMathPoint2D(6., 6.), {});
  for (int end = 0; end < 2; ++end)
    select.GetCallbackManager()->DispatchCallbacks("KORSelectEndActivate", nullptr, &select);
  EXPECT_EQ(late->GetCallbackManager()->GetCallbackCount(), 1) << "one subscription however many selections end";
  EXPECT_EQ(first->GetCallbackManager()->GetCallbackCount(), 1);

  // A drag of the selected agent ends: the absolute page follows.
  first->SetCurrentMove(KORMathTransformation2D(1., 0., 0., 1., 2., -3.));
  first->MoveManipulators();
  first->GetCallbackManager()->DispatchCallbacks("KOREndDirectManipulation", nullptr, first);
  EXPECT_EQ(Shown("saisieX"), 3.);
  EXPECT_EQ(Shown("saisieY"), -2.);

  auto* object = new KORBaseUnknown;
  _editor->AddToSelection(object);
  object->Release();
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(panel));
  for (KOREventSubscriber* publisher : {static_cast<KOREventSubscriber*>(first), static_cast<KOREventSubscriber*>(late),
                                        static_cast<KOREventSubscriber*>(&select),
                                        static_cast<KOREventSubscriber*>(_editor->GetCSO())})
    EXPECT_EQ(publisher->GetCallbackManager()->GetCallbackCount(), 0);
}

TEST_F(KORManipPanelTest, TheHostStartsItByClassName)
{
  const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass("KORManipPanel");
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetFWname(), "FeatureCommands");
  KORCommandHeader header("ManipProbe", "KORFecGroupSelection", "KORManipPanel");
  auto* panel = dynamic_cast<KORManipPanel*>(header.StartCommand());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), "ManipPanel");
  EXPECT_EQ(panel->GetStyle(), 0x1043800u);
  EXPECT_EQ(panel->GetDefaultButton(), 0);
  EXPECT_EQ(panel->GetDialogParent(), static_cast<KORDialog*>(_frame.GetMainWindow()));
  EXPECT_EQ(panel->GetVisibility(), 2);
  EXPECT_EQ(panel->GetResourceFilename(0), "KORManipPanel");
  EXPECT_EQ(panel->Cancel(nullptr, nullptr), 0);
  EXPECT_EQ(panel->GetVisibility(), 4);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(panel));
}

TEST_F(KORManipPanelTest, AFirstPanelStartsAtZeroAndALaterOneWithTheLastPageAndValues)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORManipPanel* panel = Open();
  EXPECT_EQ(panel->GetPages()->GetSelectedIndex(), 0);
  for (const char* editor : {"saisieX", "saisieY", "saisieDX", "saisieDY", "saisieAngle"})
    EXPECT_EQ(Shown(editor), 0.) << editor;
  AddAgent(KORMathPoint2D(-1., 8.), {});
  ShowPage(1);
  Type("saisieDX", 2.);
  Type("saisieDY", -1.);
  Post("ManipPanel", KORUserEvent::Apply);
  ShowPage(2);
  Type("saisieAngle", 0.25);
  Post("ManipPanel", KORUserEvent::Apply);
  Post("ManipPanel", KORUserEvent::Cancel);

  panel = Open();
  EXPECT_EQ(panel->GetPages()->GetSelectedIndex(), 2);
  EXPECT_EQ(Shown("saisieDX"), 2.);
  EXPECT_EQ(Shown("saisieDY"), -1.);
  EXPECT_EQ(Shown("saisieAngle"), 0.25);
  EXPECT_EQ(Shown("saisieX"), 1.) << "the agent's position after the translation";
  EXPECT_EQ(Shown("saisieY"), 7.);
}

TEST(KORManipPanelTrace, WhenSwitchedOnItFollowsTheOperations)
{
  const KORTestEnvironment environment{{"MANIPLIN", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    testing::internal::CaptureStderr();
    {
      KORApplicationFrame frame;
      KORManipPanel* panel = static_cast<KORManipPanel*>(fctCreateKORManipPanel());
      panel->ApplyCB(nullptr, nullptr, nullptr, nullptr, 0);
      panel->Cancel(nullptr, nullptr);
    }
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, "In KORManipPanel::KORManipPanel\n"
                    "In KORManipPanel::UpdateAbsolutePosition\n"
                    "In KORManipPanel::GetSelectedAgentList\n"
                    "In KORManipPanel::ApplyCB\n"
                    "In KORManipPanel::GetSelectedAgentList\n"
                    "In KORManipPanel::Cancel\n"
                    "In KORManipPanel::CloseCB\n"
                    "In KORManipPanel::~KORManipPanel\n");
  });
}
