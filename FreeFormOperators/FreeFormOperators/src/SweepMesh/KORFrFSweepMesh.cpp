#include "KORFrFSweepMesh.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"

#include <cmath>

namespace
{
[[noreturn]] void KORSweepMeshNoIntersection(const char* iFile, int iLine)
{
  KORGeoOpInError("GeoOpInLoftNoIntersection_ERR_3008", "KORGeometricOperators").Throw(iFile, iLine);
}
} // namespace

KORFrFSweepMesh::KORFrFSweepMesh(KORGeoFactory* iFactory, KORFrFCompositeCurve** iProfiles, long iNbProfiles,
                                 KORFrFCompositeCurve** iGuides, long iNbGuides, long* iProfileOrientations)
  : _factory(iFactory), _profiles(iProfiles), _nbProfiles(iProfiles ? iNbProfiles : 0), _guides(iGuides),
    _nbGuides(iGuides ? iNbGuides : 0), _orientations(iProfileOrientations),
    _tolerance(iFactory ? iFactory->GetResolution(KORResolutionC0) : 0.0),
    _n(_nbProfiles > 0 && iProfiles[0] ? iProfiles[0]->GetNumberOfCurves() : 0)
{
}

KORFrFSweepMesh::~KORFrFSweepMesh() = default;

long KORFrFSweepMesh::Orientation(long iProfile) const
{
  return _orientations && _orientations[iProfile] == -1 ? -1 : 1;
}

long KORFrFSweepMesh::VertexOf(long iProfile, long iPiece, long iEnd) const
{
  return Orientation(iProfile) == -1 ? _n - iPiece - iEnd : iPiece + iEnd;
}

// Vertex j < n is the start of piece j, vertex n the end of the last piece.
KORMathPoint KORFrFSweepMesh::VertexPoint(long iProfile, long iVertex) const
{
  KORFrFCompositeCurve* profile = _profiles[iProfile];
  return iVertex < _n ? profile->GetOneStartPoint(iVertex) : profile->GetOneEndPoint(_n - 1);
}

double KORFrFSweepMesh::DistanceToGuide(long iGuide, const KORMathPoint& iPoint, KORFrFCCvParam* oParam) const
{
  KORFrFDistanceMinPtCcv distance(_factory, _guides[iGuide], iPoint);
  distance.Run();
  if (oParam)
    *oParam = distance.GetCCvParam();
  return distance.GetDistance();
}

// Everything the run reads is checked before anything is computed.
void KORFrFSweepMesh::CheckInputs() const
{
  if (!_factory || _n < 1 || _nbGuides < 1 || !IsProfile(_masterProfile) || !(_tolerance >= 0.0))
    KORSweepMeshNoIntersection(__FILE__, __LINE__);
  for (long p = 0; p < _nbProfiles; ++p)
    if (!_profiles[p] || _profiles[p]->GetNumberOfCurves() != _n)
      KORSweepMeshNoIntersection(__FILE__, __LINE__);
  for (long g = 0; g < _nbGuides; ++g)
    if (!_guides[g])
      KORSweepMeshNoIntersection(__FILE__, __LINE__);
}

void KORFrFSweepMesh::Run()
{
  CheckInputs();
  std::vector<long> guideOf(_n + 1, 0);
  std::vector<KORFrFCCvParam> paramOf(_n + 1);
  long from = 0;
  for (long g = 0; g < _nbGuides; ++g)
  {
    const long last = g == _nbGuides - 1 ? _n : _n - 1;
    long found = -1;
    for (long j = from; j <= last && found < 0; ++j)
    {
      KORFrFCCvParam param;
      if (DistanceToGuide(g, VertexPoint(_masterProfile, j), &param) < _tolerance)
      {
        found = j;
        guideOf[j] = g + 1;
        paramOf[j] = param;
      }
    }
    if (found < 0)
      KORSweepMeshNoIntersection(__FILE__, __LINE__);
    from = found + 1;
  }
  for (long j = 0; j <= _n; ++j)
  {
    if (!guideOf[j])
      continue;
    for (long p = 0; p < _nbProfiles; ++p)
    {
      if (p == _masterProfile)
        continue;
      const long vertex = Orientation(p) == -1 ? _n - j : j;
      if (DistanceToGuide(guideOf[j] - 1, VertexPoint(p, vertex), nullptr) > _tolerance)
        KORSweepMeshNoIntersection(__FILE__, __LINE__);
    }
  }
  _guideOfVertex.swap(guideOf);
  _paramOfVertex.swap(paramOf);
  _hasRun = true;
}

void KORFrFSweepMesh::EnsureRun()
{
  if (!_hasRun)
    Run();
}

long KORFrFSweepMesh::GetGuideIndex(long iProfile, long iPiece, long iEnd)
{
  if (iPiece > _n + 1 || !IsProfile(iProfile))
    return 0;
  EnsureRun();
  const long vertex = VertexOf(iProfile, iPiece, iEnd);
  return vertex < 0 || vertex > _n ? 0 : _guideOfVertex[vertex];
}

void KORFrFSweepMesh::GetGuidePoint(long iProfile, long iPiece, long iEnd, KORFrFCCvParam& oParam)
{
  if (!IsProfile(iProfile))
    return;
  EnsureRun();
  const long vertex = VertexOf(iProfile, iPiece, iEnd);
  if (vertex < 0 || vertex > _n)
    return;
  if (iProfile == _masterProfile)
  {
    if (_guideOfVertex[vertex])
      oParam = _paramOfVertex[vertex];
    return;
  }
  if (iPiece < 0 || iPiece >= _n || !_guideOfVertex[vertex])
    return;
  // The profile's own vertex matched with that master vertex, the one the run found on the guide: for a
  // reversed profile the profile point of (iPiece, iEnd) is the other end of the chain and lies off it.
  const long own = Orientation(iProfile) == -1 ? _n - vertex : vertex;
  DistanceToGuide(_guideOfVertex[vertex] - 1, VertexPoint(iProfile, own), &oParam);
}

void KORFrFSweepMesh::GetProfilePoint(long iProfile, long iPiece, long iEnd, KORMathPoint& oPoint)
{
  if (!IsProfile(iProfile) || iPiece < 0 || iPiece >= _n || iPiece + iEnd > _n || (iEnd != 0 && iEnd != 1))
    return;
  EnsureRun();
  KORFrFCompositeCurve* profile = _profiles[iProfile];
  if (Orientation(iProfile) == -1)
  {
    const long piece = _n - iPiece - 1;
    oPoint = iEnd ? profile->GetOneStartPoint(piece) : profile->GetOneEndPoint(piece);
    return;
  }
  oPoint = iEnd ? profile->GetOneEndPoint(iPiece) : profile->GetOneStartPoint(iPiece);
}
