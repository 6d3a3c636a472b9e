#ifndef KORISiList_h
#define KORISiList_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORUnicodeString.h"

class KOREventSubscriber;

extern const IID IID_KORISiList;

// A simulation list: an ordered list of objects (products, shuttles) that a simulation moves. A list
// tells of its changes through its publisher's callback manager, under the two notification names it
// answers: a validated change and a change not yet validated.
class KORISiList : public KORBaseUnknown
{
  KORDeclareInterface(KORISiList)

public:
  // Empties oObjects, then appends the list's objects in order.
  virtual void GetListOfObjects(KORListValKORBaseUnknown_var& oObjects) = 0;
  virtual KORUnicodeString GetListName() = 0;
  virtual void SetListName(const KORUnicodeString& iName) = 0;
  virtual int GetRebuildMark() = 0;
  virtual void SetRebuildMark(int iMark) = 0;
  // The list of the objects that this one leaves out (one reference, or null).
  virtual KORISiList* GetComplementaryList() = 0;
  virtual void SetComplementaryList(KORISiList* iList) = 0;
  virtual int GetListType() = 0;
  virtual const char* GetModifyNotificationName() = 0;
  virtual const char* GetModifyNoValidateNotificationName() = 0;
  // The object whose callback manager dispatches the two notifications; never null.
  virtual KOREventSubscriber* GetListPublisher() = 0;
  // Appends (iIndex 0 or past the end) or inserts at iIndex (from 1) an object; 1 when done. A list
  // whose objects are computed (a shuttle's) refuses with 0. The list's modify notification follows
  // when iValidate is 1, its modify-no-validate notification otherwise.
  virtual int AddObject(KORBaseUnknown* iObject, int iIndex, int iValidate) = 0;
  // Takes out the object at iIndex (from 1); 1 when done, then notifies as AddObject does.
  virtual int RemoveObject(int iIndex, int iValidate) = 0;
};

KORDeclareHandler(KORISiList, KORBaseUnknown);

#endif
