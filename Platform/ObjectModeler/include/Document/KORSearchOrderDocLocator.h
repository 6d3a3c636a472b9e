#ifndef KORSearchOrderDocLocator_h
#define KORSearchOrderDocLocator_h

#include "KORFolderDocLocator.h"

// The search-order strategy (late type "File_SearchOrder"): the folders of the setting
// "FileLinkPath" of the repository "SymbolicLinks", used with the link's own path as the setting
// "SOActivity" says: "LinkFirst" the link's path, then the folders; "SOFirst" the folders, then the
// path; "SODeActivated" the path only; "SOOnly" the folders only.
class KORSearchOrderDocLocator : public KORFolderDocLocator
{
  KORDeclareClass

public:
  explicit KORSearchOrderDocLocator(const KORUnicodeString& iDisplayName);

  HRESULT LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const override;

  enum Activity
  {
    LinkFirst = 1,
    SOFirst = 2,
    SODeActivated = 3,
    SOOnly = 4
  };
  // The stored mode; an empty or unknown value reads as LinkFirst.
  static int ReadActivity();
  // The stored name of a mode (1 to 4), null for another value.
  static const char* ActivityName(int iActivity);

protected:
  std::vector<KORUnicodeString> GetFolders() const override;
};

#endif
