#ifndef KORSaveSessionTable_h
#define KORSaveSessionTable_h

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORSession.h"
#include "KORUserEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A session of the test's own in a folder of its own, with a frame whose loop the test scripts, and a
// table of documents of type "part" in every state a save meets:
//   new       never saved, no folder in its name ("New1.part"), pulling in "pulled"
//   pulled    never saved ("Pulled1.part"), pulled in by "new"
//   opened    saved in the folder, unchanged
//   modified  saved in the folder, changed since
//   readonly  saved in the folder, changed since, read-only
//   failing   saved in the folder, changed since, its every save failing
// The files of the saved ones are kept as they were written, to tell a file written again from one
// left alone.
class KORSaveSessionTable : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  std::string PathOf(const std::string& iName) const { return _folder + iName; }
  KORFeatureDocument* Document(const std::string& iRow) const { return _rows.at(iRow); }

  // A document never saved, or saved in its file (changed since when asked).
  static KORFeatureDocument* MakeNew(const std::string& iName);
  KORFeatureDocument* MakeSaved(const std::string& iName, bool iChanged);

  // Whether the file is there with the bytes it had when the table was made.
  bool Untouched(const std::string& iPath) const;
  static bool Exists(const std::string& iPath);
  static std::string Bytes(const std::string& iPath);
  static void Write(const std::string& iPath, const std::string& iText);
  // The files of the folder, by name.
  std::vector<std::string> Files() const;

  // The user's choice of a file in the file dialog (and a filter), and a plain answer.
  static KORUserEvent Chosen(const std::string& iPath, int iFilter = 0);
  static KORUserEvent Answer(KORUserEvent::Kind iKind) { return KORUserEvent::On("", iKind); }
  void Post(const char* iWidget, KORUserEvent::Kind iKind, std::vector<int> iLines = {});
  // Failures the loop recorded (an unscripted question, an event refused).
  std::vector<std::string> Failures() const { return Loop().GetFailures(); }

  std::string _folder;
  std::unique_ptr<KORApplicationFrame> _frame;
  std::map<std::string, KORFeatureDocument*> _rows;
  std::map<std::string, std::string> _written;
};

// Registers an export manager "part_txt" writing "exported <type>" while it lives.
class KORSaveTableTextExport
{
public:
  KORSaveTableTextExport();
  ~KORSaveTableTextExport();
};

#endif
