#include "KORCSGUnaryOperation.h"

#include "KORCSGChamfer.h"
#include "KORCSGDraft.h"
#include "KORCSGFillet.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "Paths/KORCSGFaceLabel.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRedge.h"
#include "KORCSGServices.h"
#include "KORCSGShell.h"
#include "KORCSGSolid.h"
#include "KORCSGThickness.h"
#include "KORCSGTrace.h"
#include "KORCSGTransfor.h"
#include "KORCSGUntil.h"
#include "KORError.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

KORImplementClass(KORCSGUnaryOperation, DataExtension, KORCSGExpression, FromSolidOlvtoPart)

// The nodes of a chain of unary operations by legacy address, each with its place from the lowest (1)
// up, over the chain's first operand of another kind. A node's FindByAddress is that operand's answer,
// or else the lowest node of the chain, at or under the node, of that address.
struct KORCSGUnaryChainIndex
{
  KORCSGSolid* solid = nullptr;
  unsigned long version = 0;
  KORCSGExpression* base = nullptr;
  KORCSGUnaryOperation* top = nullptr;
  int topDepth = 0;
  std::unordered_map<int, std::pair<int, KORCSGUnaryOperation*>> lowest;

  void Push(KORCSGUnaryOperation* iNode)
  {
    lowest.try_emplace(iNode->GetAddressOlv(), topDepth + 1, iNode);
    top = iNode;
    ++topDepth;
  }
};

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

KORCSGUnaryOperation* KORCSGUnaryOperation::CreateUnaryOp(int iCode, int, int iAddress, KORCSGSolid* iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGUnaryOperation::CreateUnaryOp type %d\n", iCode);
  switch (iCode)
  {
  case 12:
    return new KORCSGDraft(iAddress, iSolid);
  case 13:
    return new KORCSGChamfer(iAddress, iSolid);
  case 14:
    return new KORCSGShell(iAddress, iSolid);
  case 28:
    return new KORCSGThickness(iAddress, iSolid);
  case 30:
    return new KORCSGTransfor(iAddress, iSolid);
  case 20:
    return new KORCSGUntil(iAddress, iSolid);
  case 11:
    return new KORCSGFillet(iAddress, iSolid);
  default:
    break;
  }
  // A kind not converted is recorded on the solid, for its report.
  if (iSolid)
  {
    iSolid->PutNonSupportedCode(iCode);
    iSolid->PutNonSupportedType(KORCSGSolidStatus::UnaryNonSupported);
  }
  KORCSGRaiseImpossible();
}

void KORCSGUnaryOperation::SetOperand(KORCSGExpression* iOperand)
{
  if (!iOperand || iOperand == _operand)
    return;
  _operand = iOperand;
  if (KORCSGSolid* solid = FindSolid())
    solid->ChangeUnaryLinks();
}

void KORCSGUnaryOperation::SetAddressOlv(int iAddress)
{
  KORCSGExpression::SetAddressOlv(iAddress);
  if (KORCSGSolid* solid = FindSolid())
    solid->ChangeUnaryLinks();
}

KORCSGUnaryChainIndex* KORCSGUnaryOperation::ChainIndex()
{
  KORCSGSolid* solid = FindSolid();
  if (!solid)
    return nullptr;
  const unsigned long version = solid->GetUnaryLinksVersion();
  const auto valid = [solid, version](const KORCSGUnaryOperation* iNode) {
    return iNode->_chain && iNode->_chain->solid == solid && iNode->_chain->version == version;
  };
  if (valid(this))
    return _chain.get();
  // The nodes not indexed yet, from this one down to the top of a valid index or to the base; a
  // second pointer at half the pace tells a loop.
  std::vector<KORCSGUnaryOperation*> unindexed;
  std::shared_ptr<KORCSGUnaryChainIndex> index;
  KORCSGExpression* node = this;
  KORCSGExpression* slow = this;
  while (node && node->IsAKindOf("KORCSGUnaryOperation"))
  {
    auto* unary = static_cast<KORCSGUnaryOperation*>(node);
    if (valid(unary) && unary->_chain->top == unary)
    {
      index = unary->_chain;
      break;
    }
    if (unary->FindSolid() != solid)
      return nullptr;
    unindexed.push_back(unary);
    node = unary->_operand;
    if (unindexed.size() % 2 == 0)
      slow = static_cast<KORCSGUnaryOperation*>(slow)->_operand;
    if (node == slow)
      return nullptr;
  }
  if (!index)
  {
    index = std::make_shared<KORCSGUnaryChainIndex>();
    index->solid = solid;
    index->version = version;
    index->base = node;
  }
  for (auto below = unindexed.rbegin(); below != unindexed.rend(); ++below)
  {
    index->Push(*below);
    (*below)->_chain = index;
    (*below)->_chainDepth = index->topDepth;
  }
  return _chain.get();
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
  // The report reads the features it corresponds to until it ends.
  KORListValKORISpecObject_var corresponding;
  KOROlvNuvReport report(address, solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  if (!_operand)
    KORCSGRaiseImpossible();
  Status status = Status::OK;
  const int left = MigreOperand(*_operand, iPolarity);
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
  const KORCSGStatusTypeEnum operand = _operand ? CheckOperand(*_operand, iMode) : 0;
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

int KORCSGUnaryOperation::IsADatum() { return DatumAnswer(*this); }

KORCSGExpression* KORCSGUnaryOperation::FindByAddress(int iAddress)
{
  // A node below with the same address wins over this one.
  if (const KORCSGUnaryChainIndex* index = ChainIndex())
  {
    if (index->base)
      if (KORCSGExpression* found = index->base->FindByAddress(iAddress))
        return found;
    const auto lowest = index->lowest.find(iAddress);
    return lowest != index->lowest.end() && lowest->second.first <= _chainDepth ? lowest->second.second : nullptr;
  }
  if (!_operand)
    return iAddress == GetAddressOlv() ? this : nullptr;
  return FindInSubTree(*this, iAddress);
}

int KORCSGUnaryOperation::Contains(KORCSGExpression* iNode)
{
  // Without an operand the node holds nothing, itself included.
  if (!_operand)
    return 0;
  return SubTreeContains(*this, iNode);
}

KORCSGExpression* KORCSGUnaryOperation::FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB)
{
  return FindCommonInSubTree(*this, iA, iB);
}

KORCSGExpression* KORCSGUnaryOperation::CommonHere(KORCSGExpression* iA, KORCSGExpression* iB,
                                                   std::vector<KORCSGExpression*>& oOperands)
{
  oOperands.clear();
  if (KORCSGExpression* including = Inclusion(iA, iB))
    return including;
  if (!_operand)
    return nullptr;
  if ((_operand->Contains(iA) && iB == this) || (_operand->Contains(iB) && iA == this))
    return this;
  oOperands.push_back(_operand);
  return nullptr;
}

KORRawCollint KORCSGUnaryOperation::GetListFC()
{
  if (!IsListFCSave())
  {
    SaveListsBelow();
    KORRawCollint list = _operand ? _operand->GetListFC() : KORRawCollint();
    if (GetInactivated() == -1)
      SetInactive(GetAddressOlv(), KORISpecObject_var());
    if (GetInactivated() == 0)
      list.Append(GetAddressOlv());
    PutListFC(list);
  }
  return GetListFCSave();
}

void KORCSGUnaryOperation::AppendOperands(std::vector<KORCSGExpression*>& ioOperands) const
{
  if (_operand)
    ioOperands.push_back(_operand);
}

KORCSGExpression* KORCSGUnaryOperation::GetFirstMigrated(int iPolarity, int& oPolarity)
{
  oPolarity = iPolarity;
  return _operand;
}

KORISpecObject_var KORCSGUnaryOperation::MigrePath(int iElement, KORCSGExpression* iSupport, int iMode)
{
  KORCSGPath* path = FindPath(iElement);
  if (!path)
    KORCSGRaiseImpossible();
  const KORIMfBRepFeature_var feature = path->Migre(iSupport, iMode);
  return KORISpecObject_var(static_cast<KORBaseUnknown*>(feature.GetPointer()));
}

KORISpecObject_var KORCSGUnaryOperation::MigreFond(int iElement, KORCSGExpression* iSupport, int iFaceMode)
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  if (type == 232)
  {
    // The element stands for one of its subtype: it becomes that element for good.
    int code = 0;
    modtys(iElement, 0, code);
    if (code == 0)
      modtyp(iElement, subtype, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    type = subtype;
  }
  KORISpecObject_var result;
  switch (type)
  {
  case 4:
  {
    // The legacy plane holds its origin and two directions one after the other; the plane feature
    // takes them by rows whose columns are origin, first and second direction.
    const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, 2);
    if (!block || block.length < 9)
      KORCSGRaiseImpossible();
    double axis[9] = {};
    for (int column = 0; column < 3; ++column)
      for (int row = 0; row < 3; ++row)
      {
        const double value = block.values[3 * column + row];
        if (!std::isfinite(value))
          KORCSGRaiseImpossible();
        axis[3 * row + column] = value;
      }
    result = CreatePlanSpec(axis, 0, _positioning, _positioningFlag);
    break;
  }
  case 5:
  case 6:
  case 13:
    result = CreateDatum(iElement, _positioningFlag, _positioning);
    break;
  case 36:
    if (iFaceMode == 0)
      result = MigrePath(iElement, iSupport, 1);
    else
    {
      KORCSGPath* path = FindPath(iElement);
      if (!path)
        KORCSGRaiseImpossible();
      const KORIMfBRep_var face = path->MigreFsur(iSupport);
      result = KORISpecObject_var(static_cast<KORBaseUnknown*>(face.GetPointer()));
    }
    break;
  default:
    break;
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGUnaryOperation::MigreFond %d type %d: %s\n", iElement, type,
                      result != nullptr ? "made" : "none");
  return result;
}

KORListValKORUnicodeString KORCSGUnaryOperation::BuildEtiquetteUnary(int iItysur, int iNumsur)
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  const int address = GetAddressOlv();
  int relation = 0, code = 0;
  soljrf(address, iItysur, iNumsur, relation, code);
  if (code)
    KORCSGRaiseImpossible();
  int count = 0;
  void* paths = nullptr;
  sosjtp(address, relation, count, paths, code);
  // The legacy array is given back however the labelling ends.
  const std::unique_ptr<void, void (*)(void*)> held(paths, [](void* iArray) { detes(iArray); });
  if (code || count < 0 || (count > 0 && !paths))
    KORCSGRaiseImpossible();
  KORListValKORUnicodeString labels;
  const auto* elements = static_cast<const int32_t*>(paths);
  for (int i = 0; i < count; ++i)
  {
    const InfoPath face = KORCSGGetInfoFsur(solid, elements[i]);
    KORCSGExpression* node = FindByAddress(face.Jfc);
    if (!node)
      KORCSGRaiseImpossible();
    const KORUnicodeString label = KORCSGFaceLabel(node, face);
    if (label.GetLengthInChar() > 0)
      labels.Append(label);
  }
  return labels;
}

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

int KORCSGUnaryOperation::IsOriented()
{
  int answer = 0, code = 0;
  sofitop(GetAddressOlv(), 1291, answer, code);
  if (code)
    KORCSGRaiseImpossible();
  return answer == 1 ? 1 : 0;
}

int KORCSGUnaryOperation::CalculOrientation(int iReference)
{
  const bool inverted = iReference < 0;
  // The most negative reference has no opposite: no such element.
  if (iReference == INT_MIN)
    KORCSGRaiseImpossible();
  const int rank = inverted ? -iReference : iReference;
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  int element = 0, code = 0;
  lecpa2(GetAddressOlv(), rank, element, code);
  if (code)
    KORCSGRaiseImpossible();
  int type = 0, count = 0;
  void* references = nullptr;
  void* work = nullptr;
  solep0(element, type, count, references, work, code);
  const std::unique_ptr<void, void (*)(void*)> heldReferences(references, [](void* iArray) { detes(iArray); });
  const std::unique_ptr<void, void (*)(void*)> heldWork(work, [](void* iArray) { detes(iArray); });
  if (code)
    KORCSGRaiseImpossible();
  if (type != -249)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGUnaryOperation::CalculOrientation illegal element %d\n", element);
    return 0;
  }
  // An edge between two faces names both; fewer is no edge.
  if (count < 2 || !references)
    KORCSGRaiseImpossible();
  const auto* faces = static_cast<const int32_t*>(references);
  const InfoPath first{faces[0], faces[1], faces[2]};
  const InfoPath second{faces[3], faces[4], faces[5]};
  int firstValue = 0, secondValue = 0;
  if (first.Jfc == second.Jfc)
  {
    firstValue = KORCSGGetJrel(solid, first.Jfc, first.itysur, first.numsur);
    secondValue = KORCSGGetJrel(solid, second.Jfc, second.itysur, second.numsur);
  }
  else
  {
    const int solidAddress = solid->GetJsol();
    lecnu2(solidAddress, first.Jfc, firstValue, code);
    if (code == 0)
      lecnu2(solidAddress, second.Jfc, secondValue, code);
    if (code)
      KORCSGRaiseImpossible();
  }
  if (firstValue == secondValue)
    return 1;
  const int orientation = firstValue < secondValue ? 1 : -1;
  return inverted ? -orientation : orientation;
}

int KORCSGUnaryOperation::IsType36Element(int) { KORCSGRaiseImpossible(); }
