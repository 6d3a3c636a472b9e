#include "KORReportNamingStructure.h"

#include "KORReportCommon.h"
#include "KORString.h"

KORReportNamingStructure::KORReportNamingStructure(long iId, const KORBaseUnknown_var& iGeometry, int iLevel)
    : KORReportAppliElt(iId, iGeometry, iLevel)
{
}

KORReportNamingStructure::KORReportNamingStructure(const KORBaseUnknown_var& iSpec,
                                                   const KORBaseUnknown_var& iGeometry, int iLevel)
    : KORReportAppliElt(iSpec, iGeometry, iLevel)
{
}

KORReportNamingStructure::KORReportNamingStructure(const KORBrpScope* iScope, int iLevel)
    : KORReportAppliElt(iScope, iLevel)
{
}

KORReportNamingStructure::~KORReportNamingStructure() = default;

KORReportAppliElt* KORReportNamingStructure::Copy() const
{
  auto* copy = new KORReportNamingStructure(GetID(), GetGeometry(), GetLevel());
  for (int i = 1; i <= _objects.Size(); ++i)
    copy->SetAssociatedObject(_keywords[i], _objects[i]);
  return copy;
}

int KORReportNamingStructure::ExternalNamingPriority() const { return 1; }

KORString* KORReportNamingStructure::GetExternalName(const KORBaseUnknown_var& iObject) const
{
  const int rank = iObject ? _objects.Locate(iObject) : 0;
  if (rank == 0)
    return nullptr;
  return new KORString(GetReportName(_keywords[rank]));
}

void KORReportNamingStructure::SetAssociatedObject(const KORUnicodeString& iKeyword, const KORBaseUnknown_var& iObject)
{
  if (_objects.Locate(iObject))
    KORReportInputFailure();
  _keywords.Append(iKeyword);
  _objects.Append(iObject);
}

KORListValKORBaseUnknown_var KORReportNamingStructure::GetAssociatedObjects(const KORUnicodeString& iKeyword) const
{
  KORListValKORBaseUnknown_var objects;
  for (int i = 1; i <= _keywords.Size(); ++i)
  {
    if (_keywords[i] == iKeyword)
      objects.Append(_objects[i]);
  }
  return objects;
}

KORUnicodeString KORReportNamingStructure::GetKeyWord(const KORBaseUnknown_var& iObject) const
{
  const int rank = _objects.Locate(iObject);
  return rank ? _keywords[rank] : KORUnicodeString();
}

KORUnicodeString KORReportNamingStructure::GetKeyWord(const KORString& iText) const
{
  return KORUnicodeString(iText.GetText());
}

KORString KORReportNamingStructure::GetReportName(const KORUnicodeString& iKeyword) const
{
  return KORString(iKeyword.GetText());
}
