#include "EmbeddedObjects/KOROleSiteFixture.h"

#include "KORCommandHeader.h"
#include "KORDlgMultiList.h"
#include "KORDocLinksInfos.h"
#include "KOREditLinksWnd.h"
#include "KORUserEvent.h"

#include <vector>

namespace
{
using KOREditLinksOleTest = KOROleSiteFixture;
} // namespace

TEST_F(KOREditLinksOleTest, AnEmbeddedObjectAloneOpensTheWindowWhoseOleLinksButtonRunsTheLinksDialog)
{
  KOROleScriptedObject& link = NewObject(true);
  AddSite(link, 1, "Link");
  {
    KORDocLinksInfos infos(_document);
    EXPECT_TRUE(infos.HasLinks());
    EXPECT_EQ(infos.GetLinkCount(), 0);
  }
  KOREventLoop& loop = _frame->GetEventLoop();
  KORCommandHeader header("EditLinks", "KORFeatureCommands", "KOREditKORLinksCmd");
  ASSERT_NE(header.StartCommand(), nullptr);
  loop.Run();
  auto* window = static_cast<KOREditLinksWnd*>(loop.FindCommand("EditLinksBox"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(static_cast<KORDlgMultiList*>(loop.FindCommand("frmMultiList"))->GetLineCount(), 0);
  KORDialog* oleLinks = static_cast<KORDialog*>(loop.FindCommand("btnOLELinks"));
  EXPECT_EQ(oleLinks->GetSensitivity(), 8);

  std::vector<DWORD> keys;
  _script->ScriptEditLinks({OLEUI_OK, [&keys](IOleUILinkContainerW* iContainer) {
                              for (DWORD key = iContainer->GetNextLink(0); key != 0; key = iContainer->GetNextLink(key))
                                keys.push_back(key);
                            }});
  loop.Post(KORUserEvent::On("btnOLELinks", KORUserEvent::Activate));
  loop.Run();
  EXPECT_EQ(keys, (std::vector<DWORD>{1}));
  ASSERT_EQ(_script->GetCalls().size(), 1u);
  EXPECT_EQ(_script->GetCalls()[0].cbStruct, 40u);
  EXPECT_EQ(loop.FindCommand("KOREditLinksCmd"), nullptr) << "the links dialog's command ends";
  EXPECT_TRUE(loop.IsAlive(window)) << "the links window stays open";
  EXPECT_EQ(link.GetRefCount(), 1u);
  EXPECT_TRUE(loop.GetFailures().empty());
  EXPECT_TRUE(_script->GetFailures().empty());
}
