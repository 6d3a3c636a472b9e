#include "DocumentLinks/KORDocLinksFixture.h"

#include "KORCallbackManager.h"
#include "KORChildProcess.h"
#include "KORDictionary.h"
#include "KORDocLinksInfos.h"
#include "KORDocLocatorManager.h"
#include "KORDocumentCallbackManager.h"
#include "KOREventSubscriber.h"
#include "KORFolderDocLocator.h"
#include "KORGetFunctionAddress.h"
#include "KORIDocEvents.h"
#include "KORIPointedSymbols.h"
#include "KORLinkDescription.h"
#include "KORRawCollint.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
using KORDocLinksInfosTest = KORDocLinksFixture;

struct KORDocLinksRowView
{
  std::string name, source, storedSource, type;
  int found, loaded;
  bool operator==(const KORDocLinksRowView&) const = default;
};

std::ostream& operator<<(std::ostream& oStream, const KORDocLinksRowView& iRow)
{
  return oStream << "{" << iRow.name << ", " << iRow.source << ", " << iRow.storedSource << ", " << iRow.type << ", "
                 << iRow.found << ", " << iRow.loaded << "}";
}

std::vector<KORDocLinksRowView> KORDocLinksRows(KORDocLinksInfos& iInfos)
{
  std::vector<KORDocLinksRowView> rows;
  for (const KORLinkDescription* row : *iInfos.GetLinkList())
    rows.push_back({row->GetFeatureName().GetText(), row->GetSourceFile().GetText(), row->GetStoredSourceFile().GetText(),
                    row->GetDocType().GetText(), row->IsFound(), row->IsLoaded()});
  return rows;
}

std::vector<std::string> KORDocLinksSymbolNames(KORDocument* iDocument)
{
  std::vector<std::string> names;
  KORIPointedSymbols_var symbols(static_cast<KORBaseUnknown*>(iDocument));
  KORListValKORBaseUnknown_var properties;
  symbols->ListSymbolProperties(properties);
  for (const KORBaseUnknown_var& handle : properties)
  {
    KORUnicodeString name;
    KORISymbolProperty_var(handle)->GetName(name);
    names.push_back(name.GetText());
  }
  return names;
}
} // namespace

TEST_F(KORDocLinksInfosTest, ListsTheLinksOfCatalogTypesWithWhereTheirDocumentsAre)
{
  KORFeatureDocument* main = Document("main.Part");
  Document("loaded.Part");
  const std::string onDisk = File("ondisk.Product");
  Linked(main, "Pad.1", PathOf("loaded.Part"));
  Linked(main, "", onDisk, 0);
  Linked(main, "Pad.3", PathOf("missing.Drawing"), 1, 0);
  Linked(main, "Pad.4", PathOf("lib.catalog"));
  Linked(main, "Pad.5", PathOf("notes.txt"));
  main->CreateFeature("Pad", "Unlinked");

  KORDocLinksInfos infos(main);
  std::vector<KORDocLinksRowView> expected = {
    {"Pad.1", PathOf("loaded.Part"), PathOf("loaded.Part"), "Part", 1, 1},
    {"unavailable", onDisk, onDisk, "Product", 1, 0},
    {"Pad.3", PathOf("missing.Drawing"), "", "Drawing", 0, 0},
    {"Pad.4", PathOf("lib.catalog"), PathOf("lib.catalog"), "catalog", 0, 0},
  };
  // A type that is no catalog type is listed only once the list-all switch is on.
  if (KORDocLinksInfos::IsListAllOn())
    expected.push_back({"Pad.5", PathOf("notes.txt"), PathOf("notes.txt"), "txt", 0, 0});
  EXPECT_EQ(KORDocLinksRows(infos), expected);
  EXPECT_EQ(infos.GetLinkCount(), static_cast<int>(expected.size()));
  EXPECT_TRUE(infos.HasLinks());
  EXPECT_EQ(infos.GetDocument(), main);
  EXPECT_EQ(infos.GetSymbolProperties().Size(), 4) << "the link without a symbol property has none";

  KORDocLinksInfos none(Document("plain.Part"));
  EXPECT_FALSE(none.HasLinks());
  EXPECT_EQ(none.GetLinkCount(), 0);
  EXPECT_FALSE(none.NeedsRefresh());
}

TEST_F(KORDocLinksInfosTest, TheRowsLetTheSourceChangeOnlyForAFlaggedLinkWithAnUnboundSymbol)
{
  KORFeatureDocument* main = Document("main.Part");
  Document("loaded.Part");
  struct Case
  {
    const char* feature;
    std::string path;
    long flag;
    int withSymbol;
    bool canChange;
  };
  const Case cases[] = {
    {"Unbound", File("free.Part"), 1, 1, true},
    {"NotFlagged", File("fixed.Part"), 0, 1, false},
    {"Bound", PathOf("loaded.Part"), 1, 1, false},
    {"NoSymbol", File("nosymbol.Part"), 1, 0, false},
    {"Missing", PathOf("missing.Part"), 1, 1, true},
  };
  for (const Case& c : cases)
    Linked(main, c.feature, c.path, c.flag, c.withSymbol);
  KORDocLinksInfos infos(main);
  ASSERT_EQ(infos.GetLinkCount(), 5);
  for (int i = 1; i <= 5; ++i)
  {
    const KORLinkDescription* row = (*infos.GetLinkList())[i];
    SCOPED_TRACE(row->GetFeatureName().GetText());
    EXPECT_EQ(row->CanChangeSource(), cases[i - 1].canChange);
    EXPECT_FALSE(row->CanReplaceLink());
  }
}

TEST_F(KORDocLinksInfosTest, ChangeSourceRepointsTheSymbolAndRewritesOnlyTheRowsOfTheOldPath)
{
  KORFeatureDocument* main = Document("main.Part");
  const std::string old = File("old.Part");
  const std::string moved = File("new.Part");
  Linked(main, "Pad.1", old);
  Linked(main, "Pad.2", old);
  Linked(main, "Pad.3", PathOf("other.Part"));
  Linked(main, "Note", PathOf("notes.txt"));
  Linked(main, "Bare", PathOf("bare.Part"), 1, 0);
  main->SetDirty(0);

  KORDocLinksInfos infos(main);
  infos.ChangeSource(KORUnicodeString(old), KORUnicodeString(moved));
  const KORListPtrKORLinkDescription& rows = *infos.GetLinkList();
  for (int i : {1, 2})
  {
    EXPECT_EQ(rows[i]->GetSourceFile().GetText(), moved);
    EXPECT_EQ(rows[i]->GetStorageName(), KORMakeDocStorageName(KORUnicodeString(moved)));
    EXPECT_EQ(rows[i]->IsFound(), 1);
    EXPECT_TRUE(rows[i]->IsUpdated());
    EXPECT_EQ(rows[i]->GetStoredSourceFile().GetText(), old) << "the stored source is what the row was built with";
  }
  EXPECT_FALSE(rows[3]->IsUpdated());
  EXPECT_EQ(rows[3]->GetSourceFile().GetText(), PathOf("other.Part"));
  EXPECT_TRUE(main->IsDirty());

  // The links themselves now name the new file, and the document's list of linked files with them.
  const std::vector<std::string> symbols = {moved, PathOf("other.Part"), PathOf("notes.txt")};
  EXPECT_EQ(KORDocLinksSymbolNames(main), symbols);
  KORDocLinksInfos again(main);
  EXPECT_EQ((*again.GetLinkList())[1]->GetSourceFile().GetText(), moved);
  EXPECT_EQ((*again.GetLinkList())[2]->GetStoredSourceFile().GetText(), moved);
  const std::vector<std::string>& linked = main->GetLinks();
  EXPECT_EQ(std::count(linked.begin(), linked.end(), moved), 1);
  EXPECT_EQ(std::count(linked.begin(), linked.end(), old), 0);

  // A symbol no listed row carries is re-pointed, no row is marked; a link without a symbol changes
  // nothing, not even its row.
  if (!KORDocLinksInfos::IsListAllOn())
  {
    infos.ChangeSource(KORUnicodeString(PathOf("notes.txt")), KORUnicodeString(PathOf("notes2.txt")));
    EXPECT_EQ(KORDocLinksSymbolNames(main)[2], PathOf("notes2.txt"));
  }
  infos.ChangeSource(KORUnicodeString(PathOf("bare.Part")), KORUnicodeString(moved));
  EXPECT_EQ(rows[4]->GetSourceFile().GetText(), PathOf("bare.Part"));
  EXPECT_FALSE(rows[4]->IsUpdated());
  EXPECT_FALSE(rows[3]->IsUpdated());

  // A change to the same path still marks the row.
  rows[3]->ChangeSource(rows[3]->GetSourceFile());
  EXPECT_TRUE(rows[3]->IsUpdated());
}

TEST_F(KORDocLinksInfosTest, ReplaceLinkPointsTheSymbolWhereTheSearchOrderFindsItsDocument)
{
  KORFeatureDocument* main = Document("main.Part");
  std::filesystem::create_directories(PathOf("moved"));
  const std::string found = File("moved/old.Part");
  Linked(main, "Pad.1", PathOf("old.Part"));
  Linked(main, "Pad.2", found);
  KORDocLinksInfos infos(main);

  infos.ReplaceLink(KORUnicodeString(found));
  EXPECT_EQ(KORDocLinksSymbolNames(main), (std::vector<std::string>{PathOf("old.Part"), found})) << "no locator yet";

  KORDocLocatorManager* manager = KORDocLocatorManager::CreateDocLocatorManager();
  KORBaseUnknown* locator = new KORFolderDocLocator("File_FeatCatalog", "Moved", {KORUnicodeString(PathOf("moved"))});
  manager->AddLocator(locator, 1);
  locator->Release();
  infos.ReplaceLink(KORUnicodeString(PathOf("elsewhere.Part")));
  EXPECT_EQ(KORDocLinksSymbolNames(main)[0], PathOf("old.Part")) << "found, but not at the path given";
  infos.ReplaceLink(KORUnicodeString(found));
  KORDocLocatorManager::DeleteDocLocatorManager();
  EXPECT_EQ(KORDocLinksSymbolNames(main), (std::vector<std::string>{found, found}));
  EXPECT_FALSE((*infos.GetLinkList())[1]->IsUpdated());
  EXPECT_TRUE((*infos.GetLinkList())[2]->IsUpdated()) << "the row already at that path";
}

TEST_F(KORDocLinksInfosTest, ARefreshIsNeededOnceALoadedLinkedDocumentChangedSinceTheCountersWereStored)
{
  KORFeatureDocument* main = Document("main.Part");
  KORFeatureDocument* pointed = Document("pointed.Part");
  Linked(main, "Pad.1", PathOf("pointed.Part"));
  Linked(main, "Pad.2", PathOf("unloaded.Part"));
  EXPECT_FALSE(KORDocLinksInfos(main).NeedsRefresh());

  KORIncrementDocLinkCounter(pointed);
  KORIncrementDocLinkCounter(pointed);
  EXPECT_TRUE(KORDocLinksInfos(main).NeedsRefresh());

  KORRawCollint counters;
  ASSERT_EQ(KORGetSpecLinkCounters(main, counters), 0);
  ASSERT_EQ(counters.Size(), 2);
  EXPECT_EQ(counters[1], 2) << "the loaded document's counter";
  EXPECT_EQ(counters[2], 0) << "the one stored for a document not loaded";
  KORRawCollint tooShort{2};
  EXPECT_EQ(KORSetLinksCounters(main, tooShort, nullptr, 0), -1);
  EXPECT_TRUE(KORDocLinksInfos(main).NeedsRefresh());
  main->SetDirty(0);
  ASSERT_EQ(KORSetLinksCounters(main, counters, nullptr, 0), 0);
  EXPECT_FALSE(KORDocLinksInfos(main).NeedsRefresh());
  EXPECT_TRUE(main->IsDirty()) << "the counters go with the document's file";
}

TEST_F(KORDocLinksInfosTest, NotifyDocumentModifiedSendsOneModificationEventAndSetsTheTimer)
{
  KORFeatureDocument* main = Document("main.Part");
  KORFeatureDocument* other = Document("other.Part");
  KOREventSubscriber listener;
  std::vector<void*> senders;
  KORIDocEvents_var events(static_cast<KORBaseUnknown*>(main));
  ASSERT_TRUE(events);
  for (KORDocument* document : {static_cast<KORDocument*>(main), static_cast<KORDocument*>(other)})
    KORGetDocumentCallbackManager(document)->AddCallback(
      &listener, events->GetModifiedEventName(),
      [&senders](KORCallbackEvent, void* iSender, KORNotification* iNotification, KORCallbackData, KORCallback) {
        EXPECT_EQ(iNotification, nullptr);
        senders.push_back(iSender);
      },
      nullptr);

  KORDocLinksInfos().NotifyDocumentModified();
  EXPECT_TRUE(senders.empty()) << "no document, no event";
  const long long before = main->GetModificationTimer();
  KORDocLinksInfos(main).NotifyDocumentModified();
  EXPECT_EQ(senders, (std::vector<void*>{main}));
  EXPECT_GT(main->GetModificationTimer(), before);
  EXPECT_EQ(other->GetModificationTimer(), 0);
}

TEST_F(KORDocLinksInfosTest, OnceAConstructionSawFeatureCatalogsEveryLinkIsListedUntilTheProcessEnds)
{
  KOR_TEST_IN_CHILD_PROCESS();
  const KORTestEnvironment environment({{"FEATURE_CATALOGS", nullptr}});
  KORFeatureDocument* main = Document("main.Part");
  Linked(main, "Pad.1", PathOf("a.Part"));
  Linked(main, "Note", PathOf("notes.txt"));
  EXPECT_FALSE(KORDocLinksInfos::IsListAllOn());
  EXPECT_EQ(KORDocLinksInfos(main).GetLinkCount(), 1);
  setenv("FEATURE_CATALOGS", "1", 1);
  EXPECT_EQ(KORDocLinksInfos(main).GetLinkCount(), 2);
  unsetenv("FEATURE_CATALOGS");
  EXPECT_EQ(KORDocLinksInfos(main).GetLinkCount(), 2);
  EXPECT_TRUE(KORDocLinksInfos::IsListAllOn());
}

TEST_F(KORDocLinksInfosTest, TheHostMakesEachClassByItsNameFromTheLibrary)
{
  for (const char* name : {"KORDocLinksInfos", "KORLinkDescription", "KOREditKORLinksCmd", "KORMessageWnd"})
  {
    SCOPED_TRACE(name);
    const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass(name);
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetFWname(), "FeatureCommands");
  }
  using Factory = KORBaseUnknown* (*)();
  auto makeInfos = reinterpret_cast<Factory>(KORGetFunctionAddress("KORFeatureCommands", "fctCreateKORDocLinksInfos"));
  auto makeRow = reinterpret_cast<Factory>(KORGetFunctionAddress("KORFeatureCommands", "fctCreateKORLinkDescription"));
  ASSERT_NE(makeInfos, nullptr);
  ASSERT_NE(makeRow, nullptr);
  KORBaseUnknown* object = makeInfos();
  auto* infos = static_cast<KORDocLinksInfos*>(object);
  EXPECT_STREQ(object->IsA(), "KORDocLinksInfos");
  EXPECT_EQ(infos->GetDocument(), nullptr);
  EXPECT_EQ(infos->GetLinkCount(), 0);
  EXPECT_FALSE(infos->HasLinks());
  object->Release();
  object = makeRow();
  auto* row = static_cast<KORLinkDescription*>(object);
  EXPECT_STREQ(object->IsA(), "KORLinkDescription");
  EXPECT_EQ(row->GetPointingDocument(), nullptr);
  EXPECT_FALSE(row->CanChangeSource());
  object->Release();
}
