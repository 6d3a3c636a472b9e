#include "KORFileMenuMethods.h"
#include "KORMsgCatalog.h"
#include "KORSaveLoadError.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SaveLoadCase
{
  unsigned int id;
  const char* key;
  const char* fileName; // null where the raising site gives none
};
} // namespace

// A failed open, new or save shows a sentence naming the file where the site gives it, never the key.
TEST(KORFileMenuCatalogs, EverySaveLoadErrorRendersASentence)
{
  const SaveLoadCase cases[] = {
    {2, "ERR_0002", "/data/missing.part"}, {11, "ERR_0011", "/data/empty.part"},
    {13, "ERR_0013", nullptr},             {13, "ERR_0013", "/data/unreadable.part"},
    {18, "ERR_0018", nullptr},             {22, "ERR_0022", nullptr},
    {29, "ERR_0029", "/data/saved.part"},  {1111, "ERR_1111", nullptr},
    {1127, "ERR_1127", nullptr},           {1127, "ERR_1127", "/data/junk.part"},
    {1155, "ERR_1155", nullptr},
  };
  for (const SaveLoadCase& c : cases)
  {
    SCOPED_TRACE(c.key);
    KORSaveLoadError error(c.id, c.key, "KORFMSaveLoadError");
    if (c.fileName)
      error.SetParameters(1, c.fileName);
    const std::string text = error.GetNLSMessage();
    EXPECT_EQ(text.find("ERR_"), std::string::npos) << text;
    EXPECT_EQ(text.find("/p"), std::string::npos) << text;
    EXPECT_GT(text.size(), 10u) << text;
    // The keys that name a file show it.
    if (c.fileName && c.id != 13 && c.id != 1127)
      EXPECT_NE(text.find(c.fileName), std::string::npos) << text;
  }
}

// The composite view's and the general settings' keys read as texts through the menu's reader.
TEST(KORFileMenuCatalogs, DialogCatalogKeysRead)
{
  const struct
  {
    const char* catalog;
    const char* key;
  } keys[] = {{"CompositePreviewOpenBox", "LoadLabel"},
              {"CompositePreviewOpenBox", "Title"},
              {"CompositePreviewOpenBox", "LabelGraph.Title"},
              {"CompositePreviewOpenBox", "LabelApplication.Title"},
              {"CompositePreviewOpenBox", "LabelSelection.Title"},
              {"KORGeneralSettingsDialog", "NotifyMode.Text"}};
  for (const auto& k : keys)
  {
    SCOPED_TRACE(std::string(k.catalog) + " " + k.key);
    const KORUnicodeString text = KORFileMenuMethods::ReadFM_MsgCatalog(k.key, k.catalog);
    EXPECT_FALSE(text.IsNull());
    EXPECT_NE(std::string(text.ConvertToChar()), k.key);
  }
}
