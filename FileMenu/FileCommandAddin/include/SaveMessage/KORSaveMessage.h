#ifndef KORSaveMessage_h
#define KORSaveMessage_h

#include "KORFrmNotify.h"
#include "KORListOfPtr.h"

#include <memory>
#include <string>

class KORMsgCatalog;
class KORSaveDocEntry;

// A box made by name: style 0x200200, no catalog.
extern "C" KORCommand* fctCreateKORSaveMessage();

// The message box "MessageWnd" of the Save All commands: the documents that the Save All window will
// name, or the warning that documents stay unsaved. Its texts come from the catalog "KORSaveMessage";
// without the catalog they are empty and the box still shows.
class KORSaveMessage : public KORFrmNotify
{
public:
  // Under the application's main window, with the catalog.
  explicit KORSaveMessage(unsigned long iStyle);
  ~KORSaveMessage() override;

  std::string GetResourceFilename(int iLevel) const override;

  // "Text1", each entry's name on its own line, "Text2".
  void SetDocumentList(const KORListOfPtr<KORSaveDocEntry>& iEntries);
  // "Text3".
  void SetWarningText();

  const KORMsgCatalog* GetCatalog() const { return _catalog.get(); }

private:
  KORSaveMessage(unsigned long iStyle, bool iWithCatalog);
  // The key's message, or false when there is none.
  bool Message(const char* iKey, std::string& oText) const;

  friend KORCommand* fctCreateKORSaveMessage();
  std::unique_ptr<KORMsgCatalog> _catalog;
};

#endif
