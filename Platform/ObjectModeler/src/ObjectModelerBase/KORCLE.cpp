#include "KORCLE.h"

#include "KORFormat.h"
#include "KORGetObjectClipboard.h"
#include "KORListPtrKORFormat.h"
#include "KORMetaClass.h"
#include "KORSession.h"

KORImplementClass(KORCLE, Implementation, KORBaseUnknown, ObjectModeler)

KORCLE::KORCLE() = default;

KORCLE::~KORCLE() = default;

void KORCLE::SetData(KORFormat* iFormat, const KORListValKORBaseUnknown_var& iData)
{
  if (!iFormat)
    return;
  for (auto& [format, data] : _data)
  {
    if (format == iFormat)
    {
      data = iData;
      return;
    }
  }
  _data.emplace_back(iFormat, iData);
}

void KORCLE::GetFormats(KORListPtrKORFormat& oFormats) const
{
  for (const auto& entry : _data)
    oFormats.Append(entry.first);
}

const KORListValKORBaseUnknown_var* KORCLE::GetData(const KORFormat* iFormat) const
{
  if (!iFormat)
    return nullptr;
  for (const auto& [format, data] : _data)
  {
    if (format == iFormat)
      return &data;
  }
  return nullptr;
}

KORCLE* KORCLE::Cast(KORBaseUnknown* iObject)
{
  const KORMetaClass* meta = iObject ? iObject->GetMetaObject() : nullptr;
  return meta && meta->IsAKindOf(KORCLE::ClassId()) ? static_cast<KORCLE*>(iObject) : nullptr;
}

KORBaseUnknown* KORGetObjectClipboard()
{
  const KORSession* session = KORSession::GetPtrSession();
  return session ? session->GetClipboard() : nullptr;
}
