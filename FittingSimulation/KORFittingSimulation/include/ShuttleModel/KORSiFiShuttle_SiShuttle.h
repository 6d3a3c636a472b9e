#ifndef KORSiFiShuttle_SiShuttle_h
#define KORSiFiShuttle_SiShuttle_h

#include "KORCallbackManager.h"
#include "KOREventSubscriber.h"
#include "KORFeatureExtension.h"
#include "KORMathTransformation.h"
#include "KORUnicodeString.h"

#include <unordered_set>
#include <vector>

class KORISiList;
class KORListValKORBaseUnknown_var;
class KORISiShuttle;
class KORISpecAttrAccess;
class KORNotification;

// KORISiShuttle on a "SHUTTLE" feature: its anchors ("Anchor", 12 doubles each; anchor 0 absolute,
// the others relative to it), its product lists ("Products") and the place of every product entry
// relative to anchor 0 ("Positions"), re-centred on the products' bounding sphere as they change.
// Kept per feature: its callbacks on the product lists and the object count live with it.
class KORSiFiShuttle_SiShuttle : public KORFeatureExtension, public KOREventSubscriber
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_SiShuttle(KORFeature* iFeature);
  ~KORSiFiShuttle_SiShuttle() override;

  // The shuttle extension of an object of type "SHUTTLE", null for anything else (not referenced).
  static KORSiFiShuttle_SiShuttle* Of(KORBaseUnknown* iObject);

  // KORISiShuttle.
  KORUnicodeString GetShuttleName();
  void SetShuttleName(const KORUnicodeString& iName);
  int GetNbAnchors();
  int GetAnchor(KORMathTransformation& oAnchor, int iIndex);
  int SetAnchor(const KORMathTransformation& iAnchor, int iIndex);
  int RemoveAnchor(int iIndex);
  unsigned char GetAxisVisibility() { return _axisVisibility; }
  void SetAxisVisibility(int iVisible) { _axisVisibility = iVisible ? 1 : 0; }
  void GetItemPosition(KORMathTransformation& oPosition, int iListIndex, int iItemIndex);
  int GetNbProductLists();
  KORISiList* GetProductList(int iIndex);
  void AddProductList(KORISiList* iList);
  void SetProductList(KORISiList* iList, int iIndex);
  void RemoveProductList(int iIndex);

  // The same with the re-centre flag (always set through the interface).
  void SetProductList(KORISiList* iList, int iIndex, bool iRecenter);
  // The stored place of a product entry relative to anchor 0 (identity when out of range). The
  // entry is that of list iListIndex offset by iItemIndex inside the list, when the list has it.
  void GetRelativeItemPosition(KORMathTransformation& oPosition, int iListIndex, int iItemIndex);
  // Recomputes the stored entries of every list (iIndex -1) or appends those of one list; 1 when done.
  int ComputeItemPositions(int iIndex);
  // Re-centres anchor 0 on the products' bounding sphere (mode 0 always, mode 1 only for the first
  // products), then recomputes the entries.
  void Recenter(int iMode);
  // The number of product entries before list iListIndex (1 per nested shuttle, the object count of
  // any other list).
  int CountEntriesBefore(int iListIndex);
  int GetStoredObjectCount() const { return _objectCount; }

  // The objects of every product list, nested shuttles' at any depth, in order; a shuttle already in
  // iVisited (one that holds itself through others) gives nothing more.
  void AppendObjects(KORListValKORBaseUnknown_var& ioObjects, std::unordered_set<KORBaseUnknown*>& ioVisited);
  // Whether every coefficient is a finite number.
  static bool IsFinite(const KORMathTransformation& iTransformation);

  // Whether a simulation experiment of the current document simulates the object.
  static bool IsUsedInExperiment(KORBaseUnknown* iObject);

  // The shuttle's own handle (one reference), for the parts that hand it on.
  KORISiShuttle* GetShuttle();

private:
  void OnProductListModified(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification,
                             KORCallbackData iData, KORCallback iCallback);
  void OnProductListModifiedNoValidate(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification,
                                       KORCallbackData iData, KORCallback iCallback);
  void Subscribe(KORISiList* iList, int iSlot);
  void Unsubscribe(KORISiList* iList, int iSlot);
  void AppendEntry(const KORMathTransformation& iPosition);
  void NotifyMatrix(const KORMathTransformation& iAnchor);
  KORISpecAttrAccess* Access() const;

  // Per product list: the callbacks on its modify and modify-no-validate notifications (0: none).
  std::vector<KORCallback> _modifyCallbacks;
  std::vector<KORCallback> _noValidateCallbacks;
  int _objectCount = 0;
  unsigned char _axisVisibility = 1;
};

#endif
