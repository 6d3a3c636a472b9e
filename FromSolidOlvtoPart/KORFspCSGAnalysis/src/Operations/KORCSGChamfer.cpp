#include "KORCSGChamfer.h"

#include "KORCSGError.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRedge.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORError.h"
#include "KORIPrtFactory.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

KORImplementClass(KORCSGChamfer, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
constexpr int kChamferConstraintWords = 7;
constexpr int kChamferEdgeBlock = 14;

KORUnicodeString ChamferCheckText(const char* iKey, const std::vector<std::string>& iParameters = {})
{
  return KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, iParameters).c_str());
}

bool SameChamferValues(const KORCSGChamferParams& iFirst, const KORCSGChamferParams& iOther)
{
  return std::fabs(iFirst.Length1 - iOther.Length1) < KORSqrtEpsg &&
         std::fabs(iFirst.Length2 - iOther.Length2) < KORSqrtEpsg;
}

bool SameChamferKind(const KORCSGChamferParams& iFirst, const KORCSGChamferParams& iOther)
{
  return iFirst.propag == iOther.propag && iFirst.typeCst == iOther.typeCst && iFirst.typeParm == iOther.typeParm;
}
} // namespace

KORCSGChamfer::KORCSGChamfer(int iAddress, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iAddress, iSolid)
{
  if (GetOwnTra() && GetNbOwnTra() &&
      KORMathTransformation(GetOwnTra()).GetMatrix().Determinant() < 0.0)
    _polarity = -1;
  int code = 0;
  int total = 0;
  soclch5(iAddress, total, code);
  // Every constraint has a record of at least one word in block 14: a count beyond its length is
  // corrupted data, refused before anything is allocated for it.
  if (code != 0 || total < 0 || (total > 0 && total > KORCSGLocateBlock(iAddress, kChamferEdgeBlock).length))
    KORCSGRaiseImpossible();
  _totalCst = total;
  _params = GetChamferParams(_totalCst);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGChamfer::KORCSGChamfer totalCst = %d\n", _totalCst);
  _nbCstBloc = new int[static_cast<size_t>(_totalCst) + 1]();
  for (int i = 0; i < _totalCst; ++i)
  {
    if (i == 0 || _params[i].nuBloc != _params[i - 1].nuBloc)
      ++_nbBloc;
    const int jredge = _params[i].jredge;
    KORCSGPath* path = KORCSGIsRedge(iSolid, jredge) ? new KORCSGRedge(jredge, iSolid, iAddress)
                                                     : new KORCSGPath(jredge, iSolid, iAddress);
    AddPath(path);
    ++_nbCstBloc[_nbBloc - 1];
  }
  if (CSGTraceOn)
  {
    for (int i = 0; i < _totalCst; ++i)
      CSGTrace.TraPrint("     KORCSGChamfer::KORCSGChamfer _nbCstBloc[i] %d\n", _nbCstBloc[i]);
    CSGTrace.TraPrint(" <---- KORCSGChamfer::KORCSGChamfer \n");
  }
}

KORCSGChamfer::~KORCSGChamfer()
{
  delete[] _nbCstBloc;
  delete[] _params;
}

KORCSGChamferParams* KORCSGChamfer::GetChamferParams(int iCount)
{
  if (iCount <= 0)
    return nullptr;
  std::vector<KORCSGChamferParams> params(static_cast<size_t>(iCount));
  KORCSGMigrationFrame("KORCSGChamfer::GetChamferParams", [&] {
    std::vector<int> table(static_cast<size_t>(iCount) * kChamferConstraintWords, 0);
    int code = 0;
    soclcha(GetAddressOlv(), iCount, table.data(), code);
    if (code != 0)
      KORCSGRaiseImpossible();
    for (int i = 0; i < iCount; ++i)
    {
      const int* record = table.data() + static_cast<size_t>(i) * kChamferConstraintWords;
      KORCSGChamferParams& param = params[static_cast<size_t>(i)];
      param.nuBloc = record[0];
      param.typeCst = record[1];
      param.typeParm = record[2];
      param.jredge = record[4];
      param.propag = record[5];
      param.invert = record[6];
      param.orientation = GetChamferRedgeOrientation(i + 1);
      const int stack = record[3];
      int size = 0;
      infpil(stack, size, code);
      if (code != 0)
        KORCSGRaiseImpossible();
      lecpil(stack, 1, param.Length1, code);
      if (code == 0)
        lecpil(stack, 2, param.Length2, code);
      int released = 0;
      finpil(stack, released);
      if (code != 0 || !std::isfinite(param.Length1) || !std::isfinite(param.Length2))
        KORCSGRaiseImpossible();
    }
  });
  auto* result = new KORCSGChamferParams[static_cast<size_t>(iCount)];
  std::copy(params.begin(), params.end(), result);
  return result;
}

int KORCSGChamfer::ReadEdgeReference(int iElement, int iConstraint)
{
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, kChamferEdgeBlock);
  if (!block || iConstraint < 1)
    KORCSGRaiseImpossible();
  long long bloc = 24;
  int running = 0;
  // Each step moves forward by a bloc's length, so a corrupted block ends in a read past its end.
  for (;;)
  {
    const int words = block.Read<int16_t>(bloc);
    const int count = block.Read<int16_t>(bloc + 2);
    if (words <= 0 || count < 0)
      KORCSGRaiseImpossible();
    const long long blocEnd = bloc + 8LL * words;
    if (running + count >= iConstraint)
    {
      long long record = bloc + 8;
      for (int k = running + 1; k < iConstraint; ++k)
      {
        const int length = block.Read<int16_t>(record);
        if (length <= 0)
          KORCSGRaiseImpossible();
        record += 8LL * length;
      }
      if (record + 12 > blocEnd)
        KORCSGRaiseImpossible();
      return block.Read<int32_t>(record + 8);
    }
    running += count;
    bloc = blocEnd;
  }
}

int KORCSGChamfer::GetChamferRedgeOrientation(int iConstraint)
{
  return KORCSGMigrationFrame("KORCSGChamfer::GetChamferRedgeOrientation", [&] {
    const int forced = IsOriented();
    const int reference = ReadEdgeReference(GetAddressOlv(), iConstraint);
    if (forced)
      return reference < 0 ? -1 : 1;
    return CalculOrientation(reference);
  });
}

KORCSGStatusTypeEnum KORCSGChamfer::CheckConstraints(const KORCSGChamferParams* iParams, const int* iNbCstBloc,
                                                     int iTotalCst, KORUnicodeString& oReason)
{
  KORCSGStatusTypeEnum status = 0;
  oReason = KORUnicodeString("");
  for (int k = 0; k < iTotalCst; ++k)
  {
    if (iNbCstBloc[k] != 1)
    {
      oReason = ChamferCheckText("MultiConstraintBloc");
      status = 2;
    }
    int mode = 0;
    double first = 0.0, second = 0.0;
    if (!ChamferValues(iParams[k].typeParm, 0.0, 0.0, mode, first, second))
    {
      const std::string text = ChamferCheckText("ImpossibleMode").ConvertToChar();
      oReason = KORUnicodeString((text + std::to_string(iParams[k].typeParm)).c_str());
      status = 2;
    }
  }
  return status;
}

KORCSGStatusTypeEnum KORCSGChamfer::CheckOp()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGChamfer::CheckOp sur %s\n", GetId().ConvertToChar());
  KORUnicodeString reason;
  const KORCSGStatusTypeEnum status = CheckConstraints(_params, _nbCstBloc, _totalCst, reason);
  KORUnicodeString text("");
  if (status == 2)
  {
    if (KORCSGSolid* solid = GetSolid())
      solid->AddNotYetImpl(reason);
    text = ChamferCheckText("OperationNYI", {reason.ConvertToChar()});
  }
  SetStatus(status, text);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGChamfer::CheckOp %d\n", status);
  return status;
}

bool KORCSGChamfer::ChamferValues(int iTypeParm, double iLength1, double iLength2, int& oMode, double& oFirst,
                                  double& oSecond)
{
  const double cosine = std::cos(iLength2 * std::numbers::pi / 180.0);
  switch (iTypeParm)
  {
  case 3:
  {
    const double hypotenuse = iLength1 / cosine;
    oMode = 1;
    oFirst = std::sqrt(hypotenuse * hypotenuse - iLength1 * iLength1);
    oSecond = 90.0 - iLength2;
    return true;
  }
  case 5:
    oMode = 1;
    oFirst = iLength1 / cosine;
    oSecond = 90.0 - iLength2;
    return true;
  case 22:
    oMode = 0;
    oFirst = iLength1;
    oSecond = iLength2;
    return true;
  case 30:
    oMode = 1;
    oFirst = iLength1;
    oSecond = iLength2;
    return true;
  case 50:
    oMode = 1;
    oFirst = iLength1 / cosine;
    oSecond = iLength2;
    return true;
  default:
    return false;
  }
}

namespace
{
// The part's values of one constraint; an unknown kind raises "Impossible".
void ChamferArguments(const KORCSGChamferParams& iParam, int& oPropagation, int& oMode, double& oFirst,
                      double& oSecond, int& oReverse)
{
  if (!KORCSGChamfer::ChamferValues(iParam.typeParm, iParam.Length1, iParam.Length2, oMode, oFirst, oSecond))
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGChamfer::MigrePrimitive Olv data corrupted:  Mode not allowed %d\n", iParam.typeParm);
    KORCSGRaiseImpossible();
  }
  oPropagation = iParam.propag != 1 ? 1 : 0;
  oReverse = iParam.invert == -1 ? 1 : 0;
}

KORISpecObject_var MakeChamfer(const KORIPrtFactory_var& iFactory, const KORListValKORISpecObject_var& iEdges,
                               const KORCSGChamferParams& iParam)
{
  int propagation = 0, mode = 0, reverse = 0;
  double first = 0.0, second = 0.0;
  ChamferArguments(iParam, propagation, mode, first, second, reverse);
  if (CSGTraceOn)
    CSGTrace.TraPrint("     KORCSGChamfer::Mode du Chamfer = %d\n", mode);
  KORISpecObject* made = iFactory->CreateChamfer(iEdges, propagation, mode, first, second, reverse, nullptr);
  if (!made)
    KORCSGRaiseImpossible();
  KORISpecObject_var chamfer(made);
  made->Release();
  return chamfer;
}
} // namespace

int KORCSGChamfer::MigrePrimitive(int)
{
  using Status = KOROlvNuvTransactionStatus;
  if (CSGTraceOn)
    CSGTrace.TraPrint("-----> KORCSGChamfer::MigrePrimitive :  _totalCst %d\n", _totalCst);
  KORCSGSolid* solid = GetSolid();
  KOROlvNuvReport report(GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  Status status = Status::KO;
  int result = 0;
  KORListValKORISpecObject_var created;
  KORCSGMigrationFrame("KORCSGChamfer::MigrePrimitive", [&] {
    for (int k = 0; k < _totalCst; ++k)
      if (_nbCstBloc[k] != 1)
      {
        if (CSGTraceOn)
          CSGTrace.TraPrint(" KORCSGChamfer::MigrePrimitive Olv data corrupted:  _nbCstBloc[i] = %d but should be "
                            "equal to 1 \n", _nbCstBloc[k]);
        KORCSGRaiseImpossible();
      }
    const KORIPrtFactory_var factory = solid->GetPrtFactory();
    KORCSGExpression* operand = GetOperand();
    if (factory == nullptr || !operand || _totalCst < 1)
      KORCSGRaiseImpossible();
    const KORCSGChamferParams& first = _params[0];
    bool alike = true;
    for (int i = 1; i < _totalCst && alike; ++i)
      alike = SameChamferKind(first, _params[i]) && SameChamferValues(first, _params[i]);
    if (CSGTraceOn)
      CSGTrace.TraPrint("    KORCSGChamfer::MigrePrimitive  IsOK = %d\n", alike ? 1 : 0);
    auto orientationOf = [this](const KORCSGChamferParams& iParam) {
      return NbRealRedge(iParam.jredge) == 1 ? 0 : iParam.orientation * _polarity;
    };
    if (alike)
    {
      KORListValKORISpecObject_var edges;
      for (int i = 0; i < _totalCst; ++i)
      {
        const int orientation = orientationOf(_params[i]);
        const int passed = _params[i].invert == 1 ? orientation : 2 * orientation;
        const KORISpecObject_var edge = MigrePath(_params[i].jredge, operand, passed);
        if (edge == nullptr)
          KORCSGRaiseImpossible();
        edges.Append(edge);
      }
      const KORISpecObject_var chamfer = MakeChamfer(factory, edges, first);
      PutResult(chamfer);
      created.Append(chamfer);
    }
    else
    {
      for (int i = 0; i < _totalCst; ++i)
      {
        KORCSGExpression* support = i == 0 ? operand : this;
        KORListValKORISpecObject_var edges;
        const KORISpecObject_var edge = MigrePath(_params[i].jredge, support, orientationOf(_params[i]));
        if (edge == nullptr)
          KORCSGRaiseImpossible();
        edges.Append(edge);
        const KORISpecObject_var chamfer = MakeChamfer(factory, edges, _params[i]);
        PutResult(chamfer);
        created.Append(chamfer);
      }
    }
    solid->Increment();
    result = 1;
    status = Status::OK;
    solid->SetSolidMigrationStatus(Status::OK);
  }, [&](const KORError&) {
    result = 0;
    status = Status::KO;
    solid->SetOlvPrimitiveInError(GetAddressOlv());
    solid->SetSolidMigrationStatus(Status::Partial);
  });
  report.SetCorrespondingFeatures(&created);
  report.EndTransaction(status, nullptr);
  const KORISpecObject_var made = GetResult();
  ProcCompAnalysis(made, GetAddressOlv(), solid->GetModel(), 0);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----- KORCSGChamfer::MigrePrimitive  OK \n");
  return result;
}

KORUnicodeString KORCSGChamfer::BuildEtiquette(int iItysur, int iNumsur)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGChamfer::BuildEtiquette \n");
  KORUnicodeString label("");
  KORCSGMigrationFrame("KORCSGChamfer::BuildEtiquette ", [&] {
    const KORISpecObject_var result = GetResult();
    if (result == nullptr)
      KORCSGRaiseImpossible();
    const KORListValKORUnicodeString supports = BuildEtiquetteUnary(iItysur, iNumsur);
    if (supports.Size() != 0)
    {
      if (supports.Size() != 2)
        KORCSGRaiseImpossible();
      KORBuildChamferEtiquette(result, iNumsur, supports[1], supports[2], label);
      if (CSGTraceOn)
        CSGTrace.TraPrint("----> Etiquette Chamfer %s\n", label.ConvertToChar());
    }
  });
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGChamfer::BuildEtiquette \n");
  return label;
}
