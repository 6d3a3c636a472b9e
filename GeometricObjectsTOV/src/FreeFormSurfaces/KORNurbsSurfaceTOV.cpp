#include "KORNurbsSurfaceTOV.h"

#include "Curves/KORNurbsArcs.h"
#include "Geometry/KORCreationValues.h"
#include "KORGeoThrow.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORNurbsSurfaceTOVPatches.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORNurbsSurface.h"

#include <algorithm>
#include <atomic>
#include <utility>

KORImplementTOVClass(KORNurbsSurfaceTOV, KORSurfaceTOV)
KORImplementTIE(KORNurbsSurface, KORNurbsSurfaceTOV)
KORRegisterTOVType(KORNurbsSurfaceTOV)

KORNurbsSurfaceTOV::KORNurbsSurfaceTOV() : _reference(this)
{
  BindInterfaceInPlace<TIEKORNurbsSurface<KORNurbsSurfaceTOV>>(this);
}

// The equation cache only points to the patch functions: it goes before them.
KORNurbsSurfaceTOV::~KORNurbsSurfaceTOV()
{
  try
  {
    ClearEquations();
  }
  catch (...)
  {
  }
}

int KORNurbsSurfaceTOV::GetType() const { return KORNurbsSurfaceTOVConstants.typeNumber; }

long KORNurbsSurfaceTOV::GetSize() const
{
  const long arrays = static_cast<long>((_data.controlPoints.size() + _data.weights.size()) * sizeof(double));
  return static_cast<long>(sizeof(KORNurbsSurfaceTOV)) + arrays + _data.knotsU.GetSize() + _data.knotsV.GetSize() +
         static_cast<long>(_patches.size() * sizeof(PatchFunctions));
}

// --- Setting -----------------------------------------------------------------------------------

namespace
{
// Mean length of the control polygons of the net along U (iAlongU) or along V, each closed when its
// direction is periodic.
double KORNurbsSurfaceMeanChord(const std::vector<double>& iPoles, long iNbU, long iNbV, bool iAlongU, bool iPeriodic)
{
  const long lines = iAlongU ? iNbV : iNbU;
  const long count = iAlongU ? iNbU : iNbV;
  if (lines <= 0)
    return 0.0;
  std::vector<double> line(static_cast<std::size_t>(3 * count));
  double sum = 0.0;
  for (long l = 0; l < lines; ++l)
  {
    for (long k = 0; k < count; ++k)
    {
      const long pole = iAlongU ? k * iNbV + l : l * iNbV + k;
      std::copy_n(&iPoles[static_cast<std::size_t>(3 * pole)], 3, &line[static_cast<std::size_t>(3 * k)]);
    }
    sum += KORNurbsArcs::PolygonLength(line.data(), count, 3, iPeriodic);
  }
  return sum / static_cast<double>(lines);
}
} // namespace

KORNurbsSurfaceTOVData KORNurbsSurfaceTOV::NewDefinition(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV,
                                                         const long& iIsRational, const KORMathGridOfPoints& iPoints,
                                                         const double* iWeights)
{
  const long nbU = iKnotsU.GetNumberOfControlPoints();
  const long nbV = iKnotsV.GetNumberOfControlPoints();
  if (iPoints.GetNumberOfRows() < nbU)
    KORGeoThrowInputError(0x20005, "Number of control points in U", nbU - 1);
  if (iPoints.GetNumberOfColumns() < nbV)
    KORGeoThrowInputError(0x20005, "Number of control points in V", nbV - 1);
  if (iIsRational && !iWeights)
    KORGeoThrowInputError(0x20001, "iWeights");
  // What the factory refuses at creation, a change refuses too: the surface could not be read back.
  KORCreationValues::RequireInModel(iKnotsU, iKnotsV, iPoints);
  KORCreationValues::RequireWeights(iIsRational, iWeights, nbU * nbV);
  KORNurbsSurfaceTOVData data;
  data.isRational = iIsRational ? 1 : 0;
  // Appended, not zero-filled first: a large net is written once, a value at a time (a range insert
  // per point costs a library copy call each).
  data.controlPoints.reserve(static_cast<std::size_t>(3 * nbU * nbV));
  for (long i = 0; i < nbU; ++i)
    for (long j = 0; j < nbV; ++j)
    {
      const KORMathPoint& point = iPoints.GetPoint(i, j);
      data.controlPoints.push_back(point.GetX());
      data.controlPoints.push_back(point.GetY());
      data.controlPoints.push_back(point.GetZ());
    }
  if (data.isRational)
    data.weights.assign(iWeights, iWeights + nbU * nbV);
  return data;
}

void KORNurbsSurfaceTOV::Set(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
                             const KORMathGridOfPoints& iPoints, const double* iWeights, short iModification,
                             KORParameterizationOption iOption)
{
  KORNurbsSurfaceTOVData data = NewDefinition(iKnotsU, iKnotsV, iIsRational, iPoints, iWeights);
  const long nbU = iKnotsU.GetNumberOfControlPoints();
  const long nbV = iKnotsV.GetNumberOfControlPoints();
  const bool chords = !iModification && iOption == KORParameterizationPolygonLength;
  const double chordU = chords ? KORNurbsSurfaceMeanChord(data.controlPoints, nbU, nbV, true, iKnotsU.IsPeriodic())
                               : 0.0;
  const double chordV = chords ? KORNurbsSurfaceMeanChord(data.controlPoints, nbU, nbV, false, iKnotsV.IsPeriodic())
                               : 0.0;
  const double resolution = GetResolution(KORResolutionC0);
  KORNurbsArcs::KnotMap(iModification ? &_data.knotsU : nullptr, iKnotsU, iOption, chordU, resolution, data.scaleU,
                        data.offsetU);
  KORNurbsArcs::KnotMap(iModification ? &_data.knotsV : nullptr, iKnotsV, iOption, chordV, resolution, data.scaleV,
                        data.offsetV);
  data.knotsU = KORNurbsArcs::MappedKnots(iKnotsU, data.scaleU, data.offsetU);
  data.knotsV = KORNurbsArcs::MappedKnots(iKnotsV, data.scaleV, data.offsetV);

  long firstArc = 0;
  long lastArc = 0;
  data.knotsU.GetMaxExtremities(firstArc, data.startU, lastArc, data.endU);
  data.startArcU = static_cast<short>(firstArc);
  data.endArcU = static_cast<short>(lastArc);
  data.knotsV.GetMaxExtremities(firstArc, data.startV, lastArc, data.endV);
  data.startArcV = static_cast<short>(firstArc);
  data.endArcV = static_cast<short>(lastArc);
  Install(std::move(data));
  if (iModification)
    IsModified();
}

void KORNurbsSurfaceTOV::Set(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
                             const KORMathGridOfPoints& iPoints, const double* iWeights)
{
  Set(iKnotsU, iKnotsV, iIsRational, iPoints, iWeights, 1, KORParameterizationPolygonLength);
}

void KORNurbsSurfaceTOV::Install(KORNurbsSurfaceTOVData&& ioData)
{
  // The caches point into the patch functions about to go; a locked surface refuses here, unchanged.
  ClearEquations();
  ClearBoxes();
  _patches.clear();
  _data = std::move(ioData);
  InitOptimizationData();
}

void KORNurbsSurfaceTOV::InitOptimizationData()
{
  _patches.clear();
  _patches.resize(static_cast<std::size_t>(_data.knotsU.GetNumberOfArcs() * _data.knotsV.GetNumberOfArcs()));
}

void KORNurbsSurfaceTOV::CheckIsSet(const char* iMethod) const
{
  const std::size_t patches =
    static_cast<std::size_t>(_data.knotsU.GetNumberOfArcs()) * static_cast<std::size_t>(_data.knotsV.GetNumberOfArcs());
  if (_patches.empty() || _patches.size() != patches)
    KORGeoThrowInternalError(0x20008, iMethod);
}

void KORNurbsSurfaceTOV::Extrapol(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long&,
                                  const KORMathGridOfPoints& iPoints, const double* iWeights)
{
  CheckIsSet("KORNurbsSurfaceTOV::Extrapol");
  const long oldNbU = _data.knotsU.GetNumberOfArcs();
  const long oldNbV = _data.knotsV.GetNumberOfArcs();
  const long shiftU = iKnotsU.GetIndexOffset() - _data.knotsU.GetIndexOffset();
  const long shiftV = iKnotsV.GetIndexOffset() - _data.knotsV.GetIndexOffset();
  // The new definition must hold all the old patches. They keep their functions when the degrees stay
  // (the polynomials keep their sizes); raised degrees rebuild them all.
  const bool sameDegrees =
    iKnotsU.GetDegree() == _data.knotsU.GetDegree() && iKnotsV.GetDegree() == _data.knotsV.GetDegree();
  const bool extends = shiftU >= 0 && shiftV >= 0 && shiftU + oldNbU <= iKnotsU.GetNumberOfArcs() &&
                       shiftV + oldNbV <= iKnotsV.GetNumberOfArcs() &&
                       iKnotsU.GetDegree() >= _data.knotsU.GetDegree() &&
                       iKnotsV.GetDegree() >= _data.knotsV.GetDegree();
  if (!extends)
    KORGeoThrowInternalError(0x20008, "KORNurbsSurfaceTOV::Extrapol");
  // The surface keeps its rational flag whatever the caller says.
  const long rational = _data.isRational;
  KORNurbsSurfaceTOVData data = NewDefinition(iKnotsU, iKnotsV, rational, iPoints, iWeights);
  data.knotsU = iKnotsU;
  data.knotsV = iKnotsV;
  data.startU = _data.startU;
  data.endU = _data.endU;
  data.startV = _data.startV;
  data.endV = _data.endV;
  data.startArcU = _data.startArcU;
  data.endArcU = _data.endArcU;
  data.startArcV = _data.startArcV;
  data.endArcV = _data.endArcV;
  data.scaleU = _data.scaleU;
  data.offsetU = _data.offsetU;
  data.scaleV = _data.scaleV;
  data.offsetV = _data.offsetV;
  std::copy_n(_data.extrapolationFlags, 3, data.extrapolationFlags);
  std::copy_n(&_data.extrapolationData[0][0], 8, &data.extrapolationData[0][0]);
  if (!sameDegrees)
    return Install(std::move(data));

  const long newNbV = iKnotsV.GetNumberOfArcs();
  std::vector<PatchFunctions> patches(static_cast<std::size_t>(iKnotsU.GetNumberOfArcs() * newNbV));
  for (long iu = 0; iu < oldNbU; ++iu)
    for (long iv = 0; iv < oldNbV; ++iv)
      patches[static_cast<std::size_t>((iu + shiftU) * newNbV + iv + shiftV)] =
        std::move(_patches[static_cast<std::size_t>(iu * oldNbV + iv)]);
  _data = std::move(data);
  _patches = std::move(patches);
  UpdateDataForExtrapol(oldNbU, oldNbV, shiftU, shiftV);
}

long KORNurbsSurfaceTOV::PoleIndexOfRanks(long iRankU, long iRankV) const
{
  const long nbU = _data.GetPoleCountU();
  const long nbV = _data.GetPoleCountV();
  if (_data.controlPoints.empty())
    KORGeoThrowInputError(0x20006, "iRankU", 1, 0);
  if (!_data.knotsU.IsPeriodic() && (iRankU < 1 || iRankU > nbU))
    KORGeoThrowInputError(0x20006, "iRankU", 1, nbU);
  if (!_data.knotsV.IsPeriodic() && (iRankV < 1 || iRankV > nbV))
    KORGeoThrowInputError(0x20006, "iRankV", 1, nbV);
  return _data.knotsU.VirtualToRealVertex(iRankU - 1) * nbV + _data.knotsV.VirtualToRealVertex(iRankV - 1);
}

void KORNurbsSurfaceTOV::InvalidatePatchesOfPole(long iRealU, long iRealV) const
{
  long firstU = 0;
  long lastU = 0;
  long firstV = 0;
  long lastV = 0;
  _data.knotsU.ArcsDependingOnOneVertex(iRealU + 1, firstU, lastU);
  _data.knotsV.ArcsDependingOnOneVertex(iRealV + 1, firstV, lastV);
  for (long arcU = firstU; arcU <= lastU; ++arcU)
    for (long arcV = firstV; arcV <= lastV; ++arcV)
      _patches[static_cast<std::size_t>(LocalIndex(SlotOf(_data.knotsU, arcU), SlotOf(_data.knotsV, arcV)))]
        .computed = 0;
}

void KORNurbsSurfaceTOV::SetOneControlPoint(long iRankU, long iRankV, const KORMathPoint& iPoint)
{
  const long index = PoleIndexOfRanks(iRankU, iRankV);
  // The cache points to the functions about to go stale; a locked surface refuses here, unchanged.
  ClearEquations();
  iPoint.GetCoord(&_data.controlPoints[static_cast<std::size_t>(3 * index)]);
  const long nbV = _data.GetPoleCountV();
  InvalidatePatchesOfPole(index / nbV, index % nbV);
  IsModified();
}

void KORNurbsSurfaceTOV::SetOneWeight(long iRankU, long iRankV, double iWeight)
{
  if (_data.isRational)
  {
    const long index = PoleIndexOfRanks(iRankU, iRankV);
    ClearEquations();
    _data.weights[static_cast<std::size_t>(index)] = iWeight;
    const long nbV = _data.GetPoleCountV();
    InvalidatePatchesOfPole(index / nbV, index % nbV);
  }
  IsModified();
}

void KORNurbsSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  KORSurParam low;
  KORSurParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  _data.startU = low.GetLocalParamU();
  _data.startArcU = static_cast<short>(low.GetPatchNumberU());
  _data.startV = low.GetLocalParamV();
  _data.startArcV = static_cast<short>(low.GetPatchNumberV());
  _data.endU = high.GetLocalParamU();
  _data.endArcU = static_cast<short>(high.GetPatchNumberU());
  _data.endV = high.GetLocalParamV();
  _data.endArcV = static_cast<short>(high.GetPatchNumberV());
  IsTrimmed();
}

void KORNurbsSurfaceTOV::SetExtrapolationData(double* iFirstData, double* iSecondData, long iFlagU, long iFlagV)
{
  if (iFirstData)
    std::copy_n(iFirstData, 4, _data.extrapolationData[0]);
  if (iSecondData)
    std::copy_n(iSecondData, 4, _data.extrapolationData[1]);
  _data.extrapolationFlags[0] = static_cast<short>(iFlagU);
  _data.extrapolationFlags[1] = static_cast<short>(iFlagV);
}

void KORNurbsSurfaceTOV::GetExtrapolationData(double* oFirstData, double* oSecondData) const
{
  if (oFirstData)
    std::copy_n(_data.extrapolationData[0], 4, oFirstData);
  if (oSecondData)
    std::copy_n(_data.extrapolationData[1], 4, oSecondData);
}

// --- Reading -----------------------------------------------------------------------------------

void KORNurbsSurfaceTOV::GetOneControlPoint(long iRankU, long iRankV, KORMathPoint& oPoint) const
{
  oPoint = KORMathPoint(&_data.controlPoints[static_cast<std::size_t>(3 * PoleIndexOfRanks(iRankU, iRankV))]);
}

KORMathPoint KORNurbsSurfaceTOV::GetOneControlPoint(long iRankU, long iRankV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathPoint KORNurbsSurfaceTOV::GetOneControlPoint(...). "
                               "Remplacer par void KORNurbsSurfaceTOV::GetOneControlPoint(...).");
  KORMathPoint point;
  GetOneControlPoint(iRankU, iRankV, point);
  return point;
}

double KORNurbsSurfaceTOV::GetOneWeight(long iRankU, long iRankV) const
{
  if (!_data.isRational)
    return 1.0;
  return _data.weights[static_cast<std::size_t>(PoleIndexOfRanks(iRankU, iRankV))];
}

unsigned char KORNurbsSurfaceTOV::IsRational() const { return _data.isRational ? 1 : 0; }

void KORNurbsSurfaceTOV::GetOriginalParametrisationDATA(double& oCoefficientU, double& oShiftU,
                                                        double& oCoefficientV, double& oShiftV) const
{
  oCoefficientU = _data.scaleU;
  oShiftU = _data.offsetU;
  oCoefficientV = _data.scaleV;
  oShiftV = _data.offsetV;
}

const KORKnotVector* KORNurbsSurfaceTOV::GetKnotVectorU() const { return &_data.knotsU; }

const KORKnotVector* KORNurbsSurfaceTOV::GetKnotVectorV() const { return &_data.knotsV; }

void KORNurbsSurfaceTOV::GetIndexOffsets(long& oOffsetU, long& oOffsetV) const
{
  oOffsetU = _data.knotsU.GetIndexOffset();
  oOffsetV = _data.knotsV.GetIndexOffset();
}

const KORSurParamReference* KORNurbsSurfaceTOV::GetParamReference() const { return &_reference; }

void KORNurbsSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = _data.knotsU.GetNumberOfArcs();
  oNbPatchesV = _data.knotsV.GetNumberOfArcs();
}

unsigned char KORNurbsSurfaceTOV::IsClosedU() const { return _data.knotsU.IsPeriodic(); }

unsigned char KORNurbsSurfaceTOV::IsClosedV() const { return _data.knotsV.IsPeriodic(); }

// --- Limits ------------------------------------------------------------------------------------

KORSurParam KORNurbsSurfaceTOV::MakeParam(double iLocalU, long iArcU, double iLocalV, long iArcV) const
{
  return KORSurParam(KORParamData{iLocalU, iArcU}, KORParamData{iLocalV, iArcV}, &_reference);
}

void KORNurbsSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  long firstU = 0;
  long lastU = 0;
  long firstV = 0;
  long lastV = 0;
  double lowU = 0.0;
  double highU = 0.0;
  double lowV = 0.0;
  double highV = 0.0;
  _data.knotsU.GetMaxExtremities(firstU, lowU, lastU, highU);
  _data.knotsV.GetMaxExtremities(firstV, lowV, lastV, highV);
  oLimits.SetExtremities(KORParamData{lowU, firstU}, KORParamData{lowV, firstV}, KORParamData{highU, lastU},
                         KORParamData{highV, lastV}, &_reference);
}

void KORNurbsSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.startU, _data.startArcU, _data.startV, _data.startArcV);
}

void KORNurbsSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam = MakeParam(_data.endU, _data.endArcU, _data.endV, _data.endArcV);
}

namespace
{
// The arc of one direction of a patch and its length; input error 0x20006 (iName, first arc, last
// arc) for an arc outside a knot vector that is not periodic.
KORParamData KORNurbsSurfacePatchEnd(const KORKnotVector& iKnots, long iArc, const char* iName, long& oArc)
{
  const long offset = iKnots.GetIndexOffset();
  const long arcs = iKnots.GetNumberOfArcs();
  if (iKnots.IsPeriodic())
    iArc = iKnots.VirtualToReal(iArc - 1) + 1;
  else if (iArc < 1 - offset || iArc > arcs - offset)
    KORGeoThrowInputError(0x20006, iName, 1 - offset, arcs - offset);
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long slot = iKnots.VirtualToReal(iArc + offset - 1);
  oArc = iArc;
  return KORParamData{knots[slot + 1] - knots[slot], iArc};
}
} // namespace

void KORNurbsSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  long arcU = 0;
  long arcV = 0;
  const KORParamData endU = KORNurbsSurfacePatchEnd(_data.knotsU, iPatchU, "RankU", arcU);
  const KORParamData endV = KORNurbsSurfacePatchEnd(_data.knotsV, iPatchV, "RankV", arcV);
  oLimits.SetExtremities(KORParamData{0.0, arcU}, KORParamData{0.0, arcV}, endU, endV, &_reference);
}

KORSurfaceLimitWarnings* KORNurbsSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORNurbsSurfaceTOV");
  return &warnings;
}
