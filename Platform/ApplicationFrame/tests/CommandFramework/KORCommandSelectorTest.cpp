#include "KORActivate.h"
#include "KORBaseUnknown.h"
#include "KORCommandSelector.h"
#include "KOREventLoop.h"
#include "KORMultiSel.h"
#include "KORNotifyCancel.h"
#include "KORPathElement.h"
#include "KORSO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A command that offers two objects: as a path of both when asked for "KORPathElement" after
// KORActivate, as a set of both after KORMultiSel; nothing for any other class.
class SelectorProbeCommand : public KORCommand
{
public:
  SelectorProbeCommand() : KORCommand("SelectorProbe") {}
  void* SendCommandSpecificObject(const char* iClassName, KORNotification* iNotification) override
  {
    asked.push_back(iClassName ? iClassName : "");
    if (!iClassName || std::strcmp(iClassName, "KORPathElement") != 0)
      return nullptr;
    if (std::strcmp(iNotification->GetName(), KORMultiSel::ClassName()) == 0)
    {
      auto* objects = new KORSO(0);
      objects->AddElement(&first);
      objects->AddElement(&second);
      return objects;
    }
    auto* path = new KORPathElement();
    path->AddChildElement(&first);
    path->AddChildElement(&second);
    return path;
  }
  KORBaseUnknown first;
  KORBaseUnknown second;
  std::vector<std::string> asked;
};
} // namespace

TEST(KORCommandSelector, TakesTheObjectsACommandOffersWhenItEndsAndIgnoresOtherNotifications)
{
  KOREventLoop loop;
  KORCommandSelector* selector = KORCommandSelector::GetCommandSelectorInstance(nullptr, 0);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(KORCommandSelector::GetCommandSelectorInstance(), selector);
  {
    SelectorProbeCommand probe;
    KORActivate one;
    probe.SendNotification(selector, &one);
    ASSERT_NE(selector->GetPath(), nullptr);
    EXPECT_EQ(selector->GetPath()->GetSize(), 2);
    EXPECT_EQ((*selector->GetPath())[1], &probe.second);
    EXPECT_EQ(selector->GetObjects(), nullptr);

    KORMultiSel several;
    probe.SendNotification(selector, &several);
    EXPECT_EQ(selector->GetPath(), nullptr);
    ASSERT_NE(selector->GetObjects(), nullptr);
    EXPECT_EQ(selector->GetObjects()->GetSize(), 2);

    KORNotifyCancel cancel;
    probe.SendNotification(selector, &cancel);
    EXPECT_EQ(selector->GetTakenCount(), 2);
    EXPECT_EQ(probe.asked, (std::vector<std::string>{"KORPathElement", "KORPathElement"}));
    // The selector gives back the references it took before the objects go.
    KORActivate again;
    KORCommand silent("Silent");
    silent.SendNotification(selector, &again);
    EXPECT_EQ(selector->GetPath(), nullptr);
    EXPECT_EQ(selector->GetObjects(), nullptr);
  }
  // Each loop has its own, ended with it.
  {
    KOREventLoop inner;
    EXPECT_NE(KORCommandSelector::GetCommandSelectorInstance(), selector);
  }
  EXPECT_EQ(KORCommandSelector::GetCommandSelectorInstance(), selector);
}
