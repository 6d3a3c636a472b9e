#ifndef KORStorageData_h
#define KORStorageData_h

#include "KORClassMacros.h"
#include "KORIStorageProperty.h"
#include "KORUnicodeString.h"

#include <vector>

class KORDocument;
class KORListValKORBaseUnknown_var;
class KORListValKORUnicodeString;

// The storages of a document file as a tree: the document at the top, under it the storages it
// holds, a storage named "a/b" under the one named "a" (made, without properties of its own, when the
// document holds none of that name). A storage takes its type and state from its property set
// "KORStorage" (keys "Type" and "State", the state as decimal digits); its name is its whole path
// ("a/b"), the document's its storage name. Served as KORIStorageData, KORIStorageProperty and
// KORINavigateObject (one identifier: the name).
// Loads are recorded.
class KORStorageData : public KORBaseUnknown
{
  KORDeclareClass

public:
  // States of a storage.
  enum State : int
  {
    NotLoadable = 0,
    Loaded = 2,
    ToLoad = 3
  };

  // The tree of the document's storages, the document's own storage referenced by the caller.
  static KORStorageData* CreateRoot(const KORDocument& iDocument);

  KORStorageData(KORUnicodeString iName, KORUnicodeString iType, int iState);
  // Adds a child (referenced); null adds nothing.
  void AddChild(KORStorageData* iChild);
  const std::vector<KORStorageData*>& GetChildStorages() const { return _children; }
  void SetNew(int iNew) { _new = iNew; }
  int GetLoadCount() const { return _loads; }

  // KORIStorageData.
  KORIStorageProperty_var GetStorageProperty();
  int IsNewStorage() { return _new; }
  int LoadStorage(const KORBaseUnknown_var& iContext);
  // KORIStorageProperty.
  void GetStorageName(KORUnicodeString& oName) { oName = _name; }
  void GetStorageType(KORUnicodeString& oType) { oType = _type; }
  int GetStorageState() { return _state; }
  // KORINavigateObject.
  KORListValKORUnicodeString* GetIdentificators();
  KORListValKORBaseUnknown_var* GetChildren();

private:
  ~KORStorageData() override;

  KORUnicodeString _name;
  KORUnicodeString _type;
  int _state;
  int _new = 0;
  int _loads = 0;
  std::vector<KORStorageData*> _children;
};

#endif
