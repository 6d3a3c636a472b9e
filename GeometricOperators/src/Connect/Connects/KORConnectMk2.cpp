#include "Connect/Connects/KORConnectMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Framework/KORConnectToolCheck.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "KORGeoOpeThrow.h"
#include "KORGeometry.h"
#include "KORMathSetOfPointsNDWithVectors.h"

KORConnectMk2::KORConnectMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, long iDimension)
  : KORConnect(iFactory), _kit(iKit), _dimension(iDimension)
{
}

KORConnectMk2::~KORConnectMk2()
{
  // Pieces read their computer: they go first.
  DeletePiecesAndComputer();
  for (KORGeometry* geometry : _heldGeometry)
    geometry->Release();
}

void KORConnectMk2::TakeUse(KORGeometry* iGeometry)
{
  if (!iGeometry)
    return;
  iGeometry->AddRef();
  _heldGeometry.push_back(iGeometry);
}

void KORConnectMk2::DeletePiecesAndComputer()
{
  _pieces.clear();
  _computer.reset();
}

std::unique_ptr<KORConnectComputer> KORConnectMk2::NewComputer()
{
  return std::unique_ptr<KORConnectComputer>(BuildComputer());
}

void KORConnectMk2::PrepareComputer(KORConnectComputer&) {}

bool KORConnectMk2::CanRun() { return true; }

bool KORConnectMk2::AcceptsTrack(KORMathSetOfPointsNDWithVectors& iTrack) const
{
  return iTrack.GetNumberOfPoints() >= 2;
}

void KORConnectMk2::AddPiece(std::unique_ptr<KORConnectPieceMk2> iPiece)
{
  if (iPiece)
    _pieces.push_back(std::move(iPiece));
}

int KORConnectMk2::Run()
{
  DeletePiecesAndComputer();
  // A radius that is not finite marches nothing: refused before anything is built, as one too small.
  KORCheckConnectToolRadius(GetConnectTool());
  if (!CanRun())
    return 0;
  _computer.reset(BuildComputer());
  KORConnectComputer& computer = *_computer;
  PrepareComputer(computer);
  computer.Run();
  _pieces.reserve(static_cast<std::size_t>(std::max(computer.GetNumberOfResults(), 0L)));
  // The computer stands before its first track after its Run.
  while (computer.Next())
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(computer.GetResult());
    if (track && AcceptsTrack(*track))
      AddPiece(std::unique_ptr<KORConnectPieceMk2>(BuildPiece(*track)));
  }
  return 0;
}

KORBoolean KORConnectMk2::NextPiece()
{
  ++_position;
  return _position < GetNumberOfPieces() ? 1 : 0;
}

KORConnectPiece* KORConnectMk2::GetPiece()
{
  KORCheckIterationPosition(_position, GetNumberOfPieces(), "GetPiece");
  KORConnectPieceMk2* piece = _pieces[static_cast<std::size_t>(_position)].get();
  if (!_supportIndexTable.empty())
    piece->SetSupportIndexTable(_supportIndexTable.data());
  return piece;
}

void KORConnectMk2::SetSurfaceLimits(const KORSurLimits* iFirst, const KORSurLimits* iSecond)
{
  const KORSurLimits* limits[2] = {iFirst, iSecond};
  for (int i = 0; i < 2; ++i)
  {
    if (!limits[i])
      continue;
    _supports[i].surfaceLimits = *limits[i];
    _supports[i].limitsSet = 1;
  }
}

void KORConnectMk2::SetSupportLimits(long iSupport, const KORCrvLimits& iLimits)
{
  KORConnectSupport& support = _supports[KORConnectSupportIndex(iSupport)];
  support.curveLimits = iLimits;
  support.limitsSet = 1;
}

void KORConnectMk2::SetSupportLimits(long iSupport, const KORSurLimits& iLimits)
{
  KORConnectSupport& support = _supports[KORConnectSupportIndex(iSupport)];
  support.surfaceLimits = iLimits;
  support.limitsSet = 1;
}

void KORConnectMk2::SetSupportOrientation(long iSupport, long iOrientation)
{
  _supports[KORConnectSupportIndex(iSupport)].orientation = iOrientation;
}

void KORConnectMk2::SetSupportExtrapolation(long iSupport) { _supports[KORConnectSupportIndex(iSupport)].extrapolation = 1; }

void KORConnectMk2::SetInitPoints(const KORMathSetOfPointsND& iPoints, long iValue, KORBoolean iFlag)
{
  // A plain copy: vectors of a set with vectors are not kept.
  ReplaceInitPoints(std::make_unique<KORMathSetOfPointsND>(static_cast<const KORMathSetOfPointsND&>(iPoints)));
  _startValue = iValue;
  _startFlag = iFlag;
}

void KORConnectMk2::ReplaceInitPoints(std::unique_ptr<KORMathSetOfPointsND> iPoints) { _startPoints = std::move(iPoints); }

void KORConnectMk2::SetImposedPoint(const double* iValues)
{
  _imposedPoint.clear();
  if (iValues)
    _imposedPoint.assign(iValues, iValues + _dimension);
}

void KORConnectMk2::KeepSupportIndexTable(const long* iTable, long iCount)
{
  _supportIndexTable.clear();
  if (iTable && iCount > 0)
    _supportIndexTable.assign(iTable, iTable + iCount);
}

void KORConnectMk2::GetSupportIndex(long i, long& oIndex) const
{
  if (i < 0 || i >= static_cast<long>(_supportIndexTable.size()))
    KORGeoOpeThrowInputError(0x20005, "SetSupportIndexTable", "GetSupportIndex");
  oIndex = _supportIndexTable[static_cast<std::size_t>(i)];
}

void KORConnectMk2::SetSupportCrvOrientation(long, long)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::SetSupportCrvOrientation");
}

void KORConnectMk2::SetSpineLimits(const KORCrvParam&, long)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::SetSpineLimits");
}

void KORConnectMk2::SetSpineOrientation(long)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::SetSpineOrientation");
}

void KORConnectMk2::SetCommonCurve(KORCurve*, const KORCrvParam*, const short*)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::SetCommonCurve");
}

void KORConnectMk2::SetCommonCurves(long, long, KORCurve**, KORCurve**, const KORCrvLimits*, const KORCrvLimits*)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::SetCommonCurves 2 ");
}

void KORConnectMk2::SetSupportIndexTable(const long*)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::SetSupportIndexTable");
}

KORBoolean KORConnectMk2::ReportInit(KORPCurve*, long, double*, double*, KORBoolean*)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectMk2::ReportInit");
}
