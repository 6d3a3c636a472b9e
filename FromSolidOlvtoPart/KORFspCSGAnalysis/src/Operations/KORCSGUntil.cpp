#include "KORCSGUntil.h"

#include "KORBRepBody.h"
#include "KORBody.h"
#include "KORCSGContinue.h"
#include "KORCSGDatum.h"
#include "KORCSGError.h"
#include "KORCSGExtrusion.h"
#include "KORCSGFacePaths.h"
#include "KORCSGFace.h"
#include "KORCSGGenericDatum.h"
#include "KORCSGPath.h"
#include "KORCSGPlane.h"
#include "KORCSGPrimitive.h"
#include "KORCSGPrisme.h"
#include "KORCSGServices.h"
#include "KORCSGSkin.h"
#include "KORCSGSolid.h"
#include "KORCSGSurface.h"
#include "KORCSGSweep.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIMfScopeAccess.h"
#include "KORIQEFPlane.h"
#include "KORListValKORISpecObject_var.h"
#include "KORListValKORString.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"
#include "KORReportLabelServices.h"
#include "KORString.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

KORImplementClass(KORCSGUntil, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

KORCSGUntil::KORCSGUntil(int iAddress, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iAddress, iSolid)
{
  try
  {
    ReadBlocks(iAddress);
  }
  catch (...)
  {
    for (KORCSGDatum* datum : _datums)
      datum->Release();
    _datums.clear();
    throw;
  }
}

KORCSGUntil::~KORCSGUntil()
{
  for (auto datum = _datums.rbegin(); datum != _datums.rend(); ++datum)
    (*datum)->Release();
}

void KORCSGUntil::ReadBlocks(int iAddress)
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  int count = 0, code = 0;
  soclu0(iAddress, _type, _propagation, count, code);
  if (code || count < 0)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGUntil::KORCSGUntil %d blocks %d type %d\n", iAddress, count, _type);
  std::vector<Block> blocks;
  for (int number = 1; number <= count; ++number)
  {
    Block block;
    int swap = 0, swappingCount = 0;
    void* objects = nullptr;
    soclu1(iAddress, number, block.typeRelim, swap, swappingCount, objects, code);
    // The legacy array is given back however the reading ends.
    const std::unique_ptr<void, void (*)(void*)> held(objects, [](void* iArray) { detes(iArray); });
    if (code || swappingCount < 0 || (swappingCount > 0 && !objects))
      KORCSGRaiseImpossible();
    if (swap != 0)
    {
      block.objectsToSwap.Append(swap);
      AddPath(KORCSGNewFacePath(swap, solid, iAddress));
    }
    const auto* swapping = static_cast<const int32_t*>(objects);
    for (int i = 0; i < swappingCount; ++i)
    {
      const int element = swapping[i];
      block.swappingObjects.Append(element);
      if (IsAPath(element))
        AddPath(KORCSGNewFacePath(element, solid, iAddress));
      else
        AddLimitDatum(iAddress, element);
    }
    blocks.push_back(std::move(block));
  }
  _blocks = std::move(blocks);
  _sketchOffset = _blocks.size() >= 2 && std::all_of(_blocks.begin(), _blocks.end(), [](const Block& iBlock) {
                    return iBlock.typeRelim >= 5;
                  });
}

void KORCSGUntil::AddLimitDatum(int iAddress, int iElement)
{
  KORCSGSolid* solid = GetSolid();
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  if (type == 232)
    type = subtype;
  KORCSGDatum* datum = nullptr;
  switch (type)
  {
  case 4:
    datum = new KORCSGPlane(iAddress, solid, iElement);
    break;
  case 5:
    datum = new KORCSGSurface(iAddress, solid, iElement);
    break;
  case 6:
    datum = new KORCSGFace(iAddress, solid, iElement);
    break;
  case 13:
    datum = new KORCSGSkin(iAddress, solid, iElement);
    break;
  default:
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGUntil: no datum for element %d of type %d\n", iElement, type);
    return;
  }
  _datums.push_back(datum);
}

int KORCSGUntil::IsADatum()
{
  KORCSGExpression* operand = GetOperand();
  if (!operand)
    return 0;
  return operand->IsADatum() == 1 || operand->IsAKindOf("KORCSGSweep") ? 1 : 0;
}

KORCSGDatum* KORCSGUntil::GetDatumFromDatumList(int iElement) const
{
  for (KORCSGDatum* datum : _datums)
    if (datum->GetFirstElement() == iElement)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint(" KORCSGUntil::GetDatumFromDatumList %d found\n", iElement);
      return datum;
    }
  return nullptr;
}

void KORCSGUntil::ReplaceSweepOperand()
{
  KORCSGExpression* operand = GetOperand();
  if (!operand || !operand->IsAKindOf("KORCSGSweep"))
    return;
  KORCSGSolid* solid = GetSolid();
  // The solid owns both nodes: the sweep stays alive with the tree, only this node stops using it.
  auto* datum = new KORCSGGenericDatum(operand->GetAddressOlv(), solid);
  solid->AdoptNode(datum);
  SetOperand(datum);
  if (CSGTraceOn)
    CSGTrace.TraPrint("sur SweepDatum modifie\n");
}

// What the first half of the migration leaves for the second.
struct KORCSGUntil::MigreRun
{
  MigreRun(int iAddress, int iModel) : report(iAddress, iModel) {}

  KOROlvNuvReport report;
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  int polarity = 0;
  int left = 0;
  int own = 0;
  int datumOperand = 0;
  bool prepared = false; // the operand is to be migrated: no error came first
  KORCSGExpression* operand = nullptr;
};

int KORCSGUntil::Migre(int iPolarity) { return MigreSplit(*this, iPolarity); }

void KORCSGUntil::FailMigre(MigreRun& ioRun, const KORError& iError)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" Error into KORCSGUntil::Migre: %s\n", iError.GetNLSMessage().c_str());
  ioRun.left = ioRun.own = 0;
  ioRun.status = KOROlvNuvTransactionStatus::KO;
}

KORCSGExpression* KORCSGUntil::StartMigre(int iPolarity, int& oPolarity)
{
  oPolarity = iPolarity;
  KORCSGSolid* solid = GetSolid();
  const int address = GetAddressOlv();
  auto run = std::make_unique<MigreRun>(address, solid->GetModel());
  run->report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  run->polarity = iPolarity;
  try
  {
    PrepareOperand(*run);
    run->prepared = true;
  }
  catch (const KORError& error)
  {
    FailMigre(*run, error);
  }
  _run = std::move(run);
  return _run->prepared ? _run->operand : nullptr;
}

void KORCSGUntil::PrepareOperand(MigreRun& ioRun)
{
  KORCSGSolid* solid = GetSolid();
  const int address = GetAddressOlv();
  ReplaceSweepOperand();
  KORCSGExpression* operand = GetOperand();
  if (!operand)
    KORCSGRaiseImpossible();
  ioRun.operand = operand;
  ioRun.datumOperand = operand->IsADatum();
  if (ioRun.datumOperand)
  {
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);
    KORCSGDatum* datum = dynamic_cast<KORCSGDatum*>(operand);
    KORRawCollint asked;
    asked.Append(address);
    asked.Append(operand->GetAddressOlv());
    const KORRawCollint breps = solid->IsSmart() ? solid->GetBrep(asked, 0) : KORRawCollint();
    if (datum && breps.Size() == 1)
    {
      datum->SetElementList(breps);
      datum->SetMadeFromBrep();
    }
    else if (CSGTraceOn)
      CSGTrace.TraPrint("pas d'objet a migrer\n");
  }
  if (_sketchOffset == 1 && operand->IsAKindOf("KORCSGPrisme"))
    static_cast<KORCSGPrisme*>(operand)->ModifySketchOffset(1);
}

int KORCSGUntil::FinishMigre(int iOperand, std::exception_ptr iFailure)
{
  using Status = KOROlvNuvTransactionStatus;
  const std::unique_ptr<MigreRun> run = std::move(_run);
  if (!run)
    KORCSGRaiseImpossible();
  if (run->prepared)
  {
    try
    {
      if (iFailure)
        std::rethrow_exception(iFailure);
      run->left = iOperand;
      FinishLimits(*run);
    }
    catch (const KORError& error)
    {
      FailMigre(*run, error);
    }
  }
  const KORISpecObject_var operandResult = GetOperand() ? GetOperand()->GetResult() : KORISpecObject_var();
  if (operandResult != nullptr)
  {
    KORListValKORISpecObject_var corresponding;
    corresponding.Append(operandResult);
    run->report.SetCorrespondingFeatures(&corresponding);
    if (run->status == Status::KO)
      run->status = Status::Partial;
  }
  run->report.EndTransaction(run->status, nullptr);
  GetSolid()->Increment();
  return run->left != 0 && run->own != 0 ? 1 : 0;
}

void KORCSGUntil::FinishLimits(MigreRun& ioRun)
{
  using Status = KOROlvNuvTransactionStatus;
  KORCSGExpression* operand = ioRun.operand;
  if (!ioRun.datumOperand)
  {
    if (ioRun.left != 0 || KORCSGContinue() != 0)
      ioRun.own = MigrePrimitive(ioRun.polarity);
  }
  else if (operand->GetResult() != nullptr)
  {
    PutResult(operand->GetResult());
    ioRun.status = Status::OK;
    ioRun.own = ioRun.left;
  }
  // The node's result is always the operand's feature: a failed limit change leaves it as it was.
  if (GetResult() == nullptr)
  {
    if (operand->GetResult() != nullptr)
    {
      PutResult(operand->GetResult());
      ioRun.status = Status::Partial;
    }
    else
      ioRun.status = Status::KO;
  }
  if (ioRun.left != 0 && ioRun.own != 0)
    ioRun.status = Status::OK;
  else
  {
    SetStatus(2, KORUnicodeString(""));
    ioRun.status = Status::KO;
  }
}

int KORCSGUntil::MigrePrimitive(int)
{
  try
  {
    KORCSGExpression* operand = GetOperand();
    if (!operand)
      KORCSGRaiseImpossible();
    if (!operand->IsAKindOf("KORCSGExtrusion"))
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("Migration of Until ko. The left operand is not a Prismatic or Sweep Primitive\n");
      return 0;
    }
    KORCSGExpression* root = GetSolid()->GetRootExpression();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGUntil::MigrePrimitive blocks %d type %d propagation %d\n", GetNbBloc(), _type,
                        _propagation);
    for (size_t i = 0; i < _blocks.size(); ++i)
      if (!ChangeLimits(_blocks[i], static_cast<int>(i) + 1, root))
      {
        if (CSGTraceOn)
          CSGTrace.TraPrint("Migration of Until ko. Bloc number : %d\n", static_cast<int>(i) + 1);
        return 0;
      }
    PutResult(operand->GetResult());
    return 1;
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error into KORCSGUntil::MigrePrimitive: %s\n", error.GetNLSMessage().c_str());
    return 0;
  }
}

int KORCSGUntil::ChangeLimits(const Block& iBlock, int, KORCSGExpression* iRoot)
{
  const auto* extrusion = static_cast<const KORCSGExtrusion*>(GetOperand());
  // The common ancestor of the nodes that made the limiting faces supports their migration.
  KORCSGExpression* localRoot = nullptr;
  bool first = true;
  std::vector<KORCSGExpression*> supports;
  for (int rank = 1; rank <= iBlock.swappingObjects.Size(); ++rank)
  {
    const KORCSGPath* path = FindPath(iBlock.swappingObjects[rank]);
    if (!path || !iRoot)
      continue;
    for (const InfoPath& support : path->GetSupports())
    {
      KORCSGExpression* node = iRoot->FindByAddress(support.Jfc);
      if (!node || std::find(supports.begin(), supports.end(), node) != supports.end())
        continue;
      supports.push_back(node);
      localRoot = first ? node : iRoot->FindCommonExpression(localRoot, node);
      first = false;
    }
  }
  if (localRoot && localRoot->GetResult() == nullptr)
    KORCSGRaiseImpossible();
  int faceMode = 0, kind = 1;
  if (iBlock.typeRelim == 4)
  {
    if (iBlock.swappingObjects.Size() != 1)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("Donnees incompatibles avec le typeRelim ==4, NbSwappingObject = %d\n",
                          iBlock.swappingObjects.Size());
      return 0;
    }
    auto* path = FindPath(iBlock.swappingObjects[1]);
    if (IsAPath(iBlock.swappingObjects[1]) && path && path->IsPlanar())
      faceMode = 1, kind = 0;
  }
  // Each prism the extrusion became is limited anew, by limiting features of its own.
  const int limits = extrusion->GetNbLimits();
  if (limits < 1)
    return 0;
  for (int limit = 1; limit <= limits; ++limit)
    if (!ChangeLimit(iBlock, limit, localRoot, faceMode, kind))
      return 0;
  return 1;
}

int KORCSGUntil::ChangeLimit(const Block& iBlock, int iLimit, KORCSGExpression* iLocalRoot, int iFaceMode, int iKind)
{
  auto* extrusion = static_cast<KORCSGExtrusion*>(GetOperand());
  KORListValKORISpecObject_var features;
  for (int rank = 1; rank <= iBlock.swappingObjects.Size(); ++rank)
  {
    const int element = iBlock.swappingObjects[rank];
    const KORISpecObject_var feature = MigreFond(element, iLocalRoot, iFaceMode);
    if (feature == nullptr)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("The Olv object cannot be migrated : jele= %d\n", element);
      return 0;
    }
    features.Append(feature);
    if (KORCSGDatum* datum = GetDatumFromDatumList(element))
      datum->PutResult(feature);
  }
  if (iBlock.typeRelim == 5 || iBlock.typeRelim == 6)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("Next ou Last\n");
    return extrusion->UntilModification(iBlock.objectsToSwap, iBlock.typeRelim, iLimit);
  }
  // Without an object to swap or a limiting feature the extrusion cannot be changed.
  if (iBlock.objectsToSwap.Size() == 0 || features.Size() == 0)
    return 0;
  int kind = iKind;
  if (features.Size() == 1 && KORIQEFPlane_var(features[1]) != nullptr)
    kind = 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(kind == 0 ? "UpToPlane\n" : "UpToSurface\n");
  return extrusion->UntilModif(iBlock.objectsToSwap[1], features[1], kind, iLimit);
}

KORUnicodeString KORCSGUntil::BuildEtiquette(int iItysur, int iNumsur)
{
  try
  {
    KORCSGExpression* operand = GetOperand();
    if (operand && operand->IsADatum())
    {
      KORCSGSolid* solid = GetSolid();
      const int key = KORCSGGetJrel(solid, GetAddressOlv(), iItysur, iNumsur);
      const auto* datum = dynamic_cast<const KORCSGDatum*>(operand);
      const int element = datum ? datum->GetFirstElement() : 0;
      if (element == 0)
        return KORUnicodeString("");
      const int subElement = KORCSGGetNoFace(solid, element, key);
      const KORISpecObject_var result = GetResult();
      if (result == nullptr)
        KORCSGRaiseImpossible();
      KORUnicodeString label;
      KORBuildDatumSubEltEtiquette(result, subElement, label);
      return label;
    }
    if (iItysur == 61)
      return BuildLimitEtiquette(iNumsur);
    const KORListValKORUnicodeString below = BuildEtiquetteUnary(iItysur, iNumsur);
    if (below.Size() == 0)
      return KORUnicodeString("");
    if (below.Size() > 1)
      KORCSGRaiseImpossible();
    return below[1];
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error into KORCSGUntil::BuildEtiquette: %s\n", error.GetNLSMessage().c_str());
    throw;
  }
}

KORUnicodeString KORCSGUntil::BuildLimitEtiquette(int iNumsur)
{
  try
  {
    KORCSGSolid* solid = GetSolid();
    const int address = GetAddressOlv();
    const int key = KORCSGGetJrel(solid, address, 61, iNumsur);
    const int n = KORCSGGetSupport224(solid, address, key - 2);
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGUntil::BuildLimitEtiquette numsur %d support %d\n", iNumsur, n);
    KORUnicodeString label;
    int support = 0;
    if (n < 0)
    {
      KORCSGDatum* datum = FindDatumForIndex(-n);
      if (!datum)
        KORCSGRaiseImpossible();
      // A skin, or a surface of several faces, labels the face it is made of; a plane, a face or a
      // surface of one face stands for the cap it swaps.
      if (datum->IsAKindOf("KORCSGSkin") || (datum->IsAKindOf("KORCSGSurface") && CountSurfaceFaces(datum) > 1))
        label = datum->BuildEtiquette(0, GetIndexInDatum(datum, -n));
      else if ((support = GetObjectToSwapForDatum(datum)) == 0)
        KORCSGRaiseImpossible();
    }
    if (n > 0 || support != 0)
    {
      if (support == 0 && (support = GetObjectToSwapForPath(n)) == 0)
        KORCSGRaiseImpossible();
      const InfoPath info = KORCSGGetInfoFsur(solid, support);
      KORCSGExpression* node = FindByAddress(info.Jfc);
      if (!node)
        KORCSGRaiseImpossible();
      if (auto* primitive = dynamic_cast<KORCSGPrimitive*>(node))
        return primitive->BuildEtiquette(info.itysur, info.numsur);
      if (auto* unary = dynamic_cast<KORCSGUnaryOperation*>(node))
        return unary->BuildEtiquette(info.itysur, info.numsur);
      return KORUnicodeString("");
    }
    const KORISpecObject_var result = GetResult();
    if (result == nullptr)
      KORCSGRaiseImpossible();
    KORListValKORString labels;
    if (label.GetLengthInChar() > 0)
      labels.Append(KORString(label.ConvertToChar()));
    const std::unique_ptr<KORString> made(BuildFsurLabel(KORMfGetDiezele(result), KORString(""), labels));
    if (!made)
      KORCSGRaiseImpossible();
    return KORUnicodeString(made->CastToCharPtr());
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error into KORCSGUntil::BuildLimitEtiquette: %s\n", error.GetNLSMessage().c_str());
    throw;
  }
}

int KORCSGUntil::CountSurfaceFaces(const KORCSGDatum* iDatum)
{
  const KORISpecObject_var result = iDatum->GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  // The first body the datum holds; a datum holding none may be a body itself.
  KORBaseUnknown_var first(result);
  if (const KORIMfScopeAccess_var scope(result); scope != nullptr)
  {
    KORListValKORBaseUnknown_var bodies;
    scope->GetResult(bodies);
    if (bodies.Size() > 0)
      first = bodies[1];
  }
  const KORBody_var body(first);
  const KORBRepBody* faces = body != nullptr ? KORBRepBody::From(body) : nullptr;
  if (!faces)
    KORCSGRaiseImpossible();
  return static_cast<int>(faces->GetFaces().size());
}

int KORCSGUntil::SubElementCount(const KORCSGDatum* iDatum) const
{
  if (iDatum->IsAKindOf("KORCSGPlane") || iDatum->IsAKindOf("KORCSGSurface") || iDatum->IsAKindOf("KORCSGFace"))
    return 1;
  int count = 0, code = 0;
  lecnpa(iDatum->GetFirstElement(), count, code);
  if (code || count < 0)
    KORCSGRaiseImpossible();
  return count;
}

KORCSGDatum* KORCSGUntil::FindDatumForIndex(int iK) const
{
  long total = 0;
  for (KORCSGDatum* datum : _datums)
  {
    total += SubElementCount(datum);
    if (total >= iK)
      return datum;
  }
  return _datums.empty() ? nullptr : _datums.back();
}

int KORCSGUntil::GetIndexInDatum(const KORCSGDatum* iDatum, int iK) const
{
  const int element = iDatum ? iDatum->GetFirstElement() : 0;
  for (const KORCSGDatum* datum : _datums)
  {
    if (datum->GetFirstElement() == element)
      break;
    iK -= SubElementCount(datum);
  }
  return iK;
}

int KORCSGUntil::GetObjectToSwapForDatum(const KORCSGDatum* iDatum)
{
  const int element = iDatum ? iDatum->GetFirstElement() : 0;
  for (const Block& block : _blocks)
    for (int rank = 1; rank <= block.swappingObjects.Size(); ++rank)
    {
      const int object = block.swappingObjects[rank];
      if (object == element && !IsAPath(object))
        return block.objectsToSwap.Size() > 0 ? block.objectsToSwap[1] : 0;
    }
  return 0;
}

int KORCSGUntil::GetObjectToSwapForPath(int iN)
{
  int element = 0, code = 0;
  lecpa2(GetAddressOlv(), iN, element, code);
  if (code)
    KORCSGRaiseImpossible();
  for (const Block& block : _blocks)
    for (int rank = 1; rank <= block.swappingObjects.Size(); ++rank)
      if (block.swappingObjects[rank] == element)
        return block.objectsToSwap.Size() > 0 ? block.objectsToSwap[1] : 0;
  return 0;
}
