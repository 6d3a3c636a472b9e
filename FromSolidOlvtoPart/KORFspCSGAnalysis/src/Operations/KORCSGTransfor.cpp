#include "KORCSGTransfor.h"

#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGFacePaths.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORError.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtContainer.h"
#include "KORIPrtManagement.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"
#include "Services/KORCSGLegacyBlocks.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

KORImplementClass(KORCSGTransfor, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
// Layout of the transformation block (bytes): header, then one record per constraint.
constexpr int KORTransforCountOffset = 24;
constexpr int KORTransforModeOffset = 28;
constexpr int KORTransforFirstRecord = 32;
constexpr int KORTransforShortRecord = 8;
constexpr int KORTransforMatrixRecord = 8 + 12 * 8;

KORUnicodeString KORTransforMessage(const char* iKey, const std::vector<std::string>& iParameters = {})
{
  return KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, iParameters).c_str());
}
} // namespace

KORCSGTransfor::KORCSGTransfor(int iAddress, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iAddress, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGTransfor::KORCSGTransfor %d\n", iAddress);
  try
  {
    ReadConstraints();
  }
  catch (...)
  {
    FreeConstraints();
    throw;
  }
}

void KORCSGTransfor::ReadConstraints()
{
  const int address = GetAddressOlv();
  int code = 0;
  lecnpa(address, _nbReferenced, code);
  if (code != 0 || _nbReferenced < 0)
    _nbReferenced = 0;
  const KORCSGLegacyBlock block = KORCSGLocateBlock(address, 14);
  if (!block)
    KORCSGRaiseImpossible();
  const int count = block.Read<int16_t>(KORTransforCountOffset);
  _mode = block.Read<int16_t>(KORTransforModeOffset);
  if (CSGTraceOn)
    CSGTrace.TraPrint("     KORCSGTransfor mode %d\n", _mode);
  // Every record takes at least 8 bytes: a count the block cannot hold is refused before anything
  // is allocated.
  const long long room = block.GetByteLength() - KORTransforFirstRecord;
  if (count < 0 || room < 0 || static_cast<long long>(count) * KORTransforShortRecord > room)
    KORCSGRaiseImpossible();
  _constraints = new KORCSGTransforConstraint[count > 0 ? count : 1];
  _nbConstraint = count;
  long long offset = KORTransforFirstRecord;
  const auto* bytes = reinterpret_cast<const unsigned char*>(block.values);
  for (int i = 0; i < count; ++i)
  {
    _reading = bytes + offset;
    KORCSGTransforConstraint& constraint = _constraints[i];
    constraint.type = block.Read<int16_t>(offset);
    const int index = block.Read<int16_t>(offset + 2);
    if (constraint.type == 1 || constraint.type == 2)
      _hasReference = 1;
    if (index != 0)
    {
      int parent = 0;
      lecpa2(address, index, parent, code);
      if (code != 0 || index < 0 || index > _nbReferenced)
        KORCSGRaiseImpossible();
      constraint.reference = parent;
      // A face path it refers to is migrated by this node: it is read with the node.
      if (IsAPath(parent))
        AddPath(KORCSGNewFacePath(parent, GetSolid(), address));
    }
    if (constraint.type != 3)
    {
      offset += KORTransforShortRecord;
      continue;
    }
    constraint.count = block.Read<int16_t>(offset + 4);
    double coefficients[12];
    block.ReadBytes(offset + 8, sizeof coefficients, coefficients);
    constraint.matrix = new double[12];
    std::copy(coefficients, coefficients + 12, constraint.matrix);
    offset += KORTransforMatrixRecord;
  }
  _reading = nullptr;
}

KORCSGTransfor::~KORCSGTransfor() { FreeConstraints(); }

void KORCSGTransfor::FreeConstraints()
{
  if (_constraints)
  {
    for (int i = 0; i < _nbConstraint; ++i)
      delete[] _constraints[i].matrix;
    delete[] _constraints;
  }
  _constraints = nullptr;
  _nbConstraint = 0;
  _reading = nullptr;
}

const KORCSGTransforConstraint* KORCSGTransfor::GetConstraint(int iIndex) const
{
  return iIndex >= 0 && iIndex < _nbConstraint ? &_constraints[iIndex] : nullptr;
}

KORCSGStatusTypeEnum KORCSGTransfor::CheckOp()
{
  int status = 0;
  KORUnicodeString message;
  if (_nbConstraint != 1)
  {
    message = KORTransforMessage("MultiConstraints");
    status = 2;
  }
  for (int i = 0; i < _nbConstraint; ++i)
  {
    const KORCSGTransforConstraint& constraint = _constraints[i];
    if (constraint.type < 1 || constraint.type > 3)
    {
      message = KORTransforMessage("UnknownConstraint");
      status = 2;
    }
    else if (constraint.type == 3 && _mode == 2 &&
             !KORMathTransformation(constraint.matrix).GetMatrix().IsIsometry())
    {
      message = KORTransforMessage("ImpossiblePattern");
      status = 2;
    }
  }
  KORUnicodeString text;
  if (status == 2)
  {
    GetSolid()->AddNotYetImpl(message);
    text = KORTransforMessage("OperationNYI", {message.ConvertToChar()});
  }
  SetStatus(status, text);
  return status;
}

// What the first half of the migration leaves for the second.
struct KORCSGTransfor::MigreRun
{
  MigreRun(int iAddress, int iModel) : report(iAddress, iModel) {}

  KOROlvNuvReport report;
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  int polarity = 0;
  int operandFlag = 0;
  int ownFlag = 0;
  bool prepared = false; // the operand is to be migrated: no error came first
  KORCSGExpression* operand = nullptr;
  KORIPrtManagement_var management;
  KORIPrtBooleanFactory_var booleans;
  KORISpecObject_var previousBody;
  KORISpecObject_var newBody;
};

int KORCSGTransfor::Migre(int iPolarity) { return MigreSplit(*this, iPolarity); }

void KORCSGTransfor::FailMigre(MigreRun& ioRun)
{
  ioRun.operandFlag = 0;
  ioRun.ownFlag = 0;
  SetStatus(2, KORUnicodeString(""));
  ioRun.status = KOROlvNuvTransactionStatus::KO;
}

KORCSGExpression* KORCSGTransfor::StartMigre(int iPolarity, int& oPolarity)
{
  oPolarity = iPolarity;
  const int address = GetAddressOlv();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGTransfor::Migre %d\n", address);
  KORCSGSolid* solid = GetSolid();
  auto run = std::make_unique<MigreRun>(address, solid->GetModel());
  run->report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  run->polarity = iPolarity;
  run->operand = GetOperand();
  if (!run->operand)
  {
    run->report.EndTransaction(KOROlvNuvTransactionStatus::KO, nullptr);
    KORCSGRaiseImpossible();
  }
  // A pattern is made in a body of its own, current while the operand is migrated.
  KORCSGMigrationFrame("KORCSGTransfor::Migre", [&] {
    const KORIPrtContainer_var container = solid->GetPrtContainer();
    if (container == nullptr)
      KORCSGRaiseImpossible();
    run->management = KORIPrtManagement_var(container);
    run->booleans = KORIPrtBooleanFactory_var(container);
    run->previousBody = KORISpecObject_var(container->GetCurrentTool());
    if (_mode != 1 && !_hasReference)
    {
      const KORIMechanicalRootFactory_var roots(container);
      if (roots == nullptr || run->management == nullptr)
        KORCSGRaiseImpossible();
      KORISpecObject* made = roots->CreatePartBody("");
      run->newBody = KORISpecObject_var(made);
      if (made)
        made->Release();
      if (run->newBody == nullptr)
        KORCSGRaiseImpossible();
      run->management->SetCurrentTool(run->newBody);
    }
    run->prepared = true;
  }, [&](const KORError&) { FailMigre(*run); }, KORCSGFrameTrace::NameAndMessage);
  _run = std::move(run);
  return _run->prepared ? _run->operand : nullptr;
}

int KORCSGTransfor::FinishMigre(int iOperand, std::exception_ptr iFailure)
{
  using Status = KOROlvNuvTransactionStatus;
  const std::unique_ptr<MigreRun> run = std::move(_run);
  if (!run)
    KORCSGRaiseImpossible();
  if (run->prepared)
    KORCSGMigrationFrame("KORCSGTransfor::Migre", [&] {
      if (iFailure)
        std::rethrow_exception(iFailure);
      run->operandFlag = iOperand;
      FinishPattern(*run);
    }, [&](const KORError&) { FailMigre(*run); }, KORCSGFrameTrace::NameAndMessage);
  const int address = GetAddressOlv();
  KORCSGSolid* solid = GetSolid();
  const KORISpecObject_var result = GetResult();
  if (result != nullptr)
  {
    KORListValKORISpecObject_var corresponding;
    corresponding.Append(result);
    run->report.SetCorrespondingFeatures(&corresponding);
    if (run->status == Status::KO)
      run->status = Status::Partial;
  }
  run->report.EndTransaction(run->status, nullptr);
  ProcCompAnalysis(result, address, solid->GetModel(), 0);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGTransfor::Migre %d\n", address);
  solid->Increment();
  return run->operandFlag != 0 && run->ownFlag != 0 ? 1 : 0;
}

void KORCSGTransfor::FinishPattern(MigreRun& ioRun)
{
  using Status = KOROlvNuvTransactionStatus;
  KORISpecObject_var combined;
  if (ioRun.newBody != nullptr)
  {
    ioRun.management->SetCurrentTool(ioRun.previousBody);
    if (ioRun.booleans == nullptr)
      KORCSGRaiseImpossible();
    KORISpecObject* made = ioRun.booleans->CreateAssemble(ioRun.previousBody, ioRun.newBody);
    combined = KORISpecObject_var(made);
    if (made)
      made->Release();
  }
  if (ioRun.operandFlag != 0 || KORCSGContinue() != 0)
  {
    ioRun.ownFlag = combined != nullptr ? MigrePrimitive(combined, ioRun.polarity) : MigrePrimitive(ioRun.polarity);
    if (ioRun.ownFlag != 0)
    {
      // The node's own result, or the operand's: a node that has its own receives it again.
      const KORISpecObject_var result = GetResult() != nullptr ? GetResult() : ioRun.operand->GetResult();
      PutResult(result);
    }
    else
      ioRun.status = Status::KO;
  }
  else
    ioRun.status = Status::KO;
  if (GetResult() == nullptr)
  {
    ioRun.operandFlag = 0;
    ioRun.ownFlag = 0;
    ioRun.status = Status::KO;
  }
  if (ioRun.operandFlag == 0 || ioRun.ownFlag == 0)
    SetStatus(2, KORUnicodeString(""));
}

KORUnicodeString KORCSGTransfor::BuildEtiquette(int iItysur, int iNumsur)
{
  return KORCSGMigrationFrame("KORCSGTransfor::BuildEtiquette", [&] {
    const KORISpecObject_var result = GetResult();
    if (result == nullptr)
      KORCSGRaiseImpossible();
    const KORListValKORUnicodeString below = BuildEtiquetteUnary(iItysur, iNumsur);
    if (below.Size() == 0)
      return KORUnicodeString();
    if (below.Size() > 1)
      KORCSGRaiseImpossible();
    KORUnicodeString label;
    if (_mode == 1)
    {
      KORBuildTransforReplaceEtiquette(result, 0, below[1], label);
      return label;
    }
    const int instance = _hasReference || _nbReferenced == 0 ? 0 : iNumsur / _nbReferenced;
    KORBuildTransforDuplicateEtiquette(result, instance, below[1], label);
    return label;
  }, KORCSGFrameTrace::NameAndMessage);
}
