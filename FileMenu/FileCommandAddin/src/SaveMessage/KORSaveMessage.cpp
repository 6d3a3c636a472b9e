#include "KORSaveMessage.h"

#include "KORApplicationFrame.h"
#include "KORDictionary.h"
#include "KORDlgWindow.h"
#include "KORMetaClass.h"
#include "KORMsgCatalog.h"
#include "KORSaveDocEntry.h"

namespace
{
KORDialog* SaveMessageMainWindow()
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

const KORMetaClass* const saveMessageRegistration =
  fct_RetrieveMetaObject("KORSaveMessage", Implementation, nullptr, "KORNull", "FileMenu");
} // namespace

KORCommand* fctCreateKORSaveMessage() { return new KORSaveMessage(0x200200, false); }

KORSaveMessage::KORSaveMessage(unsigned long iStyle) : KORSaveMessage(iStyle, true) {}

KORSaveMessage::KORSaveMessage(unsigned long iStyle, bool iWithCatalog)
  : KORFrmNotify(SaveMessageMainWindow(), "MessageWnd", iStyle)
{
  if (!iWithCatalog)
    return;
  _catalog = std::make_unique<KORMsgCatalog>();
  if (_catalog->LoadMsgCatalog("KORSaveMessage") != S_OK)
    _catalog.reset();
}

KORSaveMessage::~KORSaveMessage() = default;

std::string KORSaveMessage::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORSaveMessage") : KORFrmNotify::GetResourceFilename(iLevel - 1);
}

bool KORSaveMessage::Message(const char* iKey, std::string& oText) const
{
  if (!_catalog || !_catalog->HasKey(iKey))
    return false;
  oText = _catalog->BuildMessage(iKey, {});
  return !oText.empty();
}

void KORSaveMessage::SetDocumentList(const KORListOfPtr<KORSaveDocEntry>& iEntries)
{
  std::string text, part;
  if (Message("Text1", part))
    text += part;
  for (const KORSaveDocEntry* entry : iEntries)
  {
    KORUnicodeString name;
    if (entry && entry->GetName(name) == S_OK)
      text += name.GetText();
    text += '\n';
  }
  if (Message("Text2", part))
    text += part;
  SetText(KORUnicodeString(text));
}

void KORSaveMessage::SetWarningText()
{
  std::string text;
  Message("Text3", text);
  SetText(KORUnicodeString(text));
}
