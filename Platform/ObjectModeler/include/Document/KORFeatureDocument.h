#ifndef KORFeatureDocument_h
#define KORFeatureDocument_h

#include "KORClassMacros.h"
#include "KORDocument.h"
#include "_SEQUENCE_KORBaseUnknown_ptr.h"
#include "_SEQUENCE_octet.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class KORCLE;
class KORFeature;
class KORFormat;
class KORListPtrKORFormat;
class KORIBindParameters;
class KORUnicodeString;
class KORUndoDocument;
class KORINamingContext;

// An in-memory document: a container of features, each with an id from 1 in the order it joined,
// and a naming context that reads an identifier's kind first: a feature's (KORLinkableFeature and
// four octets) names a member, any other the linkable object registered with that identifier.
// Served as KORIContainer directly, and as KORINamingContext and KORICatalogManager by query.
// Start-ups of opened catalogs are features of the document's catalog part, findable by FindStartUp
// and not listed among the members. Saved and read through KORIPersistent, served by query with
// KORIUuid.
class KORFeatureDocument : public KORDocument
{
  KORDeclareClass

public:
  KORFeatureDocument();
  ~KORFeatureDocument() override;

  // KORIContainer.
  void ListMembersHere(const char* iInterfaceName, KORListValKORBaseUnknown_var& oMembers) const override;
  int AddMember(KORBaseUnknown* iMember) override;
  int RemoveMember(KORBaseUnknown* iMember) override;

  // A new feature of the document; the document holds it, and the pointer stays valid while it does.
  KORFeature* CreateFeature(const char* iType, const char* iName);
  // Null when no member has that id.
  KORFeature* FindFeature(long iId) const;
  // A new feature container (KORFeatContainer) of that late type among the members, answering the
  // interface named with one reference for the caller; null for no late type.
  KORBaseUnknown* CreateFeatContainer(const char* iLateType, const char* iInterfaceName);
  // Takes a member out of the feature containers listing it, then out of the document.
  void RemoveFeature(KORFeature* iFeature);

  // The undo record: one step per command gathers the members added and removed and the values of
  // members changed while it is open (their values before the first change and after the step), so
  // that Undo and Redo give the document back exactly as it was before and after the step. Changes
  // made with no step open are not recorded; any change drops the steps that could be redone. Undo
  // gives back the ids the step gave. Undo and Redo answer 1 when a step was undone or redone.
  void OpenUndoStep();
  void CloseUndoStep();
  int IsUndoStepOpen() const;
  int Undo();
  int Redo();
  int GetUndoStepCount() const;
  int GetRedoStepCount() const;
  // Called by a member before each change of its values.
  void RecordChange(KORFeature* iFeature);
  // KORIUndoTransaction: the record's manager for iKind 1, which marks where the document was saved.
  KORUndoDocument* GetUndoDocument(int iKind);

  // Model events: a member added (FeatureCreated), taken out (FeatureRemoved), or whose values a
  // closed step changed (FeatureModified, once per step); undo and redo tell the same of what they
  // change. A listener must not add or remove listeners while it is called.
  enum ModelEvent
  {
    FeatureCreated = 1,
    FeatureRemoved = 2,
    FeatureModified = 3
  };
  using ModelListener = std::function<void(int iEvent, KORFeature* iFeature)>;
  int AddModelListener(ModelListener iListener);
  void RemoveModelListener(int iListenerId);

  // Other objects that the naming context finds (a body and its cells): by their KORILinkableObject
  // identifier, of a kind other than a feature's; held by the document until it ends.
  void RegisterLinkable(KORBaseUnknown* iObject);

  // The containers the document holds beside its features (a compound container), each known by its
  // user identifier: not referenced, null when none has it. Adding answers 0, with nothing held, for
  // a null container or an identifier already taken.
  KORBaseUnknown* FindContainer(const char* iUserId) const;
  int AddContainer(const char* iUserId, KORBaseUnknown* iContainer);
  // KORIDocRoots: the containers it holds, in the order added.
  void GiveDocRoots(KORListValKORBaseUnknown_var& oRoots) const;

  // KORINamingContext: finds by identifier only; names as text and listings find nothing.
  KORBaseUnknown* GetObjectW(const char*, KORIBindParameters*, const char*) { return nullptr; }
  KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iIdentifier, KORIBindParameters* iBindParameters,
                              const char* iInterfaceName);
  _SEQUENCE_KORBaseUnknown_ptr ListNamedObjects(const char*) { return {}; }
  int ListNamedObjectsHere(const char*, _SEQUENCE_KORBaseUnknown_ptr&) { return 0; }
  _SEQUENCE_octet GetRelativeName_B(const KORBaseUnknown_var&, const KORUnicodeString&) { return {}; }
  void CreateIndex() { ++_indexDepth; }
  void UnsetIndex()
  {
    if (_indexDepth > 0)
      --_indexDepth;
  }
  int HasIndex() const { return _indexDepth > 0 ? 1 : 0; }
  int GetIndexDepth() const { return _indexDepth; }

  // KORICatalogManager: opens a registered catalog (once) and answers the document itself.
  KORBaseUnknown* OpenCatalog(const char* iCatalogName, const char* iInterfaceName);
  // The start-up of that type and name among the opened catalogs; not referenced, null when none.
  KORFeature* FindStartUp(const char* iType, const char* iName) const;
  // A new start-up of that type and name in the catalog named (opened with it, registered or not),
  // with the attributes of iSuperType when given; not referenced, null when one of that type and name exists.
  KORFeature* CreateStartUp(const char* iType, const char* iName, const char* iCatalogName,
                            const KORFeature* iSuperType = nullptr);

  // KORICutAndPastable: its features are copied in the format "KORFeatures" (copies equal to them,
  // pasted as new features with new ids) and "KORLink" (the features themselves, pasted as link
  // features of type "Link" with the same name, whose attribute "Target" names the original).
  int ListExtractFormats(KORListPtrKORFormat& oFormats) const;
  int ListPasteFormats(KORListPtrKORFormat& oFormats) const;
  int ListLinkFormats(KORListPtrKORFormat& oFormats) const;
  int IsOwnObject(KORBaseUnknown* iObject) const;
  int Extract(const KORListValKORBaseUnknown_var& iObjects, KORCLE* ioElement);
  int Remove(const KORListValKORBaseUnknown_var& iObjects);
  int Paste(KORCLE* iElement, const KORFormat* iFormat, const KORListValKORBaseUnknown_var& iTargets,
            KORListValKORBaseUnknown_var& oCreated);

  // KORIPersistent. A failure sets the session's save-failure flag; a failed read also leaves the
  // session's pending error: "ERR_0013" without a file name, "ERR_0011" for a file without a
  // document, "ERR_1127" for a damaged one or a document that is not empty.
  HRESULT Load(const char* iPath, int iReadOnly);
  // Refused, with the file untouched, for a read-only document, one without a type or a file that may
  // not be written.
  HRESULT Save();
  HRESULT SaveAs(const char* iPath, int iRename);
  // The bytes of the document's file (raising what a section codec raised), and a read from such bytes
  // into an empty document: 0 when read, 11 when they hold no document, 1127 when damaged (the
  // document then as it was). Neither touches a file or the session.
  // A document type whose class keeps more than its features (a part) completes both.
  virtual std::vector<unsigned char> SaveToBytes() const;
  virtual int LoadFromBytes(const unsigned char* iData, std::size_t iSize);

private:
  friend class KORDocumentFile;
  struct UndoRecord;
  HRESULT Fail(unsigned int iId, const char* iKey, const char* iPath);
  void Notify(int iEvent, KORFeature* iFeature);
  // A member in or out again by undo or redo, with its id: neither recorded nor given a new id.
  void Reattach(KORFeature* iFeature, long iId);
  void Detach(KORFeature* iFeature);
  // Keeps the list of the feature containers among the members.
  void NoteJoined(KORFeature* iFeature);
  void NoteLeft(KORFeature* iFeature);

  // In the order they joined, so by ascending id; the set answers membership without a search.
  std::vector<KORFeature*> _members;
  std::unordered_set<const KORFeature*> _memberSet;
  std::vector<KORFeature*> _startUps;
  std::vector<std::string> _openedCatalogs;
  std::vector<KORBaseUnknown_var> _linkables;
  std::vector<std::pair<std::string, KORBaseUnknown_var>> _containers;
  long _lastId = 0;
  int _indexDepth = 0;
  std::vector<KORFeature*> _featContainers;
  std::unique_ptr<UndoRecord> _undo;
  std::vector<std::pair<int, ModelListener>> _listeners;
  int _lastListenerId = 0;
};

#endif
