#include "Clouds/KORCldServices.h"

#include "KORCldBlockArray.h"
#include "KORCldFlgWord.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORRawColldouble.h"
#include "KORRawCollfloat.h"
#include "KORRawCollint.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

void KORCldRaiseItemRange(int iCount) { KORGeoThrowInError(5, "GeoObInInvalidInputValueBetween", "NoItem", 1, iCount); }

void KORCldRaiseBadPower(int) { KORGeoThrowInError(5, "GeoObInInvalidInputValueBetween", "Power", 0, 31); }

void KORCldServices::RaiseShouldBeA(const char* iArgument, const char* iClass)
{
  KORGeoThrowIntError(6, "GeoObIntShouldBeA", iArgument, iClass);
}

void KORCldServices::RaiseMethodCall(const char* iOperation, const char* iClass)
{
  if (iClass)
    KORGeoThrowIntError(7, "GeoObIntMethodCall", iOperation, iClass);
  KORGeoThrowIntError(7, "GeoObIntMethodCall", iOperation);
}

void KORCldServices::RaiseBadRecord() { KORTOVRecordValues::Refuse(); }

bool KORCldServices::IsCoordinate(double iValue) { return std::fabs(iValue) <= MaxCoordinate; }

void KORCldServices::RequireDistance(double iDistance)
{
  if (!std::isfinite(static_cast<float>(iDistance)))
    RaiseBadRecord();
}

void KORCldServices::RequireSearch(const double* iCentre, double iRadius)
{
  if (!std::isfinite(iCentre[0]) || !std::isfinite(iCentre[1]) || !std::isfinite(iCentre[2]))
    KORGeoThrowInputError(0x2000d, "search centre");
  if (!(iRadius >= 0.0))
    KORGeoThrowInputError(0x20009, "search radius", 0.0, std::numeric_limits<double>::infinity());
}

void KORCldServices::RaiseInputType(const char* iArgument)
{
  KORGeoThrowInError(6, "GeoObInInvalidInputType", iArgument);
}

void KORCldServices::RaiseBetween(const char* iName, int iLow, int iHigh)
{
  KORGeoThrowInError(5, "GeoObInInvalidInputValueBetween", iName, iLow, iHigh);
}

void KORCldServices::StreamBox(KORTOVStream& ioStream, const KORMathBox* iBox)
{
  double values[6] = {1.0, 0.0, 0.0, -1.0, 0.0, 0.0};
  if (iBox && !iBox->IsEmpty())
    iBox->GetExtremities(values[0], values[1], values[2], values[3], values[4], values[5]);
  for (double value : values)
    ioStream.WriteDouble(value);
}

std::unique_ptr<KORMathBox> KORCldServices::UnStreamBox(KORTOVStream& ioStream)
{
  const std::vector<double> values = KORTOVRecordValues::ReadFinite(ioStream, 6);
  if (values[0] > values[3])
    return nullptr;
  return std::make_unique<KORMathBox>(values[0], values[1], values[2], values[3], values[4], values[5]);
}

long KORCldServices::ReadCount(KORTOVStream& ioStream, long iItemBytes)
{
  KORTOVRecordValues::RequireRoom(ioStream, 4);
  long count = 0;
  ioStream.ReadLong(count);
  if (count < 0 || count > MaxRecordCount)
    RaiseBadRecord();
  KORTOVRecordValues::RequireItems(ioStream, count, iItemBytes);
  return count;
}

void KORCldServices::RequireLinkCount(KORTOVStream& ioStream, unsigned long iCount)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links != iCount)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
}

void KORCldServices::ChunkWriter::PutFloat(float iValue) { PutWord(std::bit_cast<unsigned int>(iValue)); }

void KORCldServices::ChunkWriter::Flush()
{
  if (_used > 0)
    _stream.WriteUChar(_bytes, _used);
  _used = 0;
}

void KORCldServices::StreamFlag(KORTOVStream& ioStream, const KORCldFlgWord& iFlag)
{
  unsigned char bytes[4];
  iFlag.FlagToUChars(bytes);
  ioStream.WriteUChar(bytes, 4);
}

unsigned int KORCldServices::UnStreamFlagWord(KORTOVStream& ioStream)
{
  KORTOVRecordValues::RequireRoom(ioStream, 4);
  unsigned char bytes[4];
  ioStream.ReadUChar(bytes, 4);
  using Word = unsigned int;
  return (Word{bytes[0]} << 24) | (Word{bytes[1]} << 16) | (Word{bytes[2]} << 8) | Word{bytes[3]};
}

void KORCldServices::OutputCandidates(std::vector<Candidate>& ioCandidates, KORRawCollint& oIndexes,
                                      KORRawColldouble& oDistances)
{
  if (ioCandidates.size() > 1)
    std::stable_sort(ioCandidates.begin(), ioCandidates.end(),
                     [](const Candidate& iA, const Candidate& iB) { return iA.distance < iB.distance; });
  int largest = 0;
  for (const Candidate& candidate : ioCandidates)
    largest = std::max(largest, candidate.index);
  std::vector<bool> listed(static_cast<std::size_t>(largest) + 1, false);
  for (const Candidate& candidate : ioCandidates)
  {
    if (listed[static_cast<std::size_t>(candidate.index)])
      continue;
    listed[static_cast<std::size_t>(candidate.index)] = true;
    oIndexes.Append(candidate.index);
    oDistances.Append(candidate.distance);
  }
}

void KORCldServices::ToFloatDistances(const KORRawColldouble& iDistances, KORRawCollfloat& oDistances)
{
  oDistances.RemoveAll();
  for (double distance : iDistances)
    oDistances.Append(static_cast<float>(distance));
}

void KORCldServices::BoxOfPoints::Add(double iX, double iY, double iZ)
{
  const double xyz[3] = {iX, iY, iZ};
  for (int k = 0; k < 3; ++k)
  {
    _low[k] = _empty || xyz[k] < _low[k] ? xyz[k] : _low[k];
    _high[k] = _empty || xyz[k] > _high[k] ? xyz[k] : _high[k];
  }
  _empty = false;
}

void KORCldServices::BoxOfPoints::StoreIn(KORMathBox& ioBox) const
{
  if (!_empty)
    ioBox.SetExtremities(_low[0], _low[1], _low[2], _high[0], _high[1], _high[2]);
}
