#ifndef KORSiLaList_SiList_h
#define KORSiLaList_SiList_h

#include "KOREventSubscriber.h"
#include "KORFeatureExtension.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORUnicodeString.h"

class KORFeatureDocument;
class KORISiList;

// The simulation base's list: KORISiList on a list feature (late type "KORSiMuList"), whose
// attribute "Objects" holds its objects in order, "Type" its type, "RebuildMark" its mark and
// "Complementary" its complementary list, all saved with the document. Kept per feature; it publishes
// the list's two modify notifications through its own callback manager. Other simulation objects
// that are lists (a shuttle) derive from it and compute their objects.
class KORSiLaList_SiList : public KORFeatureExtension, public KOREventSubscriber
{
  KORDeclareClass

public:
  explicit KORSiLaList_SiList(KORFeature* iFeature);
  ~KORSiLaList_SiList() override;

  static constexpr const char* LateType = "KORSiMuList";
  static constexpr const char* ModifyNotification = "KORSiLaListModifyEvt";
  static constexpr const char* ModifyNoValidateNotification = "KORSiLaListModifyNoValidateEvt";

  // A new list feature of the document with that name and type; one reference as KORISiList, or null.
  static KORISiList* CreateList(KORFeatureDocument* iDocument, const KORUnicodeString& iName, int iType);

  // KORISiList.
  virtual void GetListOfObjects(KORListValKORBaseUnknown_var& oObjects);
  KORUnicodeString GetListName();
  void SetListName(const KORUnicodeString& iName);
  int GetRebuildMark();
  void SetRebuildMark(int iMark);
  KORISiList* GetComplementaryList();
  void SetComplementaryList(KORISiList* iList);
  int GetListType();
  const char* GetModifyNotificationName() { return ModifyNotification; }
  const char* GetModifyNoValidateNotificationName() { return ModifyNoValidateNotification; }
  KOREventSubscriber* GetListPublisher() { return this; }
  virtual int AddObject(KORBaseUnknown* iObject, int iIndex, int iValidate);
  virtual int RemoveObject(int iIndex, int iValidate);

  // Sends the list's modify (iValidate 1) or modify-no-validate notification to its subscribers.
  void NotifyModified(int iValidate);
};

#endif
