#include "KORCkeParamEditor.h"
#include "KORDlgDialog.h"
#include "KORDlgSpinner.h"
#include "KORDlgTabContainer.h"
#include "KORDlgTabPage.h"
#include "KOREventLoop.h"
#include "KORICkeParamFrame.h"
#include "KORIParmAsStored.h"
#include "KORIParmEvents.h"
#include "KORNotification.h"
#include "KORParmDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Counts a parameter's change events.
struct ParmChangeCounter
{
  explicit ParmChangeCounter(const KORICkeParm_var& iParameter)
  {
    KORIParmEvents_var events(iParameter);
    listener.AddCallbackFunction(events->GetEventPublisher(), events->GetChangeValueEvent(),
                                 [this](auto...) { ++count; }, nullptr);
  }
  KOREventSubscriber listener;
  int count = 0;
};

void TypeIntoParmEditor(KOREventLoop& ioLoop, const char* iWidget, const std::string& iText)
{
  KORUserEvent event = KORUserEvent::On(iWidget, KORUserEvent::Modify);
  event.text = iText;
  ioLoop.Post(event);
  ioLoop.Run();
}
} // namespace

TEST(KORCkeParm, LengthsAreStoredInMillimetresAnglesInRadiansAndOtherMagnitudesAreRefused)
{
  const KORParmVolatileFactory* factory = KORParmDictionary::GetVolatileFactory();
  EXPECT_EQ(factory->CreateDimension("MASS", "m"), nullptr);
  EXPECT_EQ(factory->CreateDimension(nullptr, "m"), nullptr);

  KORICkeParm_var length = factory->CreateDimension(KORParmDictionary::LengthType, "dXParm");
  ASSERT_NE(length, nullptr);
  EXPECT_STREQ(length->GetParmName(), "dXParm");
  EXPECT_EQ(length->Value(), 0.);
  EXPECT_EQ(length->GetUserAccess(), 3);
  KORIParmAsStored_var stored(length);
  stored->SetStoredValue(25.);
  EXPECT_DOUBLE_EQ(length->Value(), 0.025) << "SI value in metres";
  length->Valuate(-0.5);
  EXPECT_DOUBLE_EQ(stored->GetStoredValue(), -500.);

  KORICkeParm_var angle = factory->CreateDimension(KORParmDictionary::AngleType, "AngleParm");
  KORIParmAsStored_var angleStored(angle);
  angle->Valuate(M_PI / 6);
  EXPECT_DOUBLE_EQ(angleStored->GetStoredValue(), M_PI / 6);
}

TEST(KORCkeParm, ItsEditorTakesTypedFiniteNumbersOnlyAndSendsChangesAsTheEventsModeSays)
{
  KOREventLoop loop;
  auto* dialog = new KORDlgDialog(nullptr, "ParmPanel");
  dialog->SetVisibility(2);
  KORICkeParm_var parameter = KORParmDictionary::GetVolatileFactory()->CreateDimension(KORParmDictionary::LengthType, "DistParm");
  KORICkeParamFrame_var frame(parameter);
  auto* editor = static_cast<KORCkeParamEditor*>(
    frame->GetInPanelEdition(nullptr, dialog, KORCkeWithSpinner | KORCkeNoFormula, "DistanceEdit"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(frame->GetInPanelEdition(nullptr, nullptr, 0, "Orphan"), nullptr);
  EXPECT_EQ(editor->GetOptions(), KORCkeWithSpinner | KORCkeNoFormula);
  ParmChangeCounter changes(parameter);
  std::vector<std::string> modified;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(editor, editor->GetSpinnerModifyNotification()->GetName(),
                               [&](auto...) { modified.push_back(editor->GetName()); }, nullptr);

  TypeIntoParmEditor(loop, "DistanceEdit", " 12.5 ");
  EXPECT_DOUBLE_EQ(editor->GetValue(), 12.5);
  EXPECT_DOUBLE_EQ(parameter->Value(), 0.0125);
  EXPECT_EQ(changes.count, 1);
  for (const char* text : {"", "abc", "12mm", "nan", "inf", "-inf", "1e400", "1,5"})
  {
    SCOPED_TRACE(text);
    TypeIntoParmEditor(loop, "DistanceEdit", text);
    EXPECT_DOUBLE_EQ(editor->GetValue(), 12.5) << "the value is kept";
    EXPECT_EQ(changes.count, 1) << "nothing is sent";
  }
  EXPECT_EQ(modified, std::vector<std::string>{"DistanceEdit"});

  parameter->SetUserAccess(1);
  TypeIntoParmEditor(loop, "DistanceEdit", "7");
  EXPECT_DOUBLE_EQ(editor->GetValue(), 12.5) << "a read-only parameter takes no typing";
  EXPECT_EQ(loop.GetFailures(), std::vector<std::string>{"Modify refused by DistanceEdit"});
  parameter->SetUserAccess(3);

  KORIParmEvents_var events(parameter);
  parameter->Valuate(1.);
  EXPECT_EQ(changes.count, 2) << "by default a change from code is sent too";
  events->SetEvents(2);
  parameter->Valuate(2.);
  EXPECT_EQ(changes.count, 2) << "mode 2: only the user's changes";
  TypeIntoParmEditor(loop, "DistanceEdit", "3");
  EXPECT_EQ(changes.count, 3);
  dialog->RequestDelayedDestruction();
}

TEST(KORDlgSpinner, BoundsTypedValuesByItsRange)
{
  KOREventLoop loop;
  auto* dialog = new KORDlgDialog(nullptr, "SpinPanel");
  dialog->SetVisibility(2);
  auto* spinner = new KORDlgSpinner(dialog, "Count");
  spinner->SetRange(5., 1., 1.); // empty: ignored
  TypeIntoParmEditor(loop, "Count", "-4");
  EXPECT_EQ(spinner->GetValue(), -4.);
  spinner->SetRange(0., 10., 0.5);
  TypeIntoParmEditor(loop, "Count", "12");
  EXPECT_EQ(spinner->GetValue(), 10.);
  TypeIntoParmEditor(loop, "Count", "-1");
  EXPECT_EQ(spinner->GetValue(), 0.);
  dialog->RequestDelayedDestruction();
}

TEST(KORDlgTabContainer, ASelectedTabShowsItsPageAloneAndTellsItsSubscribers)
{
  KOREventLoop loop;
  auto* dialog = new KORDlgDialog(nullptr, "Tabs");
  dialog->SetVisibility(2);
  auto* container = new KORDlgTabContainer(dialog, "Pages");
  auto* first = new KORDlgTabPage(container, "First");
  auto* second = new KORDlgTabPage(container, "Second");
  auto* third = new KORDlgTabPage(container, "Third");
  EXPECT_EQ(container->GetSelectedPage(), first);
  std::vector<int> selected;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(container, container->GetTabSelectNotification()->GetName(),
                               [&](auto...) { selected.push_back(container->GetSelectedIndex()); }, nullptr);

  container->SetSelectedPage(third, 0);
  container->SetSelectedPage(nullptr, 1);
  EXPECT_EQ(container->GetSelectedPage(), third);
  EXPECT_TRUE(selected.empty()) << "set from code without notification";
  KORUserEvent event = KORUserEvent::On("Pages", KORUserEvent::Select);
  event.lines = {1};
  loop.Post(event);
  event.lines = {3};
  loop.Post(event);
  loop.Run();
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_EQ(loop.GetFailures(), std::vector<std::string>{"Select refused by Pages"});
  EXPECT_EQ(second->GetVisibility(), 2);
  EXPECT_EQ(first->GetVisibility(), 4);
  EXPECT_EQ(third->GetVisibility(), 4);
  container->SetSelectedPage(first, 1);
  EXPECT_EQ(selected, (std::vector<int>{1, 0}));
  dialog->RequestDelayedDestruction();
}
