#include "KORDocLinkServices.h"
#include "KORDocument.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIDocLinks.h"
#include "KORIPointedSymbols.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORListVal_SEQUENCE_octet.h"
#include "KORRawCollint.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// What a document's links interfaces answer, as plain values.
struct KORDocLinksState
{
  std::vector<std::string> names, storageNames;
  std::vector<int> flags;
  std::vector<std::string> symbolNames, symbolStorageNames;
  std::vector<int> counters;
  bool operator==(const KORDocLinksState&) const = default;
};

KORDocLinksState KORReadDocLinks(KORDocument* iDocument)
{
  KORDocLinksState state;
  KORIDocLinks_var links(static_cast<KORBaseUnknown*>(iDocument));
  KORListValKORUnicodeString names;
  KORListVal_SEQUENCE_octet storageNames;
  KORRawCollint flags;
  EXPECT_EQ(links->ListLinks(names, storageNames, flags), S_OK);
  for (int i = 1; i <= storageNames.Size(); ++i)
  {
    state.names.push_back(names[i].GetText());
    state.storageNames.push_back(GetFileFromName_B(storageNames[i]).GetText());
    state.flags.push_back(flags[i]);
  }
  KORIPointedSymbols_var symbols(static_cast<KORBaseUnknown*>(iDocument));
  KORListValKORBaseUnknown_var properties;
  symbols->ListSymbolProperties(properties);
  for (const KORBaseUnknown_var& handle : properties)
  {
    KORISymbolProperty_var property(handle);
    KORUnicodeString name;
    property->GetName(name);
    int counter = -1;
    property->CheckCounter(counter, 0, 0);
    state.symbolNames.push_back(name.GetText());
    state.symbolStorageNames.push_back(GetFileFromName_B(property->GetStorageName()).GetText());
    state.counters.push_back(counter);
  }
  return state;
}

class KORDocLinkServicesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("document link services"), nullptr);
    _folder = KORUniqueTempFile("doc-link-services");
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override
  {
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }
  std::string _folder;
};
} // namespace

TEST_F(KORDocLinkServicesTest, LinksSymbolsAndStoredCountersGoWithTheDocumentsFile)
{
  auto* main = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", (_folder + "/main.Part").c_str()));
  auto* pointed = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", (_folder + "/b.Part").c_str()));
  EXPECT_EQ(KORAddDocumentLink(main->CreateFeature("Pad", "Pad.1"), KORUnicodeString(_folder + "/b.Part"), 1), 1);
  EXPECT_EQ(KORAddDocumentLink(main->CreateFeature("Pad", "Pad.2"), KORUnicodeString("/elsewhere/c.Product"), 0), 1);
  EXPECT_EQ(KORAddDocumentLink(main->CreateFeature("Pad", ""), KORUnicodeString("/elsewhere/c.Product"), 7, 0), 1);
  EXPECT_EQ(KORAddDocumentLink(nullptr, KORUnicodeString("/x.Part"), 1), 0);
  EXPECT_EQ(KORAddDocumentLink(main->CreateFeature("Pad", "Empty"), KORUnicodeString(), 1), 0);
  KORIncrementDocLinkCounter(pointed);
  KORRawCollint counters;
  KORGetSpecLinkCounters(main, counters);
  ASSERT_EQ(KORSetLinksCounters(main, counters, nullptr, 0), 0);
  // Re-pointing the second symbol moves the links that recorded it, and the document's list.
  KORIPointedSymbols_var symbols(static_cast<KORBaseUnknown*>(main));
  KORISymbolProperty_var second;
  ASSERT_EQ(symbols->GetSymbolProperty(KORMakeDocStorageName(KORUnicodeString("/elsewhere/c.Product")), second), 0);
  EXPECT_EQ(second->SetName(KORUnicodeString()), E_FAIL);
  EXPECT_EQ(second->SetName(KORUnicodeString("/moved/c.Product")), S_OK);
  KORISymbolProperty_var none;
  EXPECT_EQ(symbols->GetSymbolProperty(KORMakeDocStorageName(KORUnicodeString("/elsewhere/c.Product")), none), 1);
  EXPECT_FALSE(none);

  const KORDocLinksState expected = {{"Pad.1", "Pad.2", ""},
                                     {_folder + "/b.Part", "/moved/c.Product", "/moved/c.Product"},
                                     {1, 0, 7},
                                     {_folder + "/b.Part", "/moved/c.Product"},
                                     {_folder + "/b.Part", "/moved/c.Product"},
                                     {1, 0}};
  EXPECT_EQ(KORReadDocLinks(main), expected);
  EXPECT_EQ(main->GetLinks(), (std::vector<std::string>{_folder + "/b.Part", "/moved/c.Product"}));

  const std::vector<unsigned char> bytes = main->SaveToBytes();
  auto* read = new KORFeatureDocument;
  ASSERT_EQ(read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  EXPECT_EQ(KORReadDocLinks(read), expected);
  EXPECT_EQ(read->GetLinks(), main->GetLinks());
  read->Release();
}

TEST_F(KORDocLinkServicesTest, StorageNamesGiveTheFileItsTypeAndWhereItIs)
{
  struct Case
  {
    std::string path;
    const char* type;
  };
  for (const Case& c : {Case{"/a/b.Part", "Part"}, Case{"C:\\x\\y.Product", "Product"}, Case{"/a.b/c", ""},
                        Case{"noext", ""}, Case{"", ""}, Case{"/a/b.tar.Drawing", "Drawing"}})
  {
    SCOPED_TRACE(c.path);
    const _SEQUENCE_octet name = KORMakeDocStorageName(KORUnicodeString(c.path));
    EXPECT_EQ(GetFileFromName_B(name).GetText(), c.path);
    EXPECT_EQ(GetDocTypeFromName_B(name).GetText(), c.type);
    EXPECT_EQ(KORReplaceDocStorageName(name, KORUnicodeString("/z.Part")), KORMakeDocStorageName(KORUnicodeString("/z.Part")));
  }
  KORDocument::Create("Part", (_folder + "/loaded.Part").c_str());
  std::ofstream(_folder + "/ondisk.Part") << "x";
  std::filesystem::create_directories(_folder + "/folder.Part");
  struct Where
  {
    std::string path;
    bool found, loaded;
  };
  for (const Where& w : {Where{_folder + "/loaded.Part", true, true}, Where{_folder + "/ondisk.Part", true, false},
                         Where{_folder + "/folder.Part", false, false}, Where{_folder + "/none.Part", false, false},
                         Where{"", false, false}})
  {
    SCOPED_TRACE(w.path);
    bool found = !w.found;
    bool loaded = !w.loaded;
    IsDocFoundAndLoaded(KORMakeDocStorageName(KORUnicodeString(w.path)), found, loaded);
    EXPECT_EQ(found, w.found);
    EXPECT_EQ(loaded, w.loaded);
  }
  for (const char* opened : {"Part", "Product", "Drawing", "KORPart"})
    EXPECT_EQ(IsCatalogType(KORUnicodeString(opened)), 1) << opened;
  EXPECT_EQ(IsCatalogType(KORUnicodeString("catalog")), 2);
  for (const char* other : {"txt", "", "part", "starter"})
    EXPECT_EQ(IsCatalogType(KORUnicodeString(other)), 0) << other;
}
