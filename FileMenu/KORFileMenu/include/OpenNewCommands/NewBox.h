#ifndef NewBox_h
#define NewBox_h

#include "KORFrmDialog.h"
#include "KORString.h"
#include "KORUnicodeString.h"

#include <string>
#include <vector>

class KORDlgEditor;
class KORDlgLabel;
class KORDlgSelectorList;

// The File New dialog: the user picks a document type in the list (or types its name), or the caller
// names one; a new document of that type is made with the next free name, shown in its editor, and
// the type is remembered as the application of its documents in the settings "ApplicationGeneral".
// With a single type, or a type named by the caller, nothing is shown.
class NewBox : public KORFrmDialog
{
public:
  // iType: the type to create without asking; null to let the user choose.
  explicit NewBox(const KORString* iType);

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  void cb_ok_new(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
                 KORCallback iCallback);
  void cb_cancel_new(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
                     KORCallback iCallback);
  void Selection(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
                 KORCallback iCallback);
  void DoubleClick(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
                   KORCallback iCallback);

  // The types that can be created, in ascending order.
  static std::vector<std::string> CreatableTypes();

  KORDlgSelectorList* GetTypeList() const { return _list; }
  KORDlgEditor* GetTypeField() const { return _field; }
  // The name of the document made last, empty before.
  const KORUnicodeString& GetDocumentName() const { return _documentName; }

private:
  int CheckEntry();
  int Init();

  KORDlgLabel* _typeLabel = nullptr;
  KORDlgSelectorList* _list = nullptr;
  KORDlgLabel* _selectLabel = nullptr;
  KORDlgEditor* _field = nullptr;
  KORUnicodeString _documentName;
  KORUnicodeString _documentType;
  KORUnicodeString _chosenType;
  KORString _givenType;
};

// The factory the command framework calls for "NewBox"; iType may be null.
extern "C" KORCommand* fctCreateNewBox(KORString* iType);

#endif
