#ifndef KORDocument_h
#define KORDocument_h

#include "KORClassMacros.h"
#include "KORIContainer.h"
#include "_SEQUENCE_octet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A document of the session: its type (the extension of its files), the storage name of its file,
// the flags the File menu reads (read-only, saved, embedded, creation mode, modified), a UUID that
// stays with it through its files, the documents it links to, named property sets and storages.
// Derived documents hold the contents.
class KORDocument : public KORIContainer
{
  KORDeclareClass

public:
  // Values of a property set by name; the bytes are the caller's (texts, a thumbnail).
  using PropertySet = std::map<std::string, std::vector<unsigned char>>;
  // A storage inside the document's file: its data and its properties.
  struct Storage
  {
    std::vector<unsigned char> data;
    std::map<std::string, PropertySet> properties;
    bool operator==(const Storage&) const = default;
  };

  // A new document of the type, loaded in the current session under the storage name; null without a
  // session, for an empty type or when a loaded document has that storage name. Not referenced: the
  // session holds it.
  static KORDocument* Create(const char* iType, const char* iStorageName);

  // What the document's classes do not serve is asked of the extensions of their late types
  // ("KORFeatureDocument", then "KORDocument").
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORIContainer::QueryInterface;

  const std::string& GetType() const { return _type; }
  const std::string& StorageName() const { return _storageName; }
  // Renames the document (a save under another name); the file is not touched.
  void SetStorageName(const char* iStorageName) { _storageName = iStorageName ? iStorageName : ""; }

  int DocReadOnly() const { return _readOnly ? 1 : 0; }
  void SetReadOnly(int iReadOnly) { _readOnly = iReadOnly != 0; }
  // Read-only for the user: flagged so, or its file exists and may not be written.
  int ComputeReadOnly() const;
  // Saved once, or read from a file.
  int IsSaved() const { return _saved ? 1 : 0; }
  void SetSaveFlag(int iSaved) { _saved = iSaved != 0; }
  int IsEmbedded() const { return _embedded ? 1 : 0; }
  void SetEmbedded(int iEmbedded) { _embedded = iEmbedded != 0; }
  // The loaded document it is embedded in, null when none; setting one makes it embedded.
  KORDocument* GetEmbedConnection() const;
  void SetEmbedConnection(const KORDocument* iContainer);
  // Non-zero for the start-up document that the first read file replaces.
  int GetCreationMode() const { return _creationMode; }
  void SetCreationMode(int iMode) { _creationMode = iMode; }
  // Changed since it was made, read or saved.
  int IsDirty() const { return _dirty ? 1 : 0; }
  void SetDirty(int iDirty) { _dirty = iDirty != 0; }
  const IID& GetClsIdEditor() const { return _editorId; }
  void SetClsIdEditor(const IID& iEditorId) { _editorId = iEditorId; }

  // Sixteen octets made at creation and kept by the file.
  const _SEQUENCE_octet& GetUuid() const { return _uuid; }

  // The storage names of the documents it links to, each once, in the order linked.
  const std::vector<std::string>& GetLinks() const { return _links; }
  // 1 when added, 0 for null, itself or a document already linked.
  int AddLink(const KORDocument* iTarget);
  int AddLink(const char* iStorageName);
  int RemoveLink(const char* iStorageName);
  // The loaded documents that it links to and that are saved with it.
  std::vector<KORDocument*> GetListDocumentToSave() const;
  // The loaded documents that link to it.
  std::vector<KORDocument*> IsPointedBy(int iUnused = 1) const;
  // After a rename from iOldName: the loaded documents that linked to the old name link to the new one
  // and need saving; those embedded in it stay so.
  void UpdateDocumentLinks(const char* iOldName);

  const std::map<std::string, PropertySet>& GetPropertySets() const { return _propertySets; }
  // The set of that name, made empty when missing.
  PropertySet& GetPropertySet(const char* iName);
  const PropertySet* FindPropertySet(const char* iName) const;
  const std::map<std::string, Storage>& GetStorages() const { return _storages; }
  Storage& GetStorage(const char* iName);

  // When the document was last marked modified (nanoseconds of the system clock), 0 until then.
  long long GetModificationTimer() const { return _modificationTimer; }
  void SetModificationTimer();
  // What an upper library keeps with the document for the document's life (its callback manager).
  std::shared_ptr<void>& GetPublisherSlot() { return _publisherSlot; }

  // Test switch: every save of this document fails as a full disk would, leaving its file as it was.
  void SetSaveFailureForTest(bool iFail) { _failSaves = iFail; }
  bool GetSaveFailureForTest() const { return _failSaves; }

protected:
  KORDocument();
  ~KORDocument() override;

  void SetType(const char* iType) { _type = iType ? iType : ""; }
  // What a read gives the document: the state the file keeps.
  void SetUuid(const _SEQUENCE_octet& iUuid) { _uuid = iUuid; }
  void SetLinks(std::vector<std::string> iLinks) { _links = std::move(iLinks); }
  void SetPropertySets(std::map<std::string, PropertySet> iSets) { _propertySets = std::move(iSets); }
  void SetStorages(std::map<std::string, Storage> iStorages) { _storages = std::move(iStorages); }

private:
  std::string _type;
  std::string _storageName;
  std::string _embedContainer;
  _SEQUENCE_octet _uuid;
  std::vector<std::string> _links;
  std::map<std::string, PropertySet> _propertySets;
  std::map<std::string, Storage> _storages;
  IID _editorId{};
  int _creationMode = 0;
  bool _readOnly = false;
  bool _saved = false;
  bool _embedded = false;
  bool _dirty = false;
  bool _failSaves = false;
  long long _modificationTimer = 0;
  std::shared_ptr<void> _publisherSlot;
};

#endif
