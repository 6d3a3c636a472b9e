#include "KORProcOffsetSurfaceTOV.h"

#include "ConstructionSurfaces/KOROffsetSurfaceTOVFunctionXY.h"
#include "KORComputeSurfaceBox.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROffsetSurfaceTOV.h"
#include "KORPLine.h"
#include "KORProcOffsetSurface.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORProcOffsetSurface.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>

// The procedural offset surface: setting, limits, parameters, equations, evaluation and boxes.
// Copies, moves, links, dump and record are in KORProcOffsetSurfaceTOVStr.cpp.

KORImplementTOVClass(KORProcOffsetSurfaceTOV, KORSurfaceTOV)
KORImplementTIE(KORProcOffsetSurface, KORProcOffsetSurfaceTOV)
KORRegisterTOVType(KORProcOffsetSurfaceTOV)

namespace
{
// Step of the central differences of the third derivatives, in global parameter units.
constexpr double kProcOffsetThirdDerivStep = 0.002;
// Su ^ Sv counts as regular above this share of |Su|^2 + |Sv|^2.
constexpr double kProcOffsetRegularShare = 1e-10;

// The unit normal N of Su ^ Sv and its derivatives from the derivatives of the surface (the third
// ones only for the second derivatives of N). False where Su ^ Sv degenerates.
using ProcOffsetNormalJet = KORMathNormal::UnitNormal;

bool ProcOffsetNormalFromDerivatives(const KORSurEvalLocal& iBasis, bool iSecond, ProcOffsetNormalJet& oJet)
{
  KORMathNormal::Jet jet;
  iBasis.GetFirstDerivU(jet.su);
  iBasis.GetFirstDerivV(jet.sv);
  iBasis.GetSecondDerivU2(jet.suu);
  iBasis.GetSecondDerivUV(jet.suv);
  iBasis.GetSecondDerivV2(jet.svv);
  const double r = (jet.su ^ jet.sv).Norm();
  const double size = jet.su.SquareNorm() + jet.sv.SquareNorm();
  if (jet.su.Norm() < KOREpsg || jet.sv.Norm() < KOREpsg || !(r > kProcOffsetRegularShare * size))
    return false;
  if (iSecond)
  {
    iBasis.GetThirdDerivU3(jet.suuu);
    iBasis.GetThirdDerivU2V(jet.suuv);
    iBasis.GetThirdDerivUV2(jet.suvv);
    iBasis.GetThirdDerivV3(jet.svvv);
  }
  KORMathNormal::UnitNormalDerivatives(jet, iSecond, oJet);
  return true;
}

// A command from the surface flags (KORSurEvalCommand::Commands).
KORSurEvalCommand ProcOffsetCommand(long iFlags)
{
  KORSurEvalCommand command;
  command.Reset();
  if (iFlags & KORSurEvalCommand::PointFlag)
    command.OrderEvalPoint();
  if (iFlags & KORSurEvalCommand::FirstDerivFlag)
    command.OrderEvalFirstDeriv();
  if (iFlags & KORSurEvalCommand::NormalFlag)
    command.OrderEvalNormal();
  if (iFlags & KORSurEvalCommand::SecondDerivFlag)
    command.OrderEvalSecondDeriv();
  if (iFlags & KORSurEvalCommand::ThirdDerivFlag)
    command.OrderEvalThirdDeriv();
  return command;
}
} // namespace

KORProcOffsetSurfaceTOV::KORProcOffsetSurfaceTOV()
  : _offset(0.0), _uLow(0.0), _vLow(0.0), _uHigh(0.0), _vHigh(0.0), _basis(nullptr), _basisHeld(false),
    _paramReference(this), _next(nullptr), _previous(nullptr)
{
  BindInterfaceInPlace<TIEKORProcOffsetSurface<KORProcOffsetSurfaceTOV>>(this);
}

KORProcOffsetSurfaceTOV::~KORProcOffsetSurfaceTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

const KORSurface& KORProcOffsetSurfaceTOV::Basis(const char* iOperation) const
{
  if (!_basis)
    KORGeoThrowInternalError(0x20008, iOperation);
  return *_basis;
}

void KORProcOffsetSurfaceTOV::LinkBasis(KORSurface* iBasis)
{
  if (iBasis == _basis && _basisHeld)
    return;
  SubscribeTo(iBasis, _basisHeld ? _basis : nullptr, KORFullSubscription);
  _basis = iBasis;
  _basisHeld = iBasis != nullptr;
}

void KORProcOffsetSurfaceTOV::Set(double iOffset, KORSurface* iBasis, const KORSurLimits& iLimits, short iModification)
{
  if (!iBasis)
    KORGeoThrowInputError(0x20001, "Surface pointer");
  KORSurface* basis = dynamic_cast<KORSurface*>(KORTOVDebug::kormkitf(iBasis));
  if (!basis)
    KORGeoThrowInputError(0x20001, "Surface pointer");
  double offset = iOffset;
  // An offset surface stands for its represented surface; a procedural offset is replaced by its
  // basis, so that evaluation never goes through two offsets.
  if (basis->IsATypeOf(KOROffsetSurfaceTOVConstants.typeCode))
    if (const KORSurface* represented = basis->GetGeometricRep())
      basis = const_cast<KORSurface*>(represented);
  if (basis->IsATypeOf(KORProcOffsetSurfaceTOVConstants.typeCode))
  {
    const auto* proc = dynamic_cast<const KORProcOffsetSurfaceTOV*>(GetImpl(basis));
    if (proc && proc->GetReference())
    {
      offset += proc->GetOffset();
      basis = proc->GetReference();
    }
  }
  if (basis == GetSurfaceInterface())
    KORGeoThrowInputError(0x20001, "Surface pointer");
  LinkBasis(basis);
  _offset = offset;
  iLimits.GetExtremities(_uLow, _vLow, _uHigh, _vHigh);
  if (iModification)
    IsModified();
}

void KORProcOffsetSurfaceTOV::Extrapol(long iOldNbU, long iOldNbV, long iShiftU, long iShiftV)
{
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  UpdateDataForExtrapol(iOldNbU, iOldNbV, offU - iShiftU, offV - iShiftV);
}

// --- Limits ------------------------------------------------------------------------------------

void KORProcOffsetSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_uLow, _vLow, _uHigh, _vHigh);
  IsTrimmed();
}

void KORProcOffsetSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam.SetParam(_uLow, _vLow, GetParamReference());
}

void KORProcOffsetSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam.SetParam(_uHigh, _vHigh, GetParamReference());
}

void KORProcOffsetSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  Basis("KORProcOffsetSurfaceTOV::GetMaxLimits").GetMaxLimits(oLimits);
}

void KORProcOffsetSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  Basis("KORProcOffsetSurfaceTOV::GetInternalMaxLimits").GetInternalMaxLimits(iPatchU, iPatchV, oLimits);
}

const KORKnotVector* KORProcOffsetSurfaceTOV::GetKnotVectorU() const
{
  return _basis ? _basis->GetKnotVectorU() : nullptr;
}

const KORKnotVector* KORProcOffsetSurfaceTOV::GetKnotVectorV() const
{
  return _basis ? _basis->GetKnotVectorV() : nullptr;
}

void KORProcOffsetSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  Basis("KORProcOffsetSurfaceTOV::GetNumberOfComponent").GetNumberOfComponent(oNbPatchesU, oNbPatchesV);
}

KORMathSetOfLongs* KORProcOffsetSurfaceTOV::GetNumberOfComponent() const
{
  KORTOVOutput::_std_out << "Warning.  ne plus utiliser KORSurface::GetNumberOfComponent(). Remplacer par void "
                            "KORSurface::GetNumberOfComponent (long oUCount, long oVCount) const. Merci."
                         << KORTOVOutput::endl;
  return nullptr;
}

unsigned char KORProcOffsetSurfaceTOV::IsClosedU() const
{
  return Basis("KORProcOffsetSurfaceTOV::IsClosedU").IsClosedU();
}

unsigned char KORProcOffsetSurfaceTOV::IsClosedV() const
{
  return Basis("KORProcOffsetSurfaceTOV::IsClosedV").IsClosedV();
}

const KORSurParamReference* KORProcOffsetSurfaceTOV::GetParamReference() const { return &_paramReference; }

// --- Parameters --------------------------------------------------------------------------------

void KORProcOffsetSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                          const long& iPatchV, KORSurParam& oParam) const
{
  oParam.SetParam(KORParamData{iLocalU, iPatchU}, KORParamData{iLocalV, iPatchV},
                  Basis("KORProcOffsetSurfaceTOV::CreateParam").GetParamReference());
}

void KORProcOffsetSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  oParam.SetParam(iGlobalU, iGlobalV, Basis("KORProcOffsetSurfaceTOV::CreateParam").GetParamReference());
}

KORSurParam KORProcOffsetSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                                 const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORProcOffsetSurfaceTOV::CreateParam(...) . "
                               "Remplacer par void KORprocOffsetSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

KORSurParam KORProcOffsetSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORProcOffsetSurfaceTOV::CreateParam(...) . "
                               "Remplacer par void KORprocOffsetSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

// --- Equations ---------------------------------------------------------------------------------

void KORProcOffsetSurfaceTOV::Lock()
{
  KORSurfaceTOV::Lock();
  if (_basis)
    _basis->Lock();
}

void KORProcOffsetSurfaceTOV::Unlock()
{
  if (_basis)
    _basis->Unlock();
  KORSurfaceTOV::Unlock();
}

void KORProcOffsetSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                               long& oNbAux) const
{
  KORSurLimits limits;
  Basis("KORProcOffsetSurfaceTOV::GetEquationsSize").GetMaxLimits(limits);
  KORSurParam low;
  KORSurParam high;
  limits.GetExtremities(low, high);
  oOffsetU = 1 - low.GetPatchNumberU();
  oNbU = high.GetPatchNumberU() + oOffsetU;
  oOffsetV = 1 - low.GetPatchNumberV();
  oNbV = high.GetPatchNumberV() + oOffsetV;
  oNbAux = 0;
}

void KORProcOffsetSurfaceTOV::CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                                  const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  oX = nullptr;
  oY = nullptr;
  oZ = nullptr;
  const KORMathFunctionXY* patch[3] = {nullptr, nullptr, nullptr};
  Basis("KORProcOffsetSurfaceTOV::CreateLocalEquation").GetEquation(iPatchU, iPatchV, patch[0], patch[1], patch[2]);
  if (!patch[0] || !patch[1] || !patch[2])
    return;
  // The patch functions run on local parameters: the centre is taken on them.
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  long patches[4] = {0, 0, 0, 0};
  limits.GetLocalExtremities(uLow, vLow, uHigh, vHigh, patches[0], patches[1], patches[2], patches[3]);
  const double centerU = 0.5 * (uLow + uHigh);
  const double centerV = 0.5 * (vLow + vHigh);
  auto x = std::make_unique<KOROffsetSurfaceTOVFunctionXY>(patch[0], patch[1], patch[2], _offset, 0, centerU, centerV);
  auto y = std::make_unique<KOROffsetSurfaceTOVFunctionXY>(patch[0], patch[1], patch[2], _offset, 1, centerU, centerV);
  auto z = std::make_unique<KOROffsetSurfaceTOVFunctionXY>(patch[0], patch[1], patch[2], _offset, 2, centerU, centerV);
  oX = x.release();
  oY = y.release();
  oZ = z.release();
}

// --- Evaluation --------------------------------------------------------------------------------

void KORProcOffsetSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                        KORSurEvalLocal& oResult) const
{
  oResult.SetCommand(iCommand);
  const bool point = iCommand.IsSetToEvalPoint() != 0;
  const bool first = iCommand.IsSetToEvalFirstDeriv() != 0;
  const bool normal = iCommand.IsSetToEvalNormal() != 0;
  const bool second = iCommand.IsSetToEvalSecondDeriv() != 0;
  const bool third = iCommand.IsSetToEvalThirdDeriv() != 0;
  long bits = KORSurEvalCommand::PointFlag;
  if (point)
    bits |= KORSurEvalCommand::PointFlag | KORSurEvalCommand::NormalFlag;
  if (first)
    bits |= KORSurEvalCommand::FirstDerivFlag | KORSurEvalCommand::SecondDerivFlag;
  if (normal)
    bits |= KORSurEvalCommand::NormalFlag;
  if (second)
    bits |= KORSurEvalCommand::FirstDerivFlag | KORSurEvalCommand::SecondDerivFlag | KORSurEvalCommand::ThirdDerivFlag;
  const KORSurface& basis = Basis("KORProcOffsetSurfaceTOV::EvalLocal");
  KORSurEvalLocal local;
  basis.EvalLocal(iParam, ProcOffsetCommand(bits), local);

  KORMathVector n;
  if (point || normal)
    local.GetNormal(n);
  if (point)
  {
    KORMathPoint s;
    local.GetPoint(s);
    oResult.SetPoint(s + _offset * n);
  }
  if (normal)
    oResult.SetNormal(KORMathDirection(n));
  if (first || second)
  {
    ProcOffsetNormalJet jet;
    if (!ProcOffsetNormalFromDerivatives(local, second, jet))
    {
      // A vanishing derivative (a pole): the limit normal from this surface's own equations.
      const EquationLock lock(*this);
      const KORMathFunctionXY* equations[3] = {nullptr, nullptr, nullptr};
      GetGlobalEquation(equations[0], equations[1], equations[2]);
      double uMiddle = 0.5 * (_uLow + _uHigh);
      double vMiddle = 0.5 * (_vLow + _vHigh);
      const KORMathNormal calculator(equations[0], equations[1], equations[2], uMiddle, vMiddle);
      double u = 0.0;
      double v = 0.0;
      iParam.GetParams(u, v);
      if (second)
        calculator.EvalNormalDerivAndSecondDeriv(u, v, jet.n, jet.nu, jet.nv, jet.nuu, jet.nuv, jet.nvv);
      else
        calculator.EvalNormalAndDeriv(u, v, jet.n, jet.nu, jet.nv);
    }
    if (first)
    {
      KORMathVector su;
      KORMathVector sv;
      local.GetFirstDerivU(su);
      local.GetFirstDerivV(sv);
      oResult.SetFirstDerivU(su + _offset * jet.nu);
      oResult.SetFirstDerivV(sv + _offset * jet.nv);
    }
    if (second)
    {
      KORMathVector suu;
      KORMathVector suv;
      KORMathVector svv;
      local.GetSecondDerivU2(suu);
      local.GetSecondDerivUV(suv);
      local.GetSecondDerivV2(svv);
      oResult.SetSecondDerivU2(suu + _offset * jet.nuu);
      oResult.SetSecondDerivUV(suv + _offset * jet.nuv);
      oResult.SetSecondDerivV2(svv + _offset * jet.nvv);
    }
  }
  if (third)
  {
    KORMathVector d[4];
    EvalThirdDeriv(iParam, d[0], d[1], d[2], d[3]);
    oResult.SetThirdDerivU3(d[0]);
    oResult.SetThirdDerivU2V(d[1]);
    oResult.SetThirdDerivUV2(d[2]);
    oResult.SetThirdDerivV3(d[3]);
  }
}

void KORProcOffsetSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORSurEvalLocal local;
  EvalLocal(iParam, ProcOffsetCommand(KORSurEvalCommand::PointFlag), local);
  local.GetPoint(oPoint);
}

KORMathPoint KORProcOffsetSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORProcOffsetSurfaceTOV::EvalPoint(...) . "
                               "Remplacer par void KORProcOffsetSurfaceTOV::EvalPoint(...) ");
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORProcOffsetSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  KORSurEvalLocal local;
  EvalLocal(iParam, ProcOffsetCommand(KORSurEvalCommand::PointFlag | KORSurEvalCommand::FirstDerivFlag), local);
  local.GetFirstDerivU(oDu);
  local.GetFirstDerivV(oDv);
}

void KORProcOffsetSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                              KORMathVector& oDvv) const
{
  KORSurEvalLocal local;
  EvalLocal(iParam, ProcOffsetCommand(KORSurEvalCommand::PointFlag | KORSurEvalCommand::SecondDerivFlag), local);
  local.GetSecondDerivU2(oDuu);
  local.GetSecondDerivUV(oDuv);
  local.GetSecondDerivV2(oDvv);
}

void KORProcOffsetSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                             KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  constexpr double h = kProcOffsetThirdDerivStep;
  constexpr double factor = 1.0 / (2.0 * h);
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  KORMathVector uu[2];
  KORMathVector uv[2];
  KORMathVector vv[2];
  for (int side = 0; side < 2; ++side)
  {
    KORSurParam shifted;
    CreateParam(u + (side ? h : -h), v, shifted);
    EvalSecondDeriv(shifted, uu[side], uv[side], vv[side]);
  }
  oDuuu = (uu[1] - uu[0]) * factor;
  oDuvv = (vv[1] - vv[0]) * factor;
  for (int side = 0; side < 2; ++side)
  {
    KORSurParam shifted;
    CreateParam(u, v + (side ? h : -h), shifted);
    EvalSecondDeriv(shifted, uu[side], uv[side], vv[side]);
  }
  oDuuv = (uu[1] - uu[0]) * factor;
  oDvvv = (vv[1] - vv[0]) * factor;
}

void KORProcOffsetSurfaceTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  Basis("KORProcOffsetSurfaceTOV::EvalNormal").EvalNormal(iParam, oNormal);
}

KORMathDirection KORProcOffsetSurfaceTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORProcOffsetSurfaceTOV::EvalNormal(...) . "
                               "Remplacer par void KORProcOffsetSurfaceTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

KORCurve* KORProcOffsetSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                             KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  double uLow = _uLow;
  double vLow = _vLow;
  double uHigh = _uHigh;
  double vHigh = _vHigh;
  if (iIso == KORIsoParameterU)
    uLow = uHigh = iParam.GetParamU();
  else if (iIso == KORIsoParameterV)
    vLow = vHigh = iParam.GetParamV();
  KORSurParam low;
  KORSurParam high;
  CreateParam(uLow, vLow, low);
  CreateParam(uHigh, vHigh, high);
  return iFactory->CreatePLine(low, high, const_cast<KORSurface*>(GetSurfaceInterface()));
}

// --- Boxes -------------------------------------------------------------------------------------

void KORProcOffsetSurfaceTOV::GetDirBox(KORMathDirBox& oBox) const
{
  KORTOVOutput::_std_out << "Warning. " << IsA() << "::GetDirBox returns a full direction box." << KORTOVOutput::endl;
  oBox = KORMathDirBox(KORMathVector(0.0, 0.0, 1.0), KORPI);
}

void KORProcOffsetSurfaceTOV::GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const
{
  Basis("KORProcOffsetSurfaceTOV::GetInternalDirBox").GetInternalDirBox(iPatchU, iPatchV, oBox);
}

void KORProcOffsetSurfaceTOV::PatchImageBox(long iPatchU, long iPatchV, double iULow, double iUHigh, double iVLow,
                                            double iVHigh, KORMathBox& oBox) const
{
  const KORMathFunctionXY* functions[3] = {nullptr, nullptr, nullptr};
  GetEquation(iPatchU, iPatchV, functions[0], functions[1], functions[2]);
  const KORMathInterval u(std::min(iULow, iUHigh), std::max(iULow, iUHigh));
  const KORMathInterval v(std::min(iVLow, iVHigh), std::max(iVLow, iVHigh));
  double low[3] = {0.0, 0.0, 0.0};
  double high[3] = {0.0, 0.0, 0.0};
  for (int c = 0; c < 3; ++c)
  {
    const KORMathInterval image = functions[c] ? functions[c]->Eval(u, v) : KORMathInterval::WholeLine();
    const double margin = KORBoxMargin(image.GetLow(), image.GetHigh());
    low[c] = image.GetLow() - margin;
    high[c] = image.GetHigh() + margin;
  }
  oBox = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORProcOffsetSurfaceTOV::ComputeBoxes() const
{
  const KORSurface& basis = Basis("KORProcOffsetSurfaceTOV::ComputeBoxes");
  long offU = 0;
  long offV = 0;
  if (const KORKnotVector* knots = GetKnotVectorU())
    offU = knots->GetIndexOffset();
  if (const KORKnotVector* knots = GetKnotVectorV())
    offV = knots->GetIndexOffset();
  long nbU = 0;
  long nbV = 0;
  GetNumberOfComponent(nbU, nbV);
  nbU = std::max(0L, nbU);
  nbV = std::max(0L, nbV);
  KORSurParam start;
  KORSurParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  const double distance = std::fabs(_offset);

  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(nbU * nbV + 1));
  boxes[0].SetToEmpty();
  const EquationLock lock(*this);
  for (long iv = 1 - offV; iv <= nbV - offV; ++iv)
    for (long iu = 1 - offU; iu <= nbU - offU; ++iu)
    {
      KORMathBox inflated;
      basis.GetInternalMaxBoundingBox(iu, iv, inflated);
      inflated.Inflate(distance);
      KORSurLimits limits;
      GetInternalMaxLimits(iu, iv, limits);
      double ua = 0.0;
      double va = 0.0;
      double ub = 0.0;
      double vb = 0.0;
      long patches[4] = {0, 0, 0, 0};
      limits.GetLocalExtremities(ua, va, ub, vb, patches[0], patches[1], patches[2], patches[3]);
      KORMathBox& patchBox = boxes[static_cast<std::size_t>((offV + iv - 1) * nbU + offU + iu)];
      PatchImageBox(iu, iv, ua, ub, va, vb, patchBox);
      patchBox.SetToIntersection(inflated);
      if (iu < start.GetPatchNumberU() || iu > end.GetPatchNumberU() || iv < start.GetPatchNumberV() ||
          iv > end.GetPatchNumberV())
        continue;
      bool cut = false;
      if (iu == start.GetPatchNumberU() && start.GetLocalParamU() > ua)
      {
        ua = start.GetLocalParamU();
        cut = true;
      }
      if (iv == start.GetPatchNumberV() && start.GetLocalParamV() > va)
      {
        va = start.GetLocalParamV();
        cut = true;
      }
      if (iu == end.GetPatchNumberU() && end.GetLocalParamU() != ub)
      {
        ub = end.GetLocalParamU();
        cut = true;
      }
      if (iv == end.GetPatchNumberV() && end.GetLocalParamV() != vb)
      {
        vb = end.GetLocalParamV();
        cut = true;
      }
      if (!cut)
      {
        boxes[0].AddInside(patchBox);
        continue;
      }
      KORMathBox piece;
      PatchImageBox(iu, iv, ua, ub, va, vb, piece);
      piece.SetToIntersection(inflated);
      boxes[0].AddInside(piece);
    }
  SetBoxesCache(boxes.release());
}

void KORProcOffsetSurfaceTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  KORSurLimits own;
  GetLimits(own);
  if (iLimits == own)
  {
    GetBoundingBox(oBox);
    return;
  }
  KORMathBox box;
  box.SetToEmpty();
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long lowPatchU = 0;
  long lowPatchV = 0;
  long highPatchU = 0;
  long highPatchV = 0;
  // The limits as seen by this surface's parameterisation.
  double values[4] = {0.0, 0.0, 0.0, 0.0};
  iLimits.GetExtremities(values[0], values[1], values[2], values[3]);
  KORSurLimits limits;
  limits.SetExtremities(values[0], values[1], values[2], values[3], GetParamReference());
  limits.GetLocalExtremities(lowU, lowV, highU, highV, lowPatchU, lowPatchV, highPatchU, highPatchV);
  {
    const EquationLock lock(*this);
    for (long iv = lowPatchV; iv <= highPatchV; ++iv)
      for (long iu = lowPatchU; iu <= highPatchU; ++iu)
      {
        KORMathBox patchBox;
        GetInternalMaxBoundingBox(iu, iv, patchBox);
        if (iu == lowPatchU || iu == highPatchU || iv == lowPatchV || iv == highPatchV)
        {
          KORSurLimits patch;
          GetInternalMaxLimits(iu, iv, patch);
          double ua = 0.0;
          double va = 0.0;
          double ub = 0.0;
          double vb = 0.0;
          long patches[4] = {0, 0, 0, 0};
          patch.GetLocalExtremities(ua, va, ub, vb, patches[0], patches[1], patches[2], patches[3]);
          if (iu == lowPatchU)
            ua = lowU;
          if (iu == highPatchU)
            ub = highU;
          if (iv == lowPatchV)
            va = lowV;
          if (iv == highPatchV)
            vb = highV;
          KORMathBox piece;
          PatchImageBox(iu, iv, ua, ub, va, vb, piece);
          patchBox.SetToIntersection(piece);
        }
        box.AddInside(patchBox);
      }
  }
  if (own.IsContaining(limits, KOREpsg))
  {
    KORMathBox whole;
    GetBoundingBox(whole);
    box.SetToIntersection(whole);
  }
  oBox = box;
}

KORSurfaceLimitWarnings* KORProcOffsetSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORProcOffsetSurfaceTOV");
  return &warnings;
}
