#include "KORNurbsSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "Curves/KORNurbsArcs.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathTransformation.h"
#include "KORNurbsSurfaceTOVPatches.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <vector>

// Copies, moves, dump and record of the NURBS surface.

KORITOVObject* KORNurbsSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  KORNurbsSurfaceTOV* copy = KORCurveServices::NewInFactory<KORNurbsSurfaceTOV>(iManager.GetFactory());
  copy->_data = _data;
  copy->InitOptimizationData();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORNurbsSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  if (iManager.IsIdentity())
    return;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORNurbsSurfaceTOV::Move3D");
  ClearEquations();
  std::vector<double> poles(_data.controlPoints.size());
  for (std::size_t i = 0; i < poles.size(); i += 3)
    transformation->Apply(KORMathPoint(&_data.controlPoints[i])).GetCoord(&poles[i]);
  _data.controlPoints.swap(poles);
  for (PatchFunctions& patch : _patches)
    patch.computed = 0;
  IsModified();
}

// --- Dump --------------------------------------------------------------------------------------

namespace
{
// The labels of one direction's lines of the dump.
struct KORNurbsSurfaceDumpLabels
{
  const char* knots;
  const char* degree;
  const char* periodic;
  const char* uniform;
  const char* vertices;
  const char* defines;
  const char* startRank;
  const char* start;
  const char* endRank;
  const char* end;
};

void KORNurbsSurfaceDumpDirection(KORTOVOutput& oOutput, const KORKnotVector& iKnots, short iStartArc,
                                  double iStart, short iEndArc, double iEnd, const KORNurbsSurfaceDumpLabels& iLabels)
{
  const long knotCount = iKnots.GetNumberOfKnots();
  const long offset = iKnots.GetIndexOffset();
  oOutput << iLabels.knots << knotCount << "\n";
  oOutput << iLabels.degree << iKnots.GetDegree() << "\n";
  oOutput << iLabels.periodic << static_cast<int>(iKnots.IsPeriodic()) << "\n";
  oOutput << iLabels.uniform << static_cast<int>(iKnots.IsUniform()) << "\n";
  oOutput << iLabels.vertices << iKnots.GetNumberOfControlPoints() << "\n";
  oOutput << iLabels.defines << knotCount - 1 << " Arc(s)  ranked from " << 1 - offset << "  to  "
          << knotCount - 1 - offset << "\n";
  const double* values = nullptr;
  iKnots.GetKnots(values);
  for (long rank = 1; rank <= knotCount; ++rank)
    oOutput << "Knot  ( " << rank << " )= " << values[rank - 1] << " Multiplicity =  "
            << iKnots.GetKnotMultiplicity(rank) << "\n";
  oOutput << iLabels.startRank << iStartArc << iLabels.start << iStart << "\n";
  oOutput << iLabels.endRank << iEndArc << iLabels.end << iEnd << "\n";
}

const KORNurbsSurfaceDumpLabels KORNurbsSurfaceDumpU = {
  " Knot Vector U: Knots Number     = ", " Knot Vector U: Degree           = ",
  " Knot Vector U: IsPeriodic       = ", " Knot Vector U: IsUniform        = ",
  " Knot Vector U: Vertices number  = ", " Knot Vector U defines ",
  " StartRankU  = ",                      " StartU   = ",
  " EndRankU    = ",                      " EndU     = "};

const KORNurbsSurfaceDumpLabels KORNurbsSurfaceDumpV = {
  " Knot Vector V: Knots number     = ", " Knot Vector V: Degree           = ",
  " Knot Vector V: IsPeriodic       = ", " Knot Vector V: IsUniform        = ",
  " Knot Vector V: Vertices Number  = ", " Knot Vector V defines ",
  " StartRankV  = ",                      " StartV   = ",
  " EndRankV    = ",                      " EndV     = "};
} // namespace

void KORNurbsSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump NurbsSurface values : " << "\n";
  oOutput << " IsRational = " << _data.isRational << "\n";
  oOutput << " =============== " << "\n";
  KORNurbsSurfaceDumpDirection(oOutput, _data.knotsU, _data.startArcU, _data.startU, _data.endArcU, _data.endU,
                               KORNurbsSurfaceDumpU);
  oOutput << " =============== " << "\n";
  KORNurbsSurfaceDumpDirection(oOutput, _data.knotsV, _data.startArcV, _data.startV, _data.endArcV, _data.endV,
                               KORNurbsSurfaceDumpV);
  const long nbU = _data.GetPoleCountU();
  const long nbV = _data.GetPoleCountV();
  if (_data.controlPoints.size() < static_cast<std::size_t>(3 * nbU * nbV))
    return;
  for (long i = 0; i < nbU; ++i)
  {
    oOutput << "===============" << "\n";
    oOutput << "Row number " << i + 1 << "\n";
    for (long j = 0; j < nbV; ++j)
    {
      const long index = i * nbV + j;
      const double* pole = &_data.controlPoints[static_cast<std::size_t>(3 * index)];
      oOutput << " Vertex[" << j + 1 << "] = " << pole[0] << " , " << pole[1] << " , " << pole[2];
      if (_data.isRational)
        oOutput << " weight= " << _data.weights[static_cast<std::size_t>(index)];
      oOutput << "\n";
    }
  }
}

// --- Record ------------------------------------------------------------------------------------

void KORNurbsSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  StreamData(ioStream, _data.knotsU);
  StreamData(ioStream, _data.knotsV);
  ioStream.WriteShort(_data.isRational);
  for (double value : _data.controlPoints)
    ioStream.WriteDouble(value);
  if (_data.isRational)
    for (double weight : _data.weights)
      ioStream.WriteDouble(weight);
  for (short arc : {_data.startArcU, _data.endArcU, _data.startArcV, _data.endArcV})
    ioStream.WriteShort(arc);
  for (double value : {_data.startU, _data.endU, _data.startV, _data.endV, _data.scaleU, _data.offsetU, _data.scaleV,
                       _data.offsetV})
    ioStream.WriteDouble(value);
  for (short flag : _data.extrapolationFlags)
    ioStream.WriteShort(flag);
  for (const double(&data)[4] : _data.extrapolationData)
    for (double value : data)
      ioStream.WriteDouble(value);
}

void KORNurbsSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORNurbsSurfaceTOVData data;
  UnStreamData(ioStream, data.knotsU);
  UnStreamData(ioStream, data.knotsV);
  ioStream.ReadShort(data.isRational);
  const long long poles = static_cast<long long>(data.GetPoleCountU()) * data.GetPoleCountV();
  // The arrays, then 4 arcs, 8 doubles, 3 flags and 8 doubles.
  KORTOVRecordValues::RequireRoom(ioStream, 8LL * poles * (data.isRational ? 4 : 3) + 4 * 2 + 8 * 8 + 3 * 2 + 8 * 8);
  data.controlPoints = KORTOVRecordValues::ReadWithinModel(ioStream, static_cast<long>(3 * poles));
  if (data.isRational)
  {
    data.weights = KORTOVRecordValues::ReadFinite(ioStream, static_cast<long>(poles));
    KORTOVRecordValues::RequireWeights(data.weights.data(), data.weights.size());
  }
  for (short* arc : {&data.startArcU, &data.endArcU, &data.startArcV, &data.endArcV})
    ioStream.ReadShort(*arc);
  for (double* value : {&data.startU, &data.endU, &data.startV, &data.endV, &data.scaleU, &data.offsetU, &data.scaleV,
                        &data.offsetV})
    ioStream.ReadDouble(*value);
  for (short& flag : data.extrapolationFlags)
    ioStream.ReadShort(flag);
  for (double(&values)[4] : data.extrapolationData)
    for (double& value : values)
      ioStream.ReadDouble(value);
  KORTOVRecordValues::RequireWithinModel({data.startU, data.endU, data.startV, data.endV, data.offsetU, data.offsetV});
  KORTOVRecordValues::RequireScales({data.scaleU, data.scaleV});
  for (const double(&values)[4] : data.extrapolationData)
    KORTOVRecordValues::RequireFinite(values, 4);
  const auto arcsInside = [](const KORKnotVector& iKnots, short iStart, short iEnd) {
    const long offset = iKnots.GetIndexOffset();
    const long arcs = iKnots.GetNumberOfArcs();
    return iKnots.IsPeriodic() || (iStart >= 1 - offset && iStart <= arcs - offset && iEnd >= 1 - offset &&
                                   iEnd <= arcs - offset);
  };
  KORTOVRecordValues::Require(arcsInside(data.knotsU, data.startArcU, data.endArcU) &&
                              arcsInside(data.knotsV, data.startArcV, data.endArcV));
  if (!data.knotsU.IsPeriodic())
  {
    KORNurbsArcs::RequireInArc(data.knotsU, data.startArcU, data.startU);
    KORNurbsArcs::RequireInArc(data.knotsU, data.endArcU, data.endU);
  }
  if (!data.knotsV.IsPeriodic())
  {
    KORNurbsArcs::RequireInArc(data.knotsV, data.startArcV, data.startV);
    KORNurbsArcs::RequireInArc(data.knotsV, data.endArcV, data.endV);
  }
  // The extrapolation operators set these flags again on the surface they work on.
  data.extrapolationFlags[0] = 0;
  data.extrapolationFlags[1] = 0;
  Install(std::move(data));
}
