#include "KORCSGSolidStatus.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGTrace.h"

namespace
{
struct KORCSGKODetail
{
  int kind;
  int code;
  const char* detail;
};

constexpr KORCSGKODetail KORCSGKODetails[] = {
  {1, 15, "Mirror"},         {1, 23, "Pattern"},        {1, 29, "RemoveBody"},   {2, 6, "Assembly"},
  {2, 7, "Tri"},             {2, 10, "SplitNoLateral"}, {3, 0, "IsolatedSolid"}, {3, 21, "Empty"},
  {3, 22, "GridVolume"},     {3, 26, "P_Fillet"},       {3, 28, "P_Draft"},      {3, 30, "P_Chamfer"},
  {3, 32, "P_Shell"},        {3, 34, "P_Mirror"},       {3, 36, "Support"},      {3, 38, "P_Pattern"},
  {3, 40, "P_Thickness"},    {3, 42, "P_RemoveBody"},   {3, 44, "P_Transformation"},
  {3, 48, "TrimLimit"}};

const char* KORCSGKODetailOf(int iKind, int iCode)
{
  for (const KORCSGKODetail& row : KORCSGKODetails)
    if (row.kind == iKind && row.code == iCode)
      return row.detail;
  return "?";
}

const char* KORCSGKOKeyOf(int iKind)
{
  switch (iKind)
  {
  case KORCSGSolidStatus::UnaryNonSupported:
    return "UnaryOpNYI";
  case KORCSGSolidStatus::BinaryNonSupported:
    return "BinaryOpNYI";
  case KORCSGSolidStatus::PrimitiveNonSupported:
    return "PrimNYI";
  default:
    return "OtherKONYI";
  }
}
} // namespace

void KORCSGSolidStatus::AddNotYetImpl(const KORUnicodeString& iText)
{
  ++_notYetImplNb;
  _errorText = iText;
}

void KORCSGSolidStatus::ResetCounts()
{
  _notYetImplNb = 0;
  _asResultNb = 0;
}

void KORCSGSolidStatus::Increment()
{
  ++_migratedNb;
  // A solid announcing no primitive or operation is wholly migrated once anything is.
  if (_NbPrimOpe <= 0)
  {
    _progress = _migratedNb > 0 ? 1.0 : 0.0;
    return;
  }
  _progress = static_cast<double>(_migratedNb) / static_cast<double>(_NbPrimOpe);
}

int KORCSGSolidStatus::PutNonSupportedCode(int iCode)
{
  _NonSupportedCode = iCode;
  return 0;
}

int KORCSGSolidStatus::PutNonSupportedType(int iKind)
{
  _NonSupportedType = iKind;
  return 0;
}

int KORCSGSolidStatus::GetKOType(KORListValKORUnicodeString& ioMessages)
{
  _koType = -1;
  if (CSGTraceOn)
    CSGTrace.TraPrint("GetKOType code %d type %d\n", _NonSupportedCode, _NonSupportedType);
  const bool known = _NonSupportedType >= UnaryNonSupported && _NonSupportedType <= PrimitiveNonSupported;
  const char* detail = known ? KORCSGKODetailOf(_NonSupportedType, _NonSupportedCode) : "";
  const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
  ioMessages.Append(KORUnicodeString(catalog.BuildMessage(KORCSGKOKeyOf(_NonSupportedType), {}).c_str()));
  ioMessages.Append(KORUnicodeString(catalog.BuildMessage("TypeNYI", {detail}).c_str()));
  _koType = _NonSupportedType != NoneNonSupported ? 1 : 0;
  return _koType;
}

void KORCSGSolidStatus::SetSolidMigrationStatus(KOROlvNuvTransactionStatus iStatus)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("SetSolidMigrationStatus %d\n", static_cast<int>(iStatus));
  _migrationStatus = iStatus;
}

KOROlvNuvTransactionStatus KORCSGSolidStatus::GetSolidMigrationStatus() const
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("GetSolidMigrationStatus %d\n", static_cast<int>(_migrationStatus));
  return _migrationStatus;
}

void KORCSGSolidStatus::SetOlvPrimitiveInError(int iElement)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("SetOlvPrimitiveInError %d\n", iElement);
  if (iElement < 1)
    KORCSGRaiseImpossible();
  _primitiveInError = iElement;
}

int KORCSGSolidStatus::GetOlvPrimitiveInError() const
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("GetOlvPrimitiveInError %d\n", _primitiveInError);
  return _primitiveInError;
}
