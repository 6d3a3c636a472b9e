#ifndef KORFeature_h
#define KORFeature_h

#include "CORBAAny.h"
#include "KORClassMacros.h"
#include "KORISpecAttrKey.h"
#include "KORISpecObject.h"
#include "KORUnicodeString.h"
#include "_SEQUENCE_octet.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class KORFeatureDocument;
class KORIContainer;
class KORISymbolicLink;

// A feature of the in-memory document: a type, a name, an id within its document (its identifier
// is 9 then the id's four octets, low first) and typed attributes, single or lists. Served as
// KORISpecObject directly, and as KORISpecAttrAccess, KORILinkableObject, KORIJournalingSpec and
// KORIAlias, KORIProperty by query.
class KORFeature : public KORISpecObject
{
  KORDeclareClass

public:
  using Value = std::variant<long, double, KORUnicodeString, unsigned char, KORBaseUnknown_var>;
  struct Attribute
  {
    KORISpecAttrKey_var key;
    std::vector<Value> values;
  };

  KORFeature(const KORUnicodeString& iType, const KORUnicodeString& iName);
  ~KORFeature() override;

  KORUnicodeString GetName() const override { return _name; }
  void SetName(const KORUnicodeString& iName) override
  {
    NoteChange();
    _name = iName;
  }
  KORUnicodeString GetDisplayName() const override { return _displayName; }
  void SetDisplayName(const KORUnicodeString& iName) override
  {
    NoteChange();
    _displayName = iName;
  }
  KORUnicodeString GetType() const override { return _type; }
  KORISpecObject* Instanciate(const KORUnicodeString& iName, KORIContainer* iContainer) const override;

  // A new feature outside any document with this one's type, names, alias, attributes (references to
  // other objects kept as they are) and properties; the caller owns its reference.
  KORFeature* Duplicate() const;

  // Declares an attribute (nothing when one of that name exists).
  void AddAttribute(const char* iName, int iKind, int iIsList);
  // The same in the feature modeler's terms: a kind (tk_list for a list of iElementKind, otherwise
  // the kind itself) and a facet, which this document does not use.
  void AddAttribute(const char* iName, int iKind, int iElementKind, int iFacet);
  long GetId() const { return _id; }
  KORFeatureDocument* GetDocument() const { return _document; }

  // KORIAlias: the name until an alias is given.
  KORUnicodeString GetAlias() const { return _hasAlias ? _alias : _name; }
  void SetAlias(const KORUnicodeString& iAlias)
  {
    NoteChange();
    _alias = iAlias;
    _hasAlias = true;
  }

  // KORILinkableObject: found in its document by its identifier alone.
  KORISymbolicLink* GetSymbolicLink();
  KORBaseUnknown* BindInterface(const char* iInterfaceName);
  void GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const;
  _SEQUENCE_octet GetDocumentKey() const { return {}; }
  _SEQUENCE_octet GetLocatorType() const { return {}; }
  _SEQUENCE_octet GetAdditionalInfos() const { return {}; }

  // KORIProperty: named values kept on the feature (its graphic properties, for one).
  int ExistProperty(const char* iName) const { return FindProperty(iName) ? 1 : 0; }
  HRESULT GetProperty(const char* iName, CORBAAny& oValue) const;
  HRESULT SetProperty(const char* iName, const CORBAAny& iValue);
  HRESULT RemoveProperty(const char* iName);

  // KORISpecAttrAccess.
  virtual KORISpecAttrKey* GetAttrKey(const char* iName) const;
  virtual int TestAttrKey(const KORISpecAttrKey* iKey) const;
  virtual int GetListSize(const KORISpecAttrKey* iKey) const;
  virtual int RemoveAll(const KORISpecAttrKey* iKey);
  // Takes the value at iIndex (from 1) out of a list attribute, the later ones moving up: 1 when done.
  int RemoveListValue(const KORISpecAttrKey* iKey, int iIndex);
  virtual long GetInteger(const KORISpecAttrKey* iKey, int iIndex) const;
  virtual int SetInteger(const KORISpecAttrKey* iKey, long iValue, int iIndex);
  virtual double GetDouble(const KORISpecAttrKey* iKey, int iIndex) const;
  virtual int SetDouble(const KORISpecAttrKey* iKey, double iValue, int iIndex);
  virtual KORUnicodeString GetString(const KORISpecAttrKey* iKey, int iIndex) const;
  virtual int SetString(const KORISpecAttrKey* iKey, const KORUnicodeString& iValue, int iIndex);
  virtual unsigned char GetOctet(const KORISpecAttrKey* iKey, int iIndex) const;
  virtual int SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex);
  virtual KORISpecObject* GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const;
  virtual int SetSpecObject(const KORISpecAttrKey* iKey, KORISpecObject* iValue, int iIndex);

  // Attributes of kind tk_external: links to objects of other models (a legacy element's object), held
  // by the feature. Null past the attribute, or for another kind.
  virtual KORBaseUnknown* GetExternal(const KORISpecAttrKey* iKey, int iIndex) const;
  virtual int SetExternal(const KORISpecAttrKey* iKey, KORBaseUnknown* iValue, int iIndex);

  // The feature's values (names, alias, attributes, properties), kept by the document's undo record
  // and given back to the feature on undo and redo.
  struct State
  {
    virtual ~State() = default;
    KORUnicodeString name;
    KORUnicodeString displayName;
    KORUnicodeString alias;
    bool hasAlias = false;
    std::vector<Attribute> attributes;
    std::vector<std::pair<std::string, CORBAAny>> properties;
  };
  virtual std::shared_ptr<const State> SaveState() const;
  virtual void RestoreState(const State& iState);

  // Takes the feature out of its document and out of the feature containers of the document that
  // list it; nothing for a feature in no document.
  void remove(int iFlag);
  // A feature taken out of the document it was in is gone, as a deleted cell is, until it joins one again.
  int IsNull() const override { return _removed ? 1 : KORISpecObject::IsNull(); }

  // Computes the feature from its inputs: 0 when it went well. A feature of the document has nothing to
  // compute; the kinds that do replace both.
  virtual int Update() { return 0; }
  virtual int IsUpToDate() const { return 1; }

  // Lets the feature answer an interface that it does not serve itself through another object (the
  // body it computed, the editor of a sketch); the feature holds the delegate. An interface that neither
  // the feature nor a delegate serves is asked of the extensions registered on its class names. A later call for the
  // same interface replaces the delegate, a null delegate drops it.
  void AddDelegatedInterface(const IID& iIID, KORBaseUnknown* iDelegate);

  // The data extensions the feature keeps (KORFeatureExtension), one per class: found by class, null
  // when none was made; kept until the feature ends, which destroys them.
  KORBaseUnknown* FindKeptExtension(const KORMetaClass* iClass) const;
  void KeepExtension(KORBaseUnknown* iExtension);
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORISpecObject::QueryInterface;

protected:
  friend class KORFeatureDocument;
  friend class KORDocumentFile;
  // Tells the document, before each change of the feature's values, so that its undo record keeps
  // the values as they were.
  void NoteChange();
  void SaveStateInto(State& oState) const;
  void SetDocument(KORFeatureDocument* iDocument, long iId)
  {
    _removed = !iDocument && _document;
    _document = iDocument;
    _id = iId;
  }
  const std::vector<Attribute>& GetAttributes() const { return _attributes; }
  // Drops the values and delegates, with the references they hold, when the document dies: features
  // naming each other (a boolean names the body it belongs to) would otherwise keep each other alive.
  virtual void DropValues()
  {
    _attributes.clear();
    _delegates.clear();
  }

private:
  Attribute* Find(const KORISpecAttrKey* iKey, int iKind);
  const Attribute* Find(const KORISpecAttrKey* iKey, int iKind) const;
  const CORBAAny* FindProperty(const char* iName) const;
  const Value* Read(const KORISpecAttrKey* iKey, int iKind, int iIndex) const;
  int Write(const KORISpecAttrKey* iKey, int iKind, Value iValue, int iIndex);

  KORUnicodeString _type;
  KORUnicodeString _name;
  KORUnicodeString _displayName;
  KORUnicodeString _alias;
  bool _hasAlias = false;
  KORFeatureDocument* _document = nullptr;
  long _id = 0;
  bool _removed = false;
  std::vector<Attribute> _attributes;
  std::vector<std::pair<IID, KORBaseUnknown_var>> _delegates;
  std::vector<KORBaseUnknown*> _keptExtensions;
  std::vector<std::pair<std::string, CORBAAny>> _properties;
};

#endif
