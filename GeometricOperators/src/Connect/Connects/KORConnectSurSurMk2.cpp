#include "Connect/Connects/KORConnectSurSurMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "KORConstantFilletTool.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORSurface.h"

KORConnectSurSurMk2::KORConnectSurSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORSurface* iSurface1,
                                         long iOrientation1, KORSurface* iSurface2, long iOrientation2,
                                         const KORConnectTool* iTool)
  : KORConnectMk2(iFactory, iKit, iTool->GetType() == KORConnectToolType::VariableFillet ? 5 : 4), _tool(iTool)
{
  _supports[0].surface = iSurface1;
  _supports[0].orientation = iOrientation1;
  _supports[1].surface = iSurface2;
  _supports[1].orientation = iOrientation2;
  TakeUse(iSurface1);
  TakeUse(iSurface2);
}

KORConnectSurSurMk2::~KORConnectSurSurMk2() = default;

void KORConnectSurSurMk2::SetSpineLimits(const KORCrvParam& iParam, long iEnd)
{
  if (iEnd == 1)
  {
    _spineStart = iParam;
    _spineStartSet = 1;
    return;
  }
  _spineEnd = iParam;
  _spineEndSet = 1;
}

void KORConnectSurSurMk2::SetCommonCurve(KORCurve* iCurve, const KORCrvParam* iParam, const short* iFlags)
{
  _commonCurve = iCurve;
  if (iParam)
    _commonParam = *iParam;
  else if (iCurve)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    _commonParam = KORCrvParam(0.5, limits);
  }
  _commonFlags[0] = iFlags ? iFlags[0] : 0;
  _commonFlags[1] = iFlags ? iFlags[1] : 0;
}

void KORConnectSurSurMk2::SetSupportIndexTable(const long* iTable)
{
  switch (_tool->GetType())
  {
  case KORConnectToolType::ConstantFillet:
  case KORConnectToolType::ChamferDistances:
  case KORConnectToolType::ChamferDistanceAngle:
    KeepSupportIndexTable(iTable, 2);
    break;
  case KORConnectToolType::VariableFillet:
    KeepSupportIndexTable(iTable, 3);
    break;
  default:
    KeepSupportIndexTable(nullptr, 0);
    break;
  }
}

bool KORConnectSurSurMk2::CanRun()
{
  const KORSurLimits limits0 = KORConnectSurfaceLimits(_supports[0]);
  const KORSurLimits limits1 = KORConnectSurfaceLimits(_supports[1]);
  // A surface does not blend with itself over a shared region.
  if (_supports[0].surface == _supports[1].surface && !_startPoints && limits0.IsIntersecting(limits1))
    return false;
  KORMathTransformation transformation;
  KORMathTransformation2D mapping;
  if (!_supports[0].surface->IsConfused(transformation, _supports[1].surface, &mapping))
    return true;
  KORSurLimits carried;
  limits1.ApplyTransformation2D(mapping, carried);
  return !carried.IsIntersecting(limits0);
}

KORConnectComputer* KORConnectSurSurMk2::BuildComputer()
{
  return CreateSurSurComputer(_kit, GetFactory(), _supports[0], _supports[1], _tool, _startPoints.get(), _startValue,
                              _commonCurve, &_commonParam, _commonFlags[0], _commonFlags[1], _startFlag);
}

void KORConnectSurSurMk2::SetSpineLimitsOn(KORConnectComputer& ioComputer) const
{
  if (_tool->GetType() != KORConnectToolType::VariableFillet)
    return;
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  if (!makers || !makers->spineLimit)
    return;
  if (_spineStartSet == 1)
    makers->spineLimit(ioComputer, &_spineStart, 1);
  if (_spineEndSet == 1)
    makers->spineLimit(ioComputer, &_spineEnd, 2);
}

void KORConnectSurSurMk2::PrepareComputer(KORConnectComputer& ioComputer)
{
  SetSpineLimitsOn(ioComputer);
  if (_tool->GetType() != KORConnectToolType::ConstantFillet)
    return;
  // A NaN radius is refused with the others.
  const double radius = static_cast<const KORConstantFilletTool*>(_tool)->GetRadius();
  if (!(radius >= KOREpsilon))
    KORGeoOpThrowInError("GeoOpInSweepInvalidRadius_ERR_3007");
}

KORConnectPieceMk2* KORConnectSurSurMk2::BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack)
{
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  const KORConnectPieceMaker maker = makers ? makers->surSurPiece : nullptr;
  if (_tool->GetType() != KORConnectToolType::ConstantFillet)
    return KORBuildConnectPiece(maker, GetFactory(), &_supports[0], &_supports[1], nullptr, iTrack, GetComputer(),
                                _tool);
  // The start and the imposed point go to the piece whose track holds the start.
  const double* start = nullptr;
  if (!_imposedPoint.empty())
  {
    start = GetComputer()->GetInitPoint();
    if (!start && _startPoints && _startPoints->GetNumberOfPoints() == 1)
      start = _startPoints->GetPoint(0);
  }
  const double* imposed = start ? _imposedPoint.data() : nullptr;
  if (start && !iTrack.IsContaining(start, GetFactory()->GetResolution()))
  {
    start = nullptr;
    imposed = nullptr;
  }
  KORConnectPieceMk2* piece =
    KORBuildConnectPiece(maker, GetFactory(), &_supports[0], &_supports[1], nullptr, iTrack, GetComputer(), _tool,
                         start, imposed);
  if (piece && imposed && piece->IsImposedPointReached())
    _imposedPointReached = 1;
  return piece;
}

KORBoolean KORConnectSurSurMk2::ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                                           KORBoolean* oOut)
{
  if (_tool->GetType() != KORConnectToolType::VariableFillet || iSupport != 2)
    return 0;
  std::unique_ptr<KORConnectComputer> computer = NewComputer();
  SetSpineLimitsOn(*computer);
  return computer->ReportInit(iPCurve, 2, ioPoint, ioParam, oOut);
}
