#ifndef KORFolderDocLocator_h
#define KORFolderDocLocator_h

#include "KORClassMacros.h"
#include "KORUnicodeString.h"

#include <string>
#include <vector>

// A locator strategy that looks for a link's file name in folders, in their order, under a late
// type and a display name of its own (the feature catalogues' strategy is one, "File_FeatCatalog").
// Served as KORIDocLocator.
class KORFolderDocLocator : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORFolderDocLocator(const char* iLateType, const KORUnicodeString& iDisplayName,
                      std::vector<KORUnicodeString> iFolders);

  const char* IsA() const override { return _lateType.c_str(); }
  KORUnicodeString GetDisplayName() const { return _displayName; }
  virtual HRESULT LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const;

protected:
  virtual std::vector<KORUnicodeString> GetFolders() const { return _folders; }
  // The first folder holding a file of the link's name.
  HRESULT FindInFolders(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const;

private:
  std::string _lateType;
  KORUnicodeString _displayName;
  std::vector<KORUnicodeString> _folders;
};

// Whether a regular file is there.
bool KORIsRegularFile(const KORUnicodeString& iPath);

#endif
