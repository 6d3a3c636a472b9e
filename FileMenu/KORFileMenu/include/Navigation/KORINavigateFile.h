#ifndef KORINavigateFile_h
#define KORINavigateFile_h

#include "KORIStorageProperty.h"
#include "KORInterfaceMacros.h"

class KORListValKORBaseUnknown_var;
class KORUnicodeString;

extern const IID IID_KORINavigateFile;

// A node of a document file's storage tree as a navigation graph shows it: the application alias that
// filters what is under it (handed down as the tree is browsed), the element the user selected on it,
// and what the selection of its subtree collects.
class KORINavigateFile : public KORBaseUnknown
{
  KORDeclareInterface(KORINavigateFile)

public:
  virtual void SetFilter(const KORUnicodeString& iAlias) = 0;
  virtual void Select(const KORBaseUnknown_var& iElement) = 0;
  // A new list owned by the caller; it may hold empty handles, which callers skip.
  virtual KORListValKORBaseUnknown_var* CollectSelection() = 0;
  virtual void Unselect() = 0;
  // 0: every node's element is collected; otherwise only the selected nodes'. Set on the whole subtree.
  virtual void SetSelectionMode(int iMode) = 0;
  virtual KORIStorageProperty_var GetStorageProperty() = 0;
  virtual KORBaseUnknown_var GetStorageData() = 0;
};

KORDeclareHandler(KORINavigateFile, KORBaseUnknown);

#endif
