#include "KORFrFSweepChecker.h"

#include "KORBorderTransitionChecker.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMaxCrvSur.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathOutput.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"
#include "KORTOVMode.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

// The border chains built for one comparison and the curves they were made of (the chains share them).
struct KORFrFSweepChecker::Borders
{
  KORFrFCompositeCurve* chains[2] = {nullptr, nullptr};
  std::vector<KORCurve*> pieces[2];
};

namespace
{
struct SweepCheckCorner
{
  KORSurParam param;
  KORMathPoint point;
};

void SweepCheckCorners(const KORSurface* iSurface, SweepCheckCorner oCorners[4])
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  const double uv[4][2] = {{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}};
  for (int k = 0; k < 4; ++k)
  {
    iSurface->CreateParam(uv[k][0], uv[k][1], oCorners[k].param);
    iSurface->EvalPoint(oCorners[k].param, oCorners[k].point);
  }
}

// Two pairs of coincident corners that use four distinct corners; false when either pair is missing.
bool SweepCheckSharedCorners(const SweepCheckCorner iFirst[4], const SweepCheckCorner iSecond[4], double iResolution,
                             int oPairs[2][2])
{
  int found = 0;
  for (int i = 0; i < 4 && found < 2; ++i)
    for (int j = 0; j < 4 && found < 2; ++j)
    {
      if (found == 1 && (i == oPairs[0][0] || j == oPairs[0][1]))
        continue;
      if (iFirst[i].point.DistanceTo(iSecond[j].point) >= iResolution)
        continue;
      oPairs[found][0] = i;
      oPairs[found][1] = j;
      ++found;
      break;
    }
  return found == 2;
}

bool SweepCheckFinite(const KORMathVector& iV)
{
  return std::isfinite(iV.GetX()) && std::isfinite(iV.GetY()) && std::isfinite(iV.GetZ());
}

void SweepCheckRelease(KORGeoFactory* iFactory, std::vector<KORCurve*>& ioPieces)
{
  for (KORCurve*& piece : ioPieces)
    if (piece)
      iFactory->Remove(piece, KORITOVContainer::KORRemoveObjectOnly);
  ioPieces.clear();
}

KORFrFCompositeCurve* SweepCheckChain(std::vector<KORCurve*>& iPieces)
{
  if (iPieces.empty())
    return nullptr;
  const long count = static_cast<long>(iPieces.size());
  std::vector<KORCrvLimits> limits(iPieces.size());
  std::vector<long> orientations(iPieces.size(), 1);
  for (size_t k = 0; k < iPieces.size(); ++k)
    iPieces[k]->GetLimits(limits[k]);
  return CreateCompositeCurve(count, iPieces.data(), limits.data(), orientations.data(), nullptr);
}
} // namespace

KORFrFSweepChecker::KORFrFSweepChecker(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                       long iNbProfiles, KORFrFCompositeCurve** iProfiles,
                                       const long* iProfileOrientations, long iOrnMG, long iMasterProfile,
                                       long iMasterGuide, const long* iProfileRows, long iColumns, long iRows,
                                       KORSurface** iGrid)
  : _factory(iFactory), _ornMG(iOrnMG), _masterGuide(iMasterGuide), _masterProfile(iMasterProfile)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepChecker", "KORGeoFactory");
  if (iNbGuides > 0 && !iGuides)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepChecker", "Guides");
  if (iNbProfiles > 0 && (!iProfiles || !iProfileOrientations || !iProfileRows))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepChecker", "Profiles");
  _nbGuides = std::max(0L, iNbGuides);
  _guides = _nbGuides ? iGuides : nullptr;
  _nbProfiles = std::max(0L, iNbProfiles);
  _profiles = _nbProfiles ? iProfiles : nullptr;
  if (_nbProfiles)
  {
    _profileOrientations.assign(iProfileOrientations, iProfileOrientations + _nbProfiles);
    _profileRows.assign(iProfileRows, iProfileRows + _nbProfiles);
  }
  SetSurfaces(iColumns, iRows, iGrid);
  _guideValues.resize(_nbGuides);
  _guidePoints.resize(_nbGuides);
  _profileValues.resize(_nbProfiles);
  _profilePoints.resize(_nbProfiles);
  _profileSurfacePoints.assign(2 * _nbProfiles, nullptr);
}

KORFrFSweepChecker::~KORFrFSweepChecker() = default;

void KORFrFSweepChecker::SetSurfaces(long iColumns, long iRows, KORSurface** iGrid)
{
  const bool valid = iGrid && iColumns > 0 && iRows > 0;
  _columns = valid ? iColumns : 0;
  _rows = valid ? iRows : 0;
  _grid.assign(iGrid, iGrid + (valid ? iColumns * iRows : 0));
}

void KORFrFSweepChecker::SetOrnMG(long iOrientation) { _ornMG = iOrientation; }

void KORFrFSweepChecker::SetNbOfDiscretizedPointsForGuide(long iCount) { _guideSamples = iCount; }

void KORFrFSweepChecker::SetNbOfDiscretizedPointsForProfile(long iCount) { _profileSamples = iCount; }

void KORFrFSweepChecker::ActivateMaxDeviation(unsigned char iOn) { _maxDeviation = iOn != 0; }

void KORFrFSweepChecker::ActivateChecker(unsigned char iOn) { _checkerActive = iOn != 0; }

void KORFrFSweepChecker::ActivateTangencyDeviation(long iCase, const KORMathVector* iVector)
{
  // A reference must give a direction: the measure projects on it.
  const bool badVector = iVector && (!SweepCheckFinite(*iVector) || iVector->SquareNorm() <= 0.0);
  if (iCase < 0 || iCase > 2 || badVector)
  {
    KORTOVOutput::_std_out << "ActivateTangencyDeviation: iCase=" << iCase << " => Bad argument "
                           << KORTOVOutput::endl;
    return;
  }
  _startTangency = _startTangency || iCase != 2;
  _endTangency = _endTangency || iCase != 1;
  if (!iVector || iCase == 0)
    return;
  auto copy = std::make_unique<KORMathVector>(*iVector);
  copy->Normalize();
  (iCase == 1 ? _startVector : _endVector) = std::move(copy);
}

void KORFrFSweepChecker::Run()
{
  if (_maxDeviation)
  {
    for (long g = 0; g < _nbGuides; ++g)
      MeasureGuide(g);
    for (long k = 0; k < _nbProfiles; ++k)
    {
      if (k == 0 && _startTangency)
        MeasureProfileTangency(k, 0);
      else if (k == _nbProfiles - 1 && _endTangency)
        MeasureProfileTangency(k, 1);
      else
        MeasureProfileDeviation(k);
    }
  }
  if (_checkerActive)
    KORTOVOutput::_std_out << "Checker not yet implemented" << KORTOVOutput::endl;
}

void KORFrFSweepChecker::GetMaxDevOnGuide(long iGuide, long, KORTransitionDeviationResult& oValues,
                                          KORTransitionPositionResult& oPoints) const
{
  if (!_maxDeviation || iGuide < 0 || iGuide >= _nbGuides)
    return;
  oValues = _guideValues[iGuide];
  oPoints = _guidePoints[iGuide];
}

void KORFrFSweepChecker::GetMaxDevOnProfile(long iProfile, long, KORTransitionDeviationResult& oValues,
                                            KORTransitionPositionResult& oPoints) const
{
  if (!_maxDeviation || iProfile < 0 || iProfile >= _nbProfiles)
    return;
  oValues = _profileValues[iProfile];
  oPoints = _profilePoints[iProfile];
}

KORPointOnSurface* KORFrFSweepChecker::GetProfileSurfacePoint(long iProfile, int iWhich) const
{
  if (iProfile < 0 || iProfile >= _nbProfiles || iWhich < 0 || iWhich > 1)
    return nullptr;
  return _profileSurfacePoints[2 * iProfile + iWhich];
}

long KORFrFSweepChecker::RowOfProfile(long iProfile) const
{
  const long k = _ornMG == 1 ? iProfile : _nbProfiles - 1 - iProfile;
  if (k < 0 || k >= _nbProfiles)
    return -1;
  return _profileRows[k];
}

KORSurface* KORFrFSweepChecker::SurfaceAt(long iColumn, long iRow) const
{
  if (iColumn < 0 || iColumn >= _columns || iRow < 0 || iRow >= _rows)
    return nullptr;
  return _grid[iColumn + _columns * iRow];
}

void KORFrFSweepChecker::MeasureGuide(long iGuide)
{
  KORFrFCompositeCurve* guide = _guides[iGuide];
  if (_masterProfile < 0 || _masterProfile >= _nbProfiles || !guide || !_profiles[_masterProfile])
    return;
  KORFrFCompositeCurve* master = _profiles[_masterProfile];
  KORTOVOutput& out = KORTOVOutput::_std_out;
  KORFrFDistanceMinCcvCcv distance(_factory, master, guide);
  distance.Run();
  const double gap = distance.GetMinDist();
  out << "Distance (Guide[" << iGuide << "] / Profile[" << _masterProfile << "]): " << gap << KORTOVOutput::endl;
  if (!(gap <= _factory->GetResolution()))
    return;
  const KORFrFCCvParam onProfile = *distance.GetResultingCCVParam(1);
  const KORFrFCCvParam onGuide = *distance.GetResultingCCVParam(2);
  const long position = master->PositionOf(onProfile);
  const long c = onProfile.GetCrvIndex();
  long columnA = -1;
  long columnB = -1;
  if (position == 1)
  {
    columnA = c - 1;
    columnB = c;
  }
  else if (position == 2)
  {
    columnA = c;
    columnB = c + 1 < _columns ? c + 1 : -1;
  }
  else
  {
    out << " Pt (Guide[" << iGuide << "]/Profile) n'est pas en extremite" << KORTOVOutput::endl;
    out << "position: " << position << KORTOVOutput::endl;
    return;
  }
  if (_profileOrientations[_masterProfile] != 1)
  {
    const long mirroredA = columnA < 0 ? -1 : _columns - 1 - columnA;
    columnA = columnB < 0 ? -1 : _columns - 1 - columnB;
    columnB = mirroredA;
  }
  KORMathPoint point;
  guide->EvalPoint(onGuide, &point);
  Borders borders;
  ComputeTwoBorderCcvs(columnA, columnB, RowOfProfile(_masterProfile), point, borders);
  Compare(true, iGuide, guide, borders, 1);
  ReleaseBorders(borders);
}

// A curve that a record's point lies on is only marked removable by the factory.
void KORFrFSweepChecker::ReleaseBorders(Borders& ioBorders)
{
  for (int side = 0; side < 2; ++side)
  {
    Remove(ioBorders.chains[side]);
    SweepCheckRelease(_factory, ioBorders.pieces[side]);
  }
}

void KORFrFSweepChecker::ComputeTwoBorderCcvs(long iColumnA, long iColumnB, long iRow, const KORMathPoint& iPoint,
                                              Borders& oBorders)
{
  const bool hasA = iColumnA >= 0 && iColumnA < _columns;
  const bool hasB = iColumnB >= 0 && iColumnB < _columns;
  KORSurface* surfaceA = hasA ? SurfaceAt(iColumnA, iRow) : (hasB && iColumnB >= 1 ? SurfaceAt(iColumnB - 1, iRow) : nullptr);
  KORSurface* surfaceB = hasB ? SurfaceAt(iColumnB, iRow) : (hasA ? SurfaceAt(iColumnA + 1, iRow) : nullptr);
  const double resolution = _factory->GetResolution();
  KORTOVOutput& out = KORTOVOutput::_std_out;
  double vA = 0.0;
  double vB = 0.0;
  SweepCheckCorner cornersA[4];
  SweepCheckCorner cornersB[4];
  if (surfaceA && surfaceB)
  {
    SweepCheckCorners(surfaceA, cornersA);
    SweepCheckCorners(surfaceB, cornersB);
    int pairs[2][2] = {{-1, -1}, {-1, -1}};
    if (!SweepCheckSharedCorners(cornersA, cornersB, resolution, pairs))
    {
      out << "ComputeTwoBorderCcvs" << iRow << " OUT" << KORTOVOutput::endl;
      return;
    }
    // On a closed profile both joints of two columns are shared: take the one at the guide.
    const int* pair = pairs[0];
    if (cornersA[pairs[1][0]].point.DistanceTo(iPoint) < cornersA[pairs[0][0]].point.DistanceTo(iPoint))
      pair = pairs[1];
    vA = cornersA[pair[0]].param.GetParamV();
    vB = cornersB[pair[1]].param.GetParamV();
    // A stand-in neighbour meets the missing column's surface at its other side.
    if (!hasA)
      vA = 1.0 - vA;
    if (!hasB)
      vB = 1.0 - vB;
  }
  else if (surfaceA || surfaceB)
  {
    KORSurface* single = surfaceB ? surfaceB : surfaceA;
    SweepCheckCorner corners[4];
    SweepCheckCorners(single, corners);
    int last = -1;
    for (int k = 0; k < 4; ++k)
    {
      if (corners[k].point.DistanceTo(iPoint) >= resolution)
        continue;
      out << "le param de min distance est num=" << k << KORTOVOutput::endl;
      out << "Corner[" << k << "]" << corners[k].point << KORTOVOutput::endl;
      last = k;
    }
    if (last < 0)
    {
      out << "On est dans les choux fleurs" << KORTOVOutput::endl;
      return;
    }
    (surfaceB ? vB : vA) = corners[last].param.GetParamV();
  }
  else
    return;
  const long columns[2] = {hasA ? iColumnA : -1, hasB ? iColumnB : -1};
  const double vs[2] = {vA, vB};
  for (int side = 0; side < 2; ++side)
  {
    if (columns[side] < 0)
      continue;
    for (long row = 0; row < _rows; ++row)
    {
      KORSurface* surface = SurfaceAt(columns[side], row);
      if (!surface)
        continue;
      KORSurLimits limits;
      surface->GetLimits(limits);
      double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      limits.GetExtremities(u0, v0, u1, v1);
      KORSurParam through;
      surface->CreateParam(u0, vs[side], through);
      if (KORCurve* iso = surface->ExtractIsoParametricCurve(KORIsoParameterV, through, _factory))
        oBorders.pieces[side].push_back(iso);
    }
    oBorders.chains[side] = SweepCheckChain(oBorders.pieces[side]);
  }
}

void KORFrFSweepChecker::Compare(bool iGuide, long iIndex, KORFrFCompositeCurve* iReference, Borders& ioBorders,
                                 long iOrder)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  const long samples = iGuide ? _guideSamples : _profileSamples;
  std::unique_ptr<KORBorderTransitionChecker> checkers[2];
  double deviations[2] = {-1.0, -1.0};
  int retained = -1;
  for (int side = 0; side < 2; ++side)
  {
    if (!ioBorders.chains[side])
      continue;
    checkers[side] = std::make_unique<KORBorderTransitionChecker>(_factory, iReference, ioBorders.chains[side]);
    checkers[side]->SetTransitionCheckingOrder(iOrder);
    checkers[side]->SetNumberOfSamplePoints(samples);
    checkers[side]->Run();
    checkers[side]->GetDeviation(deviations[side]);
    if (retained < 0 || deviations[side] > deviations[retained])
      retained = side;
  }
  if (retained < 0)
  {
    out << " Max Deviation pour Guide " << iIndex << " OUT " << KORTOVOutput::endl;
    out << " (iCcvSur1 == 0) && (iCcvSur2 == 0) " << KORTOVOutput::endl;
    return;
  }
  KORTransitionDeviationResult& values = iGuide ? _guideValues[iIndex] : _profileValues[iIndex];
  KORTransitionPositionResult& points = iGuide ? _guidePoints[iIndex] : _profilePoints[iIndex];
  checkers[retained]->GetMaxDeviation(iOrder, values, points);
  const int colours[2][3] = {{iGuide ? 15 : 0, iGuide ? 0 : 15, iGuide ? 0 : 15}, {0, 15, 0}};
  for (int b = 0; b < 2; ++b)
  {
    KORPointOnCurve* point = points.points[b];
    if (!point)
      continue;
    point->SetMode(KORTOVMode(1));
    KORTOVDebug::PutColor(point, colours[b][0], colours[b][1], colours[b][2]);
  }
  out << (iGuide ? " Max Deviation pour Guide " : " Max Deviation pour Profil ") << iIndex << ": "
      << values.values[0] << KORTOVOutput::endl;
  if (!iGuide && (iOrder & 2))
    out << " Max Tgt Deviation pour Profil " << iIndex << ": " << values.values[1] << KORTOVOutput::endl;
}

void KORFrFSweepChecker::MeasureProfileDeviation(long iProfile)
{
  KORFrFCompositeCurve* profile = _profiles[iProfile];
  const long row = RowOfProfile(iProfile);
  if (!profile || row < 0 || row >= _rows)
    return;
  const long curves = profile->GetNumberOfCurves();
  double worst = 0.0;
  KORCurve* worstCurve = nullptr;
  KORSurface* worstSurface = nullptr;
  KORCrvParam onCurve;
  KORSurParam onSurface;
  for (long j = 0; j < _columns; ++j)
  {
    const long index = _profileOrientations[iProfile] == 1 ? j : _columns - 1 - j;
    KORSurface* surface = SurfaceAt(j, row);
    if (!surface || index >= curves)
      continue;
    KORCurve* curve = profile->GetOneCurve(index);
    KORSurLimits surLimits;
    surface->GetLimits(surLimits);
    KORFrFDistanceMaxCrvSur distance(_factory, curve, surface, profile->GetOneCrvLimits(index), surLimits, ADVANCED);
    distance.SetNbOfDiscretizedPoints(_profileSamples);
    distance.Run();
    if (!(distance.GetMaxDistance() > worst))
      continue;
    worst = distance.GetMaxDistance();
    worstCurve = curve;
    worstSurface = surface;
    distance.GetParams(onCurve, onSurface);
  }
  KORTOVOutput::_std_out << " Max Deviation pour profil " << iProfile << ": " << worst << KORTOVOutput::endl;
  KORTransitionDeviationResult& values = _profileValues[iProfile];
  values = KORTransitionDeviationResult{{worst, 0.0, 0.0, 0.0, 0.0}};
  _profilePoints[iProfile] = KORTransitionPositionResult{};
  if (!worstCurve)
    return;
  _profilePoints[iProfile].points[0] = _factory->CreatePointOnCurve(onCurve, worstCurve);
  _profileSurfacePoints[2 * iProfile] = _factory->CreatePointOnSurface(onSurface, worstSurface);
}

void KORFrFSweepChecker::MeasureProfileTangency(long iProfile, int iEnd)
{
  KORFrFCompositeCurve* profile = _profiles[iProfile];
  const long row = RowOfProfile(iProfile);
  if (!profile || row < 0 || row >= _rows)
    return;
  const long curves = profile->GetNumberOfCurves();
  Borders borders;
  for (long j = 0; j < _columns && j < curves; ++j)
  {
    KORSurface* surface = SurfaceAt(_profileOrientations[iProfile] == 1 ? j : _columns - 1 - j, row);
    if (!surface)
      continue;
    SweepCheckCorner corners[4];
    SweepCheckCorners(surface, corners);
    const KORMathPoint start = profile->GetOneStartPoint(j);
    int nearest = 0;
    for (int k = 1; k < 4; ++k)
      if (corners[k].point.DistanceTo(start) < corners[nearest].point.DistanceTo(start))
        nearest = k;
    const KORSurParam& low = corners[nearest >= 2 ? 2 : 0].param;
    const KORSurParam& high = corners[nearest >= 2 ? 3 : 1].param;
    borders.pieces[0].push_back(_factory->CreatePLine(low, high, surface));
  }
  if (!borders.pieces[0].empty())
    borders.chains[0] = CreateCompositeCurve(static_cast<long>(borders.pieces[0].size()), borders.pieces[0].data());
  const KORMathVector* vector = (iEnd == 0 ? _startVector : _endVector).get();
  if (vector)
  {
    Compare(false, iProfile, profile, borders, 1);
    if (borders.chains[0])
      MeasureTangentPlane(borders.chains[0], *vector, iProfile);
  }
  else
    Compare(false, iProfile, profile, borders, 3);
  ReleaseBorders(borders);
}

void KORFrFSweepChecker::MeasureTangentPlane(KORFrFCompositeCurve* iBorder, const KORMathVector& iVector,
                                             long iProfile)
{
  KORFrFCompositeCurveMapping* mapping = CreateCompositeCurveMapping(iBorder);
  const long n = std::max(2L, _profileSamples);
  double worst = -1.0;
  KORFrFCCvParam worstParam;
  for (long i = 0; i < n; ++i)
  {
    const double s = static_cast<double>(i) / static_cast<double>(n - 1);
    long index = 0;
    const KORCrvParam param = mapping->Eval(s, index);
    const KORFrFCCvParam place(index, param, s);
    KORMathDirection normal;
    iBorder->EvalNormalOnSupport(place, normal);
    const KORMathVector across = normal - (iVector * normal) * iVector;
    // A normal along the reference leaves no component: the plane is square to it.
    double angle = across.SquareNorm() > 0.0 ? normal.GetAngleTo(across) * KORRadianToDegree : 90.0;
    if (angle > 90.0)
      angle = 180.0 - angle;
    if (angle > worst)
    {
      worst = angle;
      worstParam = place;
    }
  }
  Remove(mapping);
  _profileValues[iProfile].values[1] = worst;
  KORTOVOutput::_std_out << " Max TgtPlane Deviation pour Profil " << iProfile << ": " << worst
                         << KORTOVOutput::endl;
  KORSurface* support = nullptr;
  KORSurParam uv;
  KORMathDirection normal;
  iBorder->EvalNormalOnSupport(worstParam, support, uv, normal);
  if (support)
    _profileSurfacePoints[2 * iProfile + 1] = _factory->CreatePointOnSurface(uv, support);
}
