#include "KORFileMenuOperationsFixture.h"

#include "BrokenLinksWng.h"
#include "KORCommand.h"
#include "KORCommandHeader.h"
#include "KORDlgSelectorList.h"
#include "KORDlgWindow.h"
#include "KORFrmEditor.h"
#include "KORIFileMenuMethods.h"
#include "KORDictionary.h"
#include "KORListValKORUnicodeString.h"

namespace
{
using BrokenLinksWngTest = KORFileMenuOperationsFixture;

int linksStarted = 0;

class KORLinksCommandDouble : public KORCommand
{
public:
  KORLinksCommandDouble() : KORCommand("Links", 0) { ++linksStarted; }
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    RequestDelayedDestruction();
    return 0;
  }
};

KORCommand* KORMakeLinksCommand() { return new KORLinksCommandDouble; }

BrokenLinksWng* KORShowWarning(int iLines)
{
  KORListValKORUnicodeString lines;
  for (int rank = 1; rank <= iLines; ++rank)
    lines.Append(KORUnicodeString("missing" + std::to_string(rank) + ".Part"));
  return new BrokenLinksWng(KORApplicationFrame::GetFrame()->GetMainWindow(), "BrokenLinksWng", KORBoxNotify::Open,
                            &lines);
}
} // namespace

TEST_F(BrokenLinksWngTest, ListsEveryLinkAndStartsTheLinksCommandOnlyForAChosenLine)
{
  struct Case
  {
    const char* name;
    std::vector<KORUserEvent> events;
    bool withHeader;
    int started;
  };
  KORUserEvent select = KORUserEvent::On("List", KORUserEvent::Select);
  select.lines = {2};
  KORUserEvent doubleClick = KORUserEvent::On("List", KORUserEvent::DoubleClick);
  doubleClick.lines = {6};
  const Case cases[] = {
    {"OK alone", {KORUserEvent::On("BrokenLinksWng", KORUserEvent::OK)}, true, 0},
    {"close box", {KORUserEvent::On("BrokenLinksWng", KORUserEvent::Close)}, true, 0},
    {"line then OK", {select, KORUserEvent::On("BrokenLinksWng", KORUserEvent::OK)}, true, 1},
    {"double click", {doubleClick}, true, 1},
    {"double click, no Links", {doubleClick}, false, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    linksStarted = 0;
    std::unique_ptr<KORCommandHeader> header(c.withHeader ? new KORCommandHeader("Links", &KORMakeLinksCommand) : nullptr);
    BrokenLinksWng* warning = KORShowWarning(7);
    ASSERT_EQ(warning->GetList()->GetLineCount(), 7);
    KORUnicodeString last;
    warning->GetList()->GetLine(6, last);
    EXPECT_EQ(last, KORUnicodeString("missing7.Part"));
    EXPECT_EQ(warning->GetList()->GetVisibleTextHeight(), 5);
    EXPECT_EQ(warning->GetVisibility(), 2);
    for (const KORUserEvent& event : c.events)
      Loop().Post(event);
    Loop().Run();
    EXPECT_EQ(linksStarted, c.started);
    EXPECT_FALSE(Loop().IsAlive(warning)) << "closed and destroyed";
    EXPECT_TRUE(Loop().GetFailures().empty());
  }
  EXPECT_EQ(KORShowWarning(2)->GetList()->GetVisibleTextHeight(), 2);
}

TEST_F(BrokenLinksWngTest, OpeningADocumentWithBrokenLinksShowsThemOnceAndClearsThem)
{
  KORFeatureDocument* document = SavedDocument(PathOf("assembly.Part"), 1);
  document->AddLink(PathOf("gone.Part").c_str());
  ASSERT_EQ(KORFileMenuMethods::Save(document), 0);
  Session().RemoveDocument(document);
  ASSERT_NE(KORFileMenuMethods::Open(PathOf("assembly.Part"), 0, 0), nullptr);
  auto* warning = dynamic_cast<BrokenLinksWng*>(Loop().FindCommand("BrokenLinksWng"));
  ASSERT_NE(warning, nullptr);
  KORUnicodeString line;
  warning->GetList()->GetLine(0, line);
  EXPECT_EQ(line, KORUnicodeString(PathOf("gone.Part")));
  EXPECT_EQ(warning->GetList()->GetLineCount(), 1);
  EXPECT_TRUE(Session().GetBrokenLinks().empty());
}

TEST_F(BrokenLinksWngTest, TheOperationsAreServedOnTheFrameAndTheSession)
{
  KORIFileMenuMethods* first = nullptr;
  KORIFileMenuMethods* second = nullptr;
  const IID& id = IID_KORIFileMenuMethods;
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("KORApplicationFrame", id, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("KORApplicationFrame", id, reinterpret_cast<void**>(&second)), S_OK);
  EXPECT_NE(first, second) << "a new adapter for each request";
  KORIFileMenuMethods* session1 = nullptr;
  KORIFileMenuMethods* session2 = nullptr;
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("KORSession", id, reinterpret_cast<void**>(&session1)), S_OK);
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("KORSession", id, reinterpret_cast<void**>(&session2)), S_OK);
  EXPECT_EQ(session1, session2) << "the session's adapter is shared";

  // They forward to the operations.
  KORDocument* made = first->New("Part", 0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->StorageName(), "Part1.Part");
  EXPECT_EQ(session1->ReadFM_MsgCatalog("SavedMsg", ""), KORFileMenuMethods::ReadFM_MsgCatalog("SavedMsg", ""));
  EXPECT_EQ(session1->SavAs(made, PathOf("made"), ""), 0);
  KORDocument* fromFile = nullptr;
  EXPECT_EQ(second->NewFrom(PathOf("made.Part"), fromFile, 1), 0);
  ASSERT_NE(fromFile, nullptr);
  EXPECT_NE(fromFile, made);
  EXPECT_EQ(fromFile->IsSaved(), 0);
  EXPECT_NE(fromFile->GetUuid(), made->GetUuid());
  EXPECT_EQ(FeatureCount(fromFile), FeatureCount(made));
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor()->GetDocument(), fromFile);
  KORDocument* none = nullptr;
  EXPECT_EQ(second->NewFrom(PathOf("nothing.Part"), none, 0), E_FAIL);
  EXPECT_EQ(none, nullptr);
  for (KORIFileMenuMethods* methods : {first, second, session1, session2})
    methods->Release();
}
