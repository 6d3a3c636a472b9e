#include "KORDocument.h"
#include "KORFileMenuDocuments.h"
#include "KORListPtrKORDocument.h"
#include "KORSession.h"
#include "KORUnicodeString.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// A session of the test's own, holding the documents it makes.
class KORFileMenuDocumentsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("file menu documents"), nullptr);
  }
  void TearDown() override { KORSession::Delete_Session(); }

  static KORDocument* Make(const char* iName, const char* iType = "Part")
  {
    KORDocument* document = KORDocument::Create(iType, iName);
    EXPECT_NE(document, nullptr) << iName;
    return document;
  }
  static std::vector<std::string> NamesOf(const KORListPtrKORDocument& iList)
  {
    std::vector<std::string> names;
    for (int rank = 1; rank <= iList.Size(); ++rank)
      names.push_back(iList[rank]->StorageName());
    return names;
  }
};
} // namespace

TEST_F(KORFileMenuDocumentsTest, ThePotentialListStartsWithTheDocumentEndsCyclesAndLeavesEmbeddedOnesOut)
{
  KORDocument* main = Make("main.product", "Product");
  KORDocument* a = Make("a.part");
  KORDocument* b = Make("b.part");
  KORDocument* c = Make("c.part");
  KORDocument* embedded = Make("e.part");
  Make("unlinked.part");
  embedded->SetEmbedded(1);
  embedded->SetEmbedConnection(main);
  main->AddLink(a);
  main->AddLink(embedded);
  a->AddLink(b);
  a->AddLink("not-loaded.part");
  a->AddLink(embedded);
  b->AddLink(a);
  b->AddLink(main);
  b->AddLink(c);
  c->AddLink(b);

  KORListPtrKORDocument list;
  EXPECT_EQ(GetListPotentialDocumentToSave(main, list), 0);
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"main.product", "a.part", "b.part", "c.part"}));

  // From a document inside the graph: the document first, then by passes.
  KORListPtrKORDocument fromB;
  GetListPotentialDocumentToSave(b, fromB);
  EXPECT_EQ(NamesOf(fromB), (std::vector<std::string>{"b.part", "a.part", "main.product", "c.part", "e.part"}))
    << "e is embedded in main, not in b";

  KORListPtrKORDocument none;
  EXPECT_EQ(GetListPotentialDocumentToSave(nullptr, none), 0);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(KORFileMenuDocumentsTest, TheSaveListKeepsTheDocumentAndWhatHasWorkAndMayBeWritten)
{
  struct Linked
  {
    const char* name;
    const char* type;
    int saved;
    int dirty;
    int readOnly;
    bool listed;
  };
  const Linked linked[] = {
    {"new.part", "Part", 0, 0, 0, true},        {"new.starter", "starter", 0, 0, 0, false},
    {"new.clip", "KORSpecClip", 0, 1, 0, false}, {"changed.part", "Part", 1, 1, 0, true},
    {"clean.part", "Part", 1, 0, 0, false},     {"locked.part", "Part", 1, 1, 1, false},
  };
  KORDocument* main = Make("main.product", "Product");
  main->SetSaveFlag(1);
  std::vector<std::string> expected{"main.product"};
  for (const Linked& l : linked)
  {
    KORDocument* document = Make(l.name, l.type);
    document->SetSaveFlag(l.saved);
    document->SetDirty(l.dirty);
    document->SetReadOnly(l.readOnly);
    main->AddLink(document);
    EXPECT_EQ(IsToBeSaved(document), l.type == std::string("Part") && (!l.saved || l.dirty) ? 1 : 0) << l.name;
    if (l.listed)
      expected.push_back(l.name);
  }
  // Linking changed it; once saved again it has no work of its own.
  EXPECT_EQ(IsToBeSaved(main), 1);
  main->SetDirty(0);
  EXPECT_EQ(IsToBeSaved(main), 0) << "saved and unchanged";

  KORListPtrKORDocument list;
  KORListPtrKORDocument* target = &list;
  EXPECT_EQ(GetListDocumentToSave(main, target), 0);
  EXPECT_EQ(NamesOf(list), expected) << "the document comes first even with nothing to save";

  KORListPtrKORDocument* missing = nullptr;
  EXPECT_EQ(GetListDocumentToSave(main, missing), 0);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(IsToBeSaved(nullptr), 0);
}

TEST_F(KORFileMenuDocumentsTest, NamesExistenceAndPlacementInAFolder)
{
  const std::filesystem::path file = KORUniqueTempFile("menu-document.part");
  std::ofstream(file) << "x";
  KORDocument* onDisk = Make(file.c_str());
  KORDocument* missing = Make((file.string() + ".gone").c_str());
  KORDocument* embedded = Make("inside.part");
  embedded->SetEmbedded(1);

  KORUnicodeString name("stale"), type("stale");
  GetUnicodeName(onDisk, name, type);
  EXPECT_EQ(name.GetText(), file.string());
  EXPECT_EQ(type.GetText(), "Part");
  GetUnicodeName(nullptr, name, type);
  EXPECT_EQ(name.GetText(), "");
  EXPECT_EQ(existence(onDisk), 1);
  EXPECT_EQ(existence(missing), 0);
  EXPECT_EQ(existence(embedded), 1);
  EXPECT_EQ(existence(nullptr), 0);
  std::filesystem::remove(file);

  struct Placement
  {
    const char* storage;
    const char* path;
    int embedded;
    const char* expected;
  };
  const Placement placements[] = {
    {"n1.part", "/work/dir/main.product", 0, "/work/dir/n1.part"},
    {"n2.part", "C:\\Models\\main.product", 0, "C:\\Models\\n2.part"},
    {"/already/n3.part", "/work/dir/main.product", 0, "/already/n3.part"},
    {"n4.part", "main.product", 0, "n4.part"},
    {"n5.part", "/work/dir/main.product", 1, "n5.part"},
  };
  for (const Placement& p : placements)
  {
    KORDocument* document = Make(p.storage);
    document->SetEmbedded(p.embedded);
    EXPECT_EQ(TestValidPath(document, p.path), 0);
    EXPECT_EQ(document->StorageName(), p.expected) << p.storage;
  }
  EXPECT_EQ(TestValidPath(nullptr, "/x/y"), 0);
}
