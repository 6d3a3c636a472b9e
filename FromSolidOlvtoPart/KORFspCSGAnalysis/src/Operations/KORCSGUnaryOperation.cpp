#include "KORCSGUnaryOperation.h"

#include "KORCSGChamfer.h"
#include "KORCSGDraft.h"
#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"

KORImplementClass(KORCSGUnaryOperation, DataExtension, KORCSGExpression, FromSolidOlvtoPart)

KORCSGUnaryOperation::KORCSGUnaryOperation(int iAddress, KORCSGSolid* iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGUnaryOperation::KORCSGUnaryOperation %d\n", iAddress);
  SetSolid(iSolid);
  SetAddressOlv(iAddress);
  _ownTra = GetTra(_ownTraCount);
  int parentMoving = 0;
  double* parent = GetTraParent(parentMoving);
  try
  {
    _positioning = KORCSGComposer2Tras(_ownTra, _ownTraCount, parent, parentMoving, _positioningFlag);
  }
  catch (...)
  {
    delete[] parent;
    delete[] _ownTra;
    throw;
  }
  delete[] parent;
  SetColor();
  SetInactive(iAddress, KORISpecObject_var());
}

KORCSGUnaryOperation::~KORCSGUnaryOperation()
{
  _operand = nullptr;
  if (_paths)
  {
    for (auto path = _paths->rbegin(); path != _paths->rend(); ++path)
      if (*path)
        (*path)->Release();
    delete _paths;
    _paths = nullptr;
  }
  delete[] _ownTra;
  delete[] _positioning;
}

KORCSGUnaryOperation* KORCSGUnaryOperation::CreateUnaryOp(int iCode, int, int iOperationElement,
                                                          KORCSGSolid* iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGUnaryOperation::CreateUnaryOp type %d\n", iCode);
  if (iCode == 12)
    return new KORCSGDraft(iOperationElement, iSolid);
  if (iCode == 13)
    return new KORCSGChamfer(iOperationElement, iSolid);
  // Fillets, drafts, chamfers, shells, until, thickness and transformations are not converted yet:
  // every code is reported as not supported.
  if (iSolid)
  {
    iSolid->PutNonSupportedCode(iCode);
    iSolid->PutNonSupportedType(KORCSGSolidStatus::UnaryNonSupported);
  }
  KORCSGRaiseImpossible();
}

void KORCSGUnaryOperation::SetOperand(KORCSGExpression* iOperand)
{
  if (iOperand)
    _operand = iOperand;
}

KORListValKORBaseUnknown_var* KORCSGUnaryOperation::GetChildren()
{
  if (!_operand)
    return nullptr;
  auto* list = new KORListValKORBaseUnknown_var;
  list->Append(KORBaseUnknown_var(_operand));
  return list;
}

int KORCSGUnaryOperation::Migre(int) { KORCSGRaiseImpossible(); }

KORCSGStatusTypeEnum KORCSGUnaryOperation::Check(int) { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::IsADatum() { return _operand ? _operand->IsADatum() : 0; }

KORCSGExpression* KORCSGUnaryOperation::FindByAddress(int iAddress)
{
  if (iAddress == GetAddressOlv())
    return this;
  return _operand ? _operand->FindByAddress(iAddress) : nullptr;
}

int KORCSGUnaryOperation::Contains(KORCSGExpression* iNode)
{
  if (iNode == this)
    return 1;
  return _operand ? _operand->Contains(iNode) : 0;
}

KORCSGExpression* KORCSGUnaryOperation::FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB)
{
  if (_operand && _operand->Contains(iA) && _operand->Contains(iB))
    return _operand->FindCommonExpression(iA, iB);
  return Contains(iA) && Contains(iB) ? this : nullptr;
}

KORRawCollint KORCSGUnaryOperation::GetListFC()
{
  if (!IsListFCSave())
  {
    KORRawCollint list = _operand ? _operand->GetListFC() : KORRawCollint();
    if (GetInactivated() == -1)
      SetInactive(GetAddressOlv(), KORISpecObject_var());
    if (GetInactivated() == 0)
      list.Append(GetAddressOlv());
    PutListFC(list);
  }
  return GetListFCSave();
}

KORISpecObject_var KORCSGUnaryOperation::MigrePath(int, KORCSGExpression*, int) { KORCSGRaiseImpossible(); }

KORISpecObject_var KORCSGUnaryOperation::MigreFond(int, KORCSGExpression*, int) { KORCSGRaiseImpossible(); }

KORListValKORUnicodeString KORCSGUnaryOperation::BuildEtiquetteUnary(int, int) { KORCSGRaiseImpossible(); }

KORCSGStatusTypeEnum KORCSGUnaryOperation::CheckOp() { return 0; }

int KORCSGUnaryOperation::IsAPath(int) { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::PathOnlyAppuis(int) { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::PathMultipleRedge(int) { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::Unresolved()
{
  const KORUnicodeString id = GetId();
  const char* text = id.ConvertToChar();
  return id.GetLengthInByte() > 1 && text[0] == 'U' && text[1] == '$' ? 1 : 0;
}

void KORCSGUnaryOperation::AddPath(KORCSGUnknown* iPath)
{
  if (!_paths)
    _paths = new std::vector<KORCSGUnknown*>;
  if (iPath)
    _paths->push_back(iPath);
}

KORCSGUnknown* KORCSGUnaryOperation::FindPath(int iAddress) const
{
  if (!_paths)
    return nullptr;
  for (KORCSGUnknown* path : *_paths)
    if (path && path->GetAddressOlv() == iAddress)
      return path;
  return nullptr;
}

int KORCSGUnaryOperation::IsOriented() { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::CalculOrientation(int) { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::IsType36Element(int) { KORCSGRaiseImpossible(); }
