#include "KOR2DManipulatorAgent.h"
#include "KORApplicationFrame.h"
#include "KORCSO.h"
#include "KORCSOChangeNotification.h"
#include "KOREditTranslateHeader.h"
#include "KORFrmEditor.h"

#include <gtest/gtest.h>

TEST(KORCSO, EveryRealChangeOfTheEditorsSelectionIsSentOnce)
{
  KORApplicationFrame frame;
  KORFrmEditor* editor = frame.CreateEditor(nullptr);
  int sent = 0;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(editor->GetCSO(), "KORCSOChangeNotification", [&](auto...) { ++sent; }, nullptr);
  auto* object = new KOR2DManipulatorAgent;
  editor->AddToSelection(object);
  editor->AddToSelection(object);
  editor->AddToSelection(nullptr);
  EXPECT_EQ(sent, 1);
  editor->RemoveFromSelection(object);
  editor->RemoveFromSelection(object);
  editor->EmptySelection();
  EXPECT_EQ(sent, 2);
  editor->AddToSelection(object);
  editor->EmptySelection();
  EXPECT_EQ(sent, 4);
  object->Release();
}

TEST(KOR2DManipulatorAgent, AMoveCarriesTheOriginAndTheModelPointsAndItsStepsAreLogged)
{
  auto* agent = new KOR2DManipulatorAgent(KORMathPoint2D(2., 1.));
  EXPECT_TRUE(agent->IsAKindOf("KOR2DManipulatorAgent"));
  agent->SetModelPoints({KORMathPoint2D(3., 1.), KORMathPoint2D(2., 4.)});
  // A quarter turn about (2, 1) by hand: (x, y) -> (2 - (y - 1), 1 + (x - 2)).
  agent->SetCurrentMove(KORMathTransformation2D(0., 1., -1., 0., 3., -1.));
  agent->MoveManipulators();
  EXPECT_EQ(agent->GetOrigin(), KORMathPoint2D(2., 1.));
  EXPECT_EQ(agent->GetModelPoints(), (std::vector<KORMathPoint2D>{KORMathPoint2D(2., 2.), KORMathPoint2D(-1., 1.)}));
  EXPECT_EQ(agent->GetLog(), (std::vector<std::string>{"SetCurrentMove", "MoveManipulators"}));

  KOREditTranslateHeader* header = new KOREditTranslateHeader;
  EXPECT_EQ(KORCommandHeader::GetHeaderFromList("EditTranslation"), header);
  header->AddAgent(agent);
  header->AddAgent(nullptr);
  EXPECT_EQ(header->GetAgentList()->Size(), 1);
  EXPECT_EQ(agent->GetOwnCount(), 2u) << "a listed agent is referenced";
  delete header;
  EXPECT_EQ(agent->GetOwnCount(), 1u);
  agent->Release();
}
