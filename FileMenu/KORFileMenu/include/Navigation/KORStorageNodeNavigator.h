#ifndef KORStorageNodeNavigator_h
#define KORStorageNodeNavigator_h

#include "KORClassMacros.h"
#include "KORIStorageData.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORUnicodeString.h"

#include <vector>

class KORListValKORUnicodeString;

// A storage of a document file wrapped for the navigation graph: served as KORINavigateFile and
// KORINavigateObject. Its children wrap the storage's children; they are made once, on first need,
// and each is held by one reference until the node ends. Once a filter is set (an empty one too),
// only the children whose storage type an application of that alias loads are shown, and each shown
// child gets the same filter.
class KORStorageNodeNavigator : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORStorageNodeNavigator(const KORIStorageData_var& iStorage);

  // KORINavigateFile.
  void SetFilter(const KORUnicodeString& iAlias);
  void Select(const KORBaseUnknown_var& iElement);
  KORListValKORBaseUnknown_var* CollectSelection();
  void Unselect();
  void SetSelectionMode(int iMode);
  KORIStorageProperty_var GetStorageProperty();
  KORBaseUnknown_var GetStorageData();
  // KORINavigateObject: the storage's name ("KORVA" without storage or properties), and the shown
  // children as their KORINavigateObject handles.
  KORListValKORUnicodeString* GetIdentificators();
  KORListValKORBaseUnknown_var* GetChildren();

private:
  ~KORStorageNodeNavigator() override;

  void BuildChildren();
  bool IsToDisplay(const KORBaseUnknown_var& iChild) const;

  KORUnicodeString _filter;
  int _filterSet = 0;
  int _selected = 0;
  int _selectionMode = 0;
  KORBaseUnknown_var _selectionElement;
  KORIStorageData_var _storage;
  bool _childrenBuilt = false;
  std::vector<KORStorageNodeNavigator*> _childNodes;
  KORListValKORBaseUnknown_var _childHandles;
};

#endif
