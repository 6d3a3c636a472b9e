#include "KORIntersectionVertexSur.h"

#include "Analysis/KOREquationUse.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathPolynomX.h"
#include "KORMathSystem3x3sImp.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <memory>

namespace
{
// The degree-1 polynomial from iFrom at t = 0 to iTo at t = 1.
KORMathPolynomX SegmentPolynom(double iFrom, double iTo)
{
  const double coefficients[2] = {iFrom, iTo - iFrom};
  return KORMathPolynomX(1, coefficients);
}
} // namespace

KORIntersectionVertexSur::KORIntersectionVertexSur(KORGeoFactory* iFactory, long iFaceCount, KORSurface** iFaces,
                                                   KORSurParam* iParameters, KORSurface* iSurface)
  : _factory(iFactory)
  , _faceCount(iFaceCount)
  , _faces(iFaces)
  , _parameters(iParameters)
  , _surface(iSurface)
{
  iSurface->GetLimits(_limits);
}

void KORIntersectionVertexSur::ClearResults()
{
  _vertexSolution = false;
  _faceCrossings.clear();
  _edgeCrossings.clear();
  _mixed.clear();
  _currentVBF = _currentVBE = _currentMixed = -1;
}

unsigned char KORIntersectionVertexSur::Advance(long& ioCurrent, std::size_t iCount)
{
  if (ioCurrent < static_cast<long>(iCount))
    ++ioCurrent;
  return ioCurrent < static_cast<long>(iCount) ? 1 : 0;
}

const KORIntersectionVertexSur::Crossing* KORIntersectionVertexSur::CurrentOf(const std::vector<Crossing>& iCrossings,
                                                                              long iCurrent)
{
  if (iCurrent < 0 || iCurrent >= static_cast<long>(iCrossings.size()))
    return nullptr;
  return &iCrossings[static_cast<std::size_t>(iCurrent)];
}

bool KORIntersectionVertexSur::IncludeImage(long iImage, double iTolerance, bool iWithinLimits,
                                            KORSurParam& oParam) const
{
  KORInclusionPtSurImp inclusion(_factory, _images[static_cast<std::size_t>(iImage)], _surface, iTolerance);
  inclusion.SetSearchOnBoundary(1);
  if (iWithinLimits)
    inclusion.SetLimits(_limits);
  inclusion.SetFastInclusion(1);
  inclusion.Run();
  if (inclusion.GetNumberOfPoints() == 0 || !inclusion.NextPoint())
    return false;
  inclusion.GetSurParam(oParam);
  return true;
}

int KORIntersectionVertexSur::Run()
{
  ClearResults();
  const std::size_t count = static_cast<std::size_t>(2 * std::max(_faceCount, 0L));
  _images.resize(count);
  _imageParams.resize(count);
  _distances.assign(count, 0.0);
  if (count == 0)
    return 0;
  for (std::size_t i = 0; i < count; ++i)
    _faces[i / 2]->EvalPoint(_parameters[i], _images[i]);
  double spread = 0.0;
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j)
      spread = std::max(spread, (_images[i] - _images[j]).Norm());

  if (spread < KOREpsg)
  {
    _vertexSolution = IncludeImage(0, KOREpsg, true, _vertexParam);
    return 0;
  }
  for (std::size_t i = 0; i < count; ++i)
  {
    if (!IncludeImage(static_cast<long>(i), spread, false, _imageParams[i]))
      return 0;
    KORMathDirection normal;
    KORMathPoint onSurface;
    _surface->EvalNormal(_imageParams[i], normal);
    _surface->EvalPoint(_imageParams[i], onSurface);
    _distances[i] = KORMathVector(normal) * (_images[i] - onSurface);
  }

  const KOREquationUse<KORSurface> use(_surface);
  std::vector<unsigned char> marked;
  FindMixedPoints(marked);
  for (long face = 0; face < _faceCount; ++face)
  {
    const std::size_t from = static_cast<std::size_t>(2 * face);
    if (!marked[from] && !marked[from + 1] && _distances[from] * _distances[from + 1] < 0.0)
      FindFaceCrossing(face);
  }
  for (long edge = 0; edge < _faceCount; ++edge)
  {
    const long from = 2 * edge + 1;
    const long to = edge + 1 < _faceCount ? from + 1 : 0;
    if (!marked[static_cast<std::size_t>(from)] && !marked[static_cast<std::size_t>(to)] &&
        _distances[static_cast<std::size_t>(from)] * _distances[static_cast<std::size_t>(to)] < 0.0)
      FindEdgeCrossing(edge, from, to);
  }
  return 0;
}

// An image on the surface takes its side from its neighbours around the polygon.
void KORIntersectionVertexSur::FindMixedPoints(std::vector<unsigned char>& oMarked)
{
  const std::size_t count = _images.size();
  oMarked.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i)
  {
    if (!(-KOREpsg < _distances[i] && _distances[i] < KOREpsg))
      continue;
    oMarked[i] = 1;
    const double previous = _distances[i == 0 ? count - 1 : i - 1];
    const double next = _distances[i + 1 == count ? 0 : i + 1];
    long sign = 0;
    if (previous <= -KOREpsg && next > -KOREpsg)
      sign = 1;
    else if (previous >= KOREpsg && next < KOREpsg)
      sign = -1;
    _mixed.push_back({static_cast<long>(i), sign, _imageParams[i], KORSurParam()});
  }
}

bool KORIntersectionVertexSur::SolveOnPiece(const KORMathFunctionX* const* iPiece, long iFrom, long iTo,
                                            double iRatio, double* oUVT) const
{
  const KORMathFunctionXY* surface[3] = {nullptr, nullptr, nullptr};
  _surface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  KORMathSystem3x3sImp system(surface, iPiece);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double mins[3] = {uMin, vMin, 0.0};
  const double maxs[3] = {uMax, vMax, 1.0};
  const KORSurParam& from = _imageParams[static_cast<std::size_t>(iFrom)];
  const KORSurParam& to = _imageParams[static_cast<std::size_t>(iTo)];
  oUVT[0] = from.GetParamU() + iRatio * (to.GetParamU() - from.GetParamU());
  oUVT[1] = from.GetParamV() + iRatio * (to.GetParamV() - from.GetParamV());
  oUVT[2] = iRatio;
  return system.SolveSafeNewton(KORMathIntervalND(3, mins, maxs), oUVT);
}

// The face piece runs straight in the face's parameter plane between the face's two images.
void KORIntersectionVertexSur::FindFaceCrossing(long iFace)
{
  KORSurface* face = _faces[iFace];
  const long from = 2 * iFace;
  const long to = from + 1;
  const KORSurParam& start = _parameters[from];
  const KORSurParam& end = _parameters[to];
  const KORMathPolynomX u = SegmentPolynom(start.GetParamU(), end.GetParamU());
  const KORMathPolynomX v = SegmentPolynom(start.GetParamV(), end.GetParamV());
  const KOREquationUse<KORSurface> use(face);
  const KORMathFunctionXY* equations[3] = {nullptr, nullptr, nullptr};
  face->GetGlobalEquation(equations[0], equations[1], equations[2]);
  std::unique_ptr<KORMathFunctionX> composed[3];
  for (int i = 0; i < 3; ++i)
    composed[i].reset(equations[i]->CreateCompositionX(&u, &v));
  const KORMathFunctionX* const piece[3] = {composed[0].get(), composed[1].get(), composed[2].get()};
  const double d0 = _distances[static_cast<std::size_t>(from)];
  const double d1 = _distances[static_cast<std::size_t>(to)];
  double uvt[3];
  if (!SolveOnPiece(piece, from, to, d0 / (d0 - d1), uvt))
  {
    KORTOVOutput::_std_out << "Problem in VBF, Newton did not converge" << KORTOVOutput::endl;
    return;
  }
  Crossing crossing{iFace, d0 <= -KOREpsg ? 1L : -1L, KORSurParam(), KORSurParam()};
  _surface->CreateParam(uvt[0], uvt[1], crossing.onSurface);
  face->CreateParam(u.Eval(uvt[2]), v.Eval(uvt[2]), crossing.onFace);
  _faceCrossings.push_back(crossing);
}

// The edge piece runs straight in space from the end image of one face to the start image of the next.
void KORIntersectionVertexSur::FindEdgeCrossing(long iEdge, long iFrom, long iTo)
{
  double start[3];
  double end[3];
  _images[static_cast<std::size_t>(iFrom)].GetCoord(start);
  _images[static_cast<std::size_t>(iTo)].GetCoord(end);
  const KORMathPolynomX segment[3] = {SegmentPolynom(start[0], end[0]), SegmentPolynom(start[1], end[1]),
                                      SegmentPolynom(start[2], end[2])};
  const KORMathFunctionX* const piece[3] = {&segment[0], &segment[1], &segment[2]};
  const double d0 = _distances[static_cast<std::size_t>(iFrom)];
  const double d1 = _distances[static_cast<std::size_t>(iTo)];
  double uvt[3];
  if (!SolveOnPiece(piece, iFrom, iTo, d0 / (d0 - d1), uvt))
  {
    KORTOVOutput::_std_out << "Problem in VBE, Newton did not converge" << KORTOVOutput::endl;
    return;
  }
  Crossing crossing{iEdge, d0 <= -KOREpsg ? 1L : -1L, KORSurParam(), KORSurParam()};
  _surface->CreateParam(uvt[0], uvt[1], crossing.onSurface);
  _edgeCrossings.push_back(crossing);
}

unsigned char KORIntersectionVertexSur::IsVertexSolution(KORSurParam& oParam) const
{
  if (!_vertexSolution)
    return 0;
  oParam = _vertexParam;
  return 1;
}

void KORIntersectionVertexSur::GetSurfaceParam(KORSurParam& oOnSurface, long& oFaceIndex, KORSurParam& oOnFace) const
{
  if (const Crossing* current = CurrentOf(_faceCrossings, _currentVBF))
  {
    oOnSurface = current->onSurface;
    oFaceIndex = current->index;
    oOnFace = current->onFace;
  }
}

long KORIntersectionVertexSur::GetSignatureVBF() const
{
  const Crossing* current = CurrentOf(_faceCrossings, _currentVBF);
  return current ? current->sign : 5;
}

void KORIntersectionVertexSur::GetSurfaceParam(long& oEdgeIndex, KORSurParam& oOnSurface) const
{
  if (const Crossing* current = CurrentOf(_edgeCrossings, _currentVBE))
  {
    oEdgeIndex = current->index;
    oOnSurface = current->onSurface;
  }
}

long KORIntersectionVertexSur::GetSignatureVBE() const
{
  const Crossing* current = CurrentOf(_edgeCrossings, _currentVBE);
  return current ? current->sign : 5;
}

void KORIntersectionVertexSur::GetSurfaceParamMixed(long& oImageIndex, KORSurParam& oOnSurface) const
{
  if (const Crossing* current = CurrentOf(_mixed, _currentMixed))
  {
    oImageIndex = current->index;
    oOnSurface = current->onSurface;
  }
}

long KORIntersectionVertexSur::GetSignatureMixed() const
{
  const Crossing* current = CurrentOf(_mixed, _currentMixed);
  return current ? current->sign : 5;
}
