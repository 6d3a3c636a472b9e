#include "KORGeometryTOV.h"

#include "KORCldSetOfPoints.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORInlineArray.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORParamData.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Knots read without an allocation.
constexpr std::size_t kReadKnots = 16;

// A count read from the stream that cannot be right: the container is corrupted.
[[noreturn]] void RaiseCorrupted() { KORGeoThrowInternalError(0x20012); }

// iCount items of iItemBytes each must fit in what the stream has left.
void CheckRoom(const KORTOVStream& iStream, int64_t iCount, int64_t iItemBytes)
{
  // A corrupted count times the item size can overflow: a product that does not fit is beyond any stream.
  int64_t bytes = 0;
  if (iCount < 0 || __builtin_mul_overflow(iCount, iItemBytes, &bytes) ||
      bytes > int64_t(iStream.GetRemainingLength()))
    RaiseCorrupted();
}

void WriteDoubles(KORTOVStream& ioStream, const double* iValues, long iCount)
{
  ioStream.WriteDoubles(iValues, iCount);
}

std::vector<double> ReadDoubles(KORTOVStream& ioStream, long iCount)
{
  CheckRoom(ioStream, iCount, 8);
  std::vector<double> values(static_cast<std::size_t>(iCount));
  ioStream.ReadDoubles(values.data(), iCount);
  KORTOVRecordValues::RequireFinite(values.data(), values.size());
  return values;
}

// Coordinates, one section of the stream each way.
template <class Vector, int Count>
void WriteCoordinates(KORTOVStream& ioStream, const Vector& iVector)
{
  double coordinates[3] = {iVector.GetX(), iVector.GetY(), 0.0};
  if constexpr (Count == 3)
    coordinates[2] = iVector.GetZ();
  ioStream.WriteDoubles(coordinates, Count);
}

double ReadDouble(KORTOVStream& ioStream) { return KORTOVRecordValues::ReadFinite(ioStream); }

long ReadLong(KORTOVStream& ioStream)
{
  long value = 0;
  ioStream.ReadLong(value);
  return value;
}

// Dimension, count and periodic flag of a point set, checked against what the stream holds.
struct SetHeader
{
  long dimension;
  long count;
  long periodic;
};

SetHeader ReadSetHeader(KORTOVStream& ioStream)
{
  SetHeader header{ReadLong(ioStream), ReadLong(ioStream), ReadLong(ioStream)};
  if (header.dimension < 1 || header.count < 0)
    RaiseCorrupted();
  CheckRoom(ioStream, int64_t(header.dimension) * header.count, 8);
  return header;
}

void ReadPoints(KORTOVStream& ioStream, const SetHeader& iHeader, KORMathSetOfPointsND& ioSet)
{
  const std::vector<double> coordinates = ReadDoubles(ioStream, iHeader.dimension * iHeader.count);
  for (long i = 0; i < iHeader.count; ++i)
    ioSet.AddPoint(coordinates.data() + i * iHeader.dimension);
  ioSet.SetPeriodic(iHeader.periodic == 1);
}

void WritePoints(KORTOVStream& ioStream, const KORMathSetOfPointsND& iSet)
{
  ioStream.WriteLong(iSet.GetDimension());
  ioStream.WriteLong(iSet.GetNumberOfPoints());
  ioStream.WriteLong(iSet.IsPeriodic() ? 1 : 0);
  WriteDoubles(ioStream, iSet.GetPoints(), iSet.GetDimension() * iSet.GetNumberOfPoints());
}
} // namespace

// Parameters and limits

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORParamData& iData)
{
  ioStream.WriteDouble(iData.localParam);
  ioStream.WriteLong(iData.arcNumber);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORParamData& oData)
{
  oData.localParam = ReadDouble(ioStream);
  oData.arcNumber = ReadLong(ioStream);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORCrvParam& iParam)
{
  StreamData(ioStream, iParam.GetParamData());
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORCrvParam& oParam, const KORCrvParamReference* iReference)
{
  KORParamData data;
  UnStreamData(ioStream, data);
  oParam.SetParam(data, iReference);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORCrvLimits& iLimits)
{
  ioStream.WriteDouble(iLimits.GetLowLocalParam());
  ioStream.WriteDouble(iLimits.GetHighLocalParam());
  ioStream.WriteLong(iLimits.GetLowArcNumber());
  ioStream.WriteLong(iLimits.GetHighArcNumber());
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORCrvLimits& oLimits,
                                  const KORCrvParamReference* iReference)
{
  KORParamData low;
  KORParamData high;
  low.localParam = ReadDouble(ioStream);
  high.localParam = ReadDouble(ioStream);
  low.arcNumber = ReadLong(ioStream);
  high.arcNumber = ReadLong(ioStream);
  oLimits.SetExtremities(low, high, iReference);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORSurParam& iParam)
{
  ioStream.WriteDouble(iParam.GetLocalParamU());
  ioStream.WriteDouble(iParam.GetLocalParamV());
  ioStream.WriteLong(iParam.GetPatchNumberU());
  ioStream.WriteLong(iParam.GetPatchNumberV());
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORSurParam& oParam, const KORSurParamReference* iReference)
{
  KORParamData u;
  KORParamData v;
  u.localParam = ReadDouble(ioStream);
  v.localParam = ReadDouble(ioStream);
  u.arcNumber = ReadLong(ioStream);
  v.arcNumber = ReadLong(ioStream);
  oParam.SetParam(u, v, iReference);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORSurLimits& iLimits)
{
  KORSurParam low;
  KORSurParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  ioStream.WriteDouble(low.GetLocalParamU());
  ioStream.WriteDouble(low.GetLocalParamV());
  ioStream.WriteDouble(high.GetLocalParamU());
  ioStream.WriteDouble(high.GetLocalParamV());
  ioStream.WriteLong(low.GetPatchNumberU());
  ioStream.WriteLong(low.GetPatchNumberV());
  ioStream.WriteLong(high.GetPatchNumberU());
  ioStream.WriteLong(high.GetPatchNumberV());
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORSurLimits& oLimits,
                                  const KORSurParamReference* iReference)
{
  KORParamData lowU;
  KORParamData lowV;
  KORParamData highU;
  KORParamData highV;
  for (KORParamData* data : {&lowU, &lowV, &highU, &highV})
    data->localParam = ReadDouble(ioStream);
  for (KORParamData* data : {&lowU, &lowV, &highU, &highV})
    data->arcNumber = ReadLong(ioStream);
  oLimits.SetExtremities(lowU, lowV, highU, highV, iReference);
}

// Knot vectors

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORKnotVector& iKnotVector)
{
  const long count = iKnotVector.GetNumberOfKnots();
  ioStream.WriteLong(iKnotVector.GetDegree());
  ioStream.WriteLong(iKnotVector.IsPeriodic());
  ioStream.WriteLong(iKnotVector.IsUniform());
  ioStream.WriteLong(count);
  ioStream.WriteLong(iKnotVector.GetIndexOffset());
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  WriteDoubles(ioStream, knots, count);
  for (long rank = 1; rank <= count; ++rank)
    ioStream.WriteLong(iKnotVector.GetKnotMultiplicity(rank));
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORKnotVector& oKnotVector)
{
  long fields[5] = {0, 0, 0, 0, 0};
  ioStream.ReadLongs(fields);
  const long degree = fields[0];
  const long periodic = fields[1];
  const long uniform = fields[2];
  const long count = fields[3];
  const long indexOffset = fields[4];
  if (count <= 0)
    return;
  // A knot vector holds its counts in shorts.
  if (count > INT16_MAX)
    RaiseCorrupted();
  CheckRoom(ioStream, count, 8 + 4);
  // The usual counts are read on the stack, the vector copies them into its own inline room.
  KORInlineArray<double, kReadKnots> knots;
  knots.resize_for_overwrite(static_cast<std::size_t>(count));
  KORInlineArray<long, kReadKnots> multiplicities;
  multiplicities.resize_for_overwrite(static_cast<std::size_t>(count));
  ioStream.ReadDoublesAndLongs(knots.data(), multiplicities.data(), count);
  // Knots that do not increase make arcs of no length, or of negative length, which evaluation
  // divides by. A knot within the model is finite, so this pass refuses NaN and infinities too.
  KORTOVRecordValues::RequireIncreasing(knots.data(), knots.size());
  KORTOVRecordValues::RequireWithinModel(knots.data(), knots.size());
  if (uniform)
  {
    if (count < 2)
      RaiseCorrupted();
    // The offset written is kept: reading it back as 0 would renumber the arcs the curve's limits
    // and parameters refer to.
    oKnotVector.SetUniformKnotVector(degree, periodic, count - 1, knots[0], knots[1] - knots[0], indexOffset);
    return;
  }
  oKnotVector.SetReadKnotVector(degree, periodic, count, knots.data(), multiplicities.data(), indexOffset);
}

// Points, vectors and axes

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathPoint& iPoint)
{
  WriteCoordinates<KORMathPoint, 3>(ioStream, iPoint);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathPoint& oPoint)
{
  double xyz[3];
  ioStream.ReadDoubles(xyz, 3);
  KORTOVRecordValues::RequireFinite(xyz, 3);
  oPoint = KORMathPoint(xyz[0], xyz[1], xyz[2]);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathVector& iVector)
{
  WriteCoordinates<KORMathVector, 3>(ioStream, iVector);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathVector& oVector)
{
  double xyz[3];
  ioStream.ReadDoubles(xyz, 3);
  oVector = KORMathVector(xyz[0], xyz[1], xyz[2]);
  KORTOVRecordValues::RequireSquareNorm(oVector);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathVector2D& iVector)
{
  WriteCoordinates<KORMathVector2D, 2>(ioStream, iVector);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathVector2D& oVector)
{
  double xy[2];
  ioStream.ReadDoubles(xy, 2);
  KORTOVRecordValues::RequireFinite(xy, 2);
  oVector = KORMathVector2D(xy[0], xy[1]);
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathAxis& iAxis)
{
  StreamData(ioStream, iAxis.GetOrigin());
  StreamData(ioStream, static_cast<const KORMathVector&>(iAxis.GetFirstDirection()));
  StreamData(ioStream, static_cast<const KORMathVector&>(iAxis.GetSecondDirection()));
  StreamData(ioStream, static_cast<const KORMathVector&>(iAxis.GetThirdDirection()));
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathAxis& oAxis)
{
  KORMathPoint origin;
  KORMathVector directions[3];
  UnStreamData(ioStream, origin);
  for (KORMathVector& direction : directions)
  {
    UnStreamData(ioStream, direction);
    KORTOVRecordValues::RequireLength(direction);
  }
  oAxis.SetOrigin(origin);
  oAxis.SetDirections(KORMathDirection(directions[0]), KORMathDirection(directions[1]),
                      KORMathDirection(directions[2]));
}

// Point sets

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathSetOfPointsND& iSet)
{
  WritePoints(ioStream, iSet);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathSetOfPointsND*& oSet)
{
  oSet = nullptr;
  const SetHeader header = ReadSetHeader(ioStream);
  auto set = std::make_unique<KORMathSetOfPointsND>(header.dimension, header.count);
  ReadPoints(ioStream, header, *set);
  oSet = set.release();
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathSetOfPointsNDTwoTangents& iSet)
{
  WritePoints(ioStream, iSet);
  WriteDoubles(ioStream, iSet.GetFirstTangent(), iSet.GetDimension());
  WriteDoubles(ioStream, iSet.GetLastTangent(), iSet.GetDimension());
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathSetOfPointsNDTwoTangents*& oSet)
{
  oSet = nullptr;
  const SetHeader header = ReadSetHeader(ioStream);
  auto set = std::make_unique<KORMathSetOfPointsNDTwoTangents>(header.dimension, header.count);
  ReadPoints(ioStream, header, *set);
  set->SetFirstTangent(ReadDoubles(ioStream, header.dimension).data());
  set->SetLastTangent(ReadDoubles(ioStream, header.dimension).data());
  oSet = set.release();
}

// Linked geometry

KORITOVObject* KORGeometryTOV::ReadLink(KORTOVStream& ioStream)
{
  KORITOVObject* object = nullptr;
  ioStream.ReadObject(object);
  return object;
}

namespace
{
// The link read as an interface of that kind; a link to another kind of object is a corrupted
// container.
template <class Itf>
Itf* LinkAs(KORITOVObject* iObject)
{
  if (!iObject)
    return nullptr;
  Itf* typed = dynamic_cast<Itf*>(iObject);
  if (!typed)
    RaiseCorrupted();
  return typed;
}
} // namespace

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORCurve*& oCurve, KORSubscription iKind)
{
  oCurve = LinkAs<KORCurve>(ReadLink(ioStream));
  SubscribeTo(oCurve, nullptr, iKind);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORSurface*& oSurface, KORSubscription iKind)
{
  oSurface = LinkAs<KORSurface>(ReadLink(ioStream));
  SubscribeTo(oSurface, nullptr, iKind);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORCldSetOfPoints*& oSet, KORSubscription iKind)
{
  oSet = LinkAs<KORCldSetOfPoints>(ReadLink(ioStream));
  SubscribeTo(oSet, nullptr, iKind);
}
