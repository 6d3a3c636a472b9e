#include "KORCSGUnaryOperation.h"

#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRedge.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"

#include <algorithm>
#include <string>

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

KORCSGUnaryOperation* KORCSGUnaryOperation::CreateUnaryOp(int iCode, int, int, KORCSGSolid* iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGUnaryOperation::CreateUnaryOp type %d\n", iCode);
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

int KORCSGUnaryOperation::Migre(int iPolarity)
{
  using Status = KOROlvNuvTransactionStatus;
  const int address = GetAddressOlv();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGUnaryOperation::Migre %d\n", address);
  KORCSGSolid* solid = GetSolid();
  KOROlvNuvReport report(address, solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  if (!_operand)
    KORCSGRaiseImpossible();
  Status status = Status::OK;
  const int left = _operand->Migre(iPolarity);
  if (CSGTraceOn)
    CSGTrace.TraPrint("   operand migrated: %d\n", left);
  int own = 0;
  if (Unresolved())
  {
    solid->Increment();
    own = 1;
  }
  else if (left != 0 || KORCSGContinue() != 0)
  {
    try
    {
      own = MigrePrimitive(iPolarity);
    }
    catch (const KORError& error)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint(" Error into KORCSGUnaryOperation::Migre: %s\n", error.GetNLSMessage().c_str());
      if (GetInactivated() != 0)
      {
        own = 1;
        if (CSGTraceOn)
          CSGTrace.TraPrint("Error mais _IsInactivated = %d\n", GetInactivated());
      }
      else
      {
        own = 0;
        status = Status::KO;
      }
    }
  }
  // A node that made nothing stands on its operand's shape.
  if (GetResult() == nullptr)
  {
    const KORISpecObject_var operandResult = _operand->GetResult();
    if (operandResult != nullptr)
    {
      PutResult(operandResult);
      status = Status::Partial;
    }
    else
      status = Status::KO;
  }
  if (left == 0 || own == 0)
  {
    SetStatus(2, KORUnicodeString(""));
    status = Status::KO;
  }
  const KORISpecObject_var result = GetResult();
  if (result != nullptr)
  {
    KORListValKORISpecObject_var corresponding;
    corresponding.Append(result);
    report.SetCorrespondingFeatures(&corresponding);
    if (status == Status::KO)
      status = Status::Partial;
  }
  report.EndTransaction(status, nullptr);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGUnaryOperation::Migre %d\n", address);
  return left != 0 && own != 0 ? 1 : 0;
}

KORCSGStatusTypeEnum KORCSGUnaryOperation::Check(int iMode)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGUnaryOperation::Check sur %s\n", GetId().ConvertToChar());
  const KORCSGStatusTypeEnum own = CheckOp();
  const KORCSGStatusTypeEnum operand = _operand ? _operand->Check(iMode) : 0;
  KORCSGStatusTypeEnum paths = 0;
  std::vector<KORCSGExpression*> failing;
  const int count = GetNbPath();
  for (int rank = 0; rank < count; ++rank)
  {
    KORCSGPath* path = (*_paths)[static_cast<size_t>(rank)];
    const int pathStatus = path->Check();
    if (CSGTraceOn)
      CSGTrace.TraPrint("   path %d status %d\n", rank + 1, pathStatus);
    paths = std::max(paths, static_cast<KORCSGStatusTypeEnum>(pathStatus));
    if (const KORListPtrKORCSGExpression* blocking = path->GetBlockingNodes())
      for (KORCSGExpression* node : *blocking)
        if (node && std::find(failing.begin(), failing.end(), node) == failing.end())
          failing.push_back(node);
  }
  KORUnicodeString text;
  if (!failing.empty())
  {
    std::string ids;
    for (KORCSGExpression* node : failing)
      ids += (ids.empty() ? "" : ", ") + std::string(node->GetId().ConvertToChar());
    text = KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("UnaryOpError", {ids}).c_str());
  }
  KORCSGStatusTypeEnum worst = std::max(operand, paths);
  if (worst > own && worst >= 1)
  {
    worst = 1;
    SetStatus(1, text);
  }
  return own > 0 ? own : worst;
}

int KORCSGUnaryOperation::IsADatum() { return _operand ? _operand->IsADatum() : 0; }

KORCSGExpression* KORCSGUnaryOperation::FindByAddress(int iAddress)
{
  // A node below with the same address wins over this one.
  KORCSGExpression* below = _operand ? _operand->FindByAddress(iAddress) : nullptr;
  if (!below && iAddress == GetAddressOlv())
    return this;
  return below;
}

int KORCSGUnaryOperation::Contains(KORCSGExpression* iNode)
{
  if (!_operand)
    return 0;
  return iNode == this || _operand->Contains(iNode) ? 1 : 0;
}

KORCSGExpression* KORCSGUnaryOperation::FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB)
{
  if (KORCSGExpression* including = Inclusion(iA, iB))
    return including;
  if (!_operand)
    return nullptr;
  if ((_operand->Contains(iA) && iB == this) || (_operand->Contains(iB) && iA == this))
    return this;
  return _operand->FindCommonExpression(iA, iB);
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

KORISpecObject_var KORCSGUnaryOperation::MigrePath(int iElement, KORCSGExpression* iSupport, int iMode)
{
  KORCSGPath* path = FindPath(iElement);
  if (!path)
    KORCSGRaiseImpossible();
  const KORIMfBRepFeature_var feature = path->Migre(iSupport, iMode);
  return KORISpecObject_var(static_cast<KORBaseUnknown*>(feature.GetPointer()));
}

KORISpecObject_var KORCSGUnaryOperation::MigreFond(int, KORCSGExpression*, int) { KORCSGRaiseImpossible(); }

KORListValKORUnicodeString KORCSGUnaryOperation::BuildEtiquetteUnary(int, int) { KORCSGRaiseImpossible(); }

KORCSGStatusTypeEnum KORCSGUnaryOperation::CheckOp() { return 0; }

int KORCSGUnaryOperation::IsAPath(int iElement)
{
  if (iElement == 0)
    return 0;
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  return type == 36 ? 1 : 0;
}

int KORCSGUnaryOperation::PathOnlyAppuis(int iPath)
{
  if (!GetSolid()->IsSmart())
    return -1;
  // Only an edge path counts the supports; a missing path answers 0 (a consistent tree has none).
  auto* edge = dynamic_cast<KORCSGRedge*>(FindPath(iPath));
  return edge ? edge->OnlyAppuis(_operand, GetAddressOlv()) : 0;
}

int KORCSGUnaryOperation::PathMultipleRedge(int iPath)
{
  KORCSGPath* path = FindPath(iPath);
  return path ? path->MultipleRedge() : 0;
}

int KORCSGUnaryOperation::Unresolved()
{
  const KORUnicodeString id = GetId();
  const char* text = id.ConvertToChar();
  if (!(id.GetLengthInByte() > 1 && text[0] == 'U' && text[1] == '$'))
    return 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGUnaryOperation::Unresolved %s\n", text);
  return 1;
}

void KORCSGUnaryOperation::AddPath(KORCSGPath* iPath)
{
  if (!_paths)
    _paths = new std::vector<KORCSGPath*>;
  if (iPath)
    _paths->push_back(iPath);
}

KORCSGPath* KORCSGUnaryOperation::FindPath(int iAddress) const
{
  if (!_paths)
    return nullptr;
  for (KORCSGPath* path : *_paths)
    if (path && path->GetAddressOlv() == iAddress)
      return path;
  return nullptr;
}

int KORCSGUnaryOperation::IsOriented() { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::CalculOrientation(int) { KORCSGRaiseImpossible(); }

int KORCSGUnaryOperation::IsType36Element(int) { KORCSGRaiseImpossible(); }
