#include "FileMenuOperations/KORFileMenuOperationsFixture.h"
#include "OpenNewCommands/KOROpenNewTypes.h"

#include "KORCommRoll.h"
#include "KORCommandHeader.h"
#include "KORNewFromCommand.h"
#include "KORRestoreRollBox.h"
#include "KORUserEvent.h"
#include "NewBox.h"
#include "OpenBox.h"

namespace
{
// The File menu's commands started as a menu starts them: a header naming the library and the class,
// given its argument as a text.
class KORCommandsByNameTest : public KORFileMenuOperationsFixture
{
protected:
  void SetUp() override
  {
    KORFileMenuOperationsFixture::SetUp();
    KORRegisterOpenNewTypes();
  }
  std::vector<std::string> StorageNames() const
  {
    std::vector<std::string> names;
    for (const KORDocument* document : Session().ListDocuments())
      names.push_back(document->StorageName());
    return names;
  }
};
} // namespace

TEST_F(KORCommandsByNameTest, NewAndOpenTakeTheHeadersArgument)
{
  SavedDocument(PathOf("bracket.Part"), 2);
  Session().RemoveDocument(Session().ListDocuments().front());
  ASSERT_TRUE(Session().ListDocuments().empty());

  KORCommandHeader fileNew("FileNew", "KORFileMenu", "NewBox");
  KORCommand* created = fileNew.StartCommand(const_cast<char*>("Part"));
  ASSERT_NE(dynamic_cast<NewBox*>(created), nullptr);
  Loop().Run();
  EXPECT_EQ(StorageNames(), std::vector<std::string>{"Part1.Part"}) << "the named type, made without the dialog";

  std::string path = PathOf("bracket.Part");
  KORCommandHeader fileOpen("FileOpen", "KORFileMenu", "OpenBox");
  ASSERT_NE(dynamic_cast<OpenBox*>(fileOpen.StartCommand(path.data())), nullptr);
  Loop().Run();
  const KORDocument* opened = Session().FindDocument(path.c_str());
  ASSERT_NE(opened, nullptr) << "the file named by the argument is read";
  EXPECT_EQ(FeatureCount(opened), 2);
  EXPECT_EQ(Loop().FindCommand("OpenBox"), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORCommandsByNameTest, NewWithoutArgumentShowsItsDialog)
{
  KORCommandHeader fileNew("FileNew", "KORFileMenu", "NewBox");
  auto* box = dynamic_cast<NewBox*>(fileNew.StartCommand(nullptr));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetVisibility(), 2);
  Loop().Post(KORUserEvent::On("NewBox", KORUserEvent::Cancel));
  Loop().Run();
  EXPECT_TRUE(Session().ListDocuments().empty());
}

TEST_F(KORCommandsByNameTest, NewFromAndBothRollCommandsStartByName)
{
  // Without a roll manager nothing is restored and the command ends.
  KORCommandHeader restore("RestoreRoll", "KORFileMenu", "KORRestoreRollBox");
  KORCommand* restoring = restore.StartCommand();
  ASSERT_NE(dynamic_cast<KORRestoreRollBox*>(restoring), nullptr);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(restoring));

  SavedDocument(PathOf("left.Part"), 3);
  Session().RemoveDocument(Session().ListDocuments().front());

  KORCommandHeader newFrom("FileNewFrom", "KORFileMenu", "KORNewFromCommand");
  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {PathOf("left.Part")};
  Loop().Script("NewFrom", chosen);
  ASSERT_NE(dynamic_cast<KORNewFromCommand*>(newFrom.StartCommand()), nullptr);
  Loop().Run();
  ASSERT_EQ(Session().ListDocuments().size(), 1u);
  EXPECT_EQ(FeatureCount(Session().ListDocuments().front()), 3);

  // Without a roll manager there is no warm start: the user is told, and the default document is made
  // through the "FileNew" header started by name with "Product".
  KORCommandHeader fileNew("FileNew", "KORFileMenu", "NewBox");
  KORCommandHeader select("SelectActiveObjectBatch");
  KORCommandHeader roll("StartRoll", "KORFileMenu", "KORCommRoll");
  Loop().Script("WarningWarmStart", KORUserEvent::On("", KORUserEvent::OK));
  ASSERT_NE(dynamic_cast<KORCommRoll*>(roll.StartCommand()), nullptr);
  Loop().Run();
  EXPECT_EQ(Loop().FindCommand("KORCommRoll"), nullptr);
  ASSERT_EQ(Session().ListDocuments().size(), 2u);
  EXPECT_EQ(Session().ListDocuments().back()->GetType(), "Product");
  EXPECT_TRUE(Loop().GetFailures().empty());
}
