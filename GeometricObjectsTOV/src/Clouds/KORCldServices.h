#ifndef KORCldServices_h
#define KORCldServices_h

// What the cloud classes share: their errors, the box at the end of every record, the output arrays
// handed to callers, the reading of counted arrays, and the ordering of search results.

#include "KORRawColldouble.h"

#include <memory>
#include <vector>

class KORCldFlgWord;
class KORMathBox;
class KORRawCollfloat;
class KORRawCollint;
class KORTOVStream;

namespace KORCldServices
{
// Type codes of the cloud classes.
inline constexpr unsigned int SetOfPointsCode = 0x0E000002u;
inline constexpr unsigned int BodyCode = 0x0D110004u;
inline constexpr unsigned int CellCode = 0x0D120004u;
inline constexpr unsigned int UniCellCode = 0x0D121005u;
inline constexpr unsigned int CloudCode = 0x0D121106u;
inline constexpr unsigned int ScanCode = 0x0D121206u;
inline constexpr unsigned int GridCode = 0x0D121306u;
inline constexpr unsigned int PolygonCode = 0x0D121406u;
inline constexpr unsigned int MultiCellCode = 0x0D122005u;
inline constexpr unsigned int SetOfScansCode = 0x0D122206u;
inline constexpr unsigned int SetOfGridsCode = 0x0D122306u;
inline constexpr unsigned int UniCellGeoCode = 0x0D200003u;
inline constexpr unsigned int CloudGeoCode = 0x0D210004u;
inline constexpr unsigned int ScanGeoCode = 0x0D220004u;
inline constexpr unsigned int GridGeoCode = 0x0D230004u;
inline constexpr unsigned int PolygonGeoCode = 0x0D240004u;

// Largest count a record may announce (points, positions, triangles, flags): well below the values
// whose products by 3 or 7 overflow an int.
inline constexpr long MaxRecordCount = 1L << 26;

// Largest magnitude of a cloud coordinate. Points are kept in single precision: a larger double
// rounds to an infinite float, and the distances between points (the characteristic distance of an
// older cloud is 1.1 times a mean one) would overflow.
inline constexpr double MaxCoordinate = 1e37;
// A coordinate within MaxCoordinate (NaN is not).
bool IsCoordinate(double iValue);
// Refuses (RaiseBadRecord) iCount values unless each is a coordinate: what a record reader refuses,
// the setters refuse before they change anything.
template <class Real>
void RequireCoordinates(const Real* iValues, long iCount);
// A characteristic distance as kept: a finite float.
void RequireDistance(double iDistance);
// The centre and radius of a search: input error 0x2000d for a centre that is not finite, 0x20009
// for a radius that is negative or NaN.
void RequireSearch(const double* iCentre, double iRadius);

// Internal error id 6 "GeoObIntShouldBeA" (iArgument, iClass).
[[noreturn]] void RaiseShouldBeA(const char* iArgument, const char* iClass);
// Internal error id 7 "GeoObIntMethodCall" naming the operation (and the class when given).
[[noreturn]] void RaiseMethodCall(const char* iOperation, const char* iClass = nullptr);
// Internal error id 4 "GeoObIntInvalidParameterValue": a record that no writer makes.
[[noreturn]] void RaiseBadRecord();
// Input error id 6 "GeoObInInvalidInputType" (iArgument).
[[noreturn]] void RaiseInputType(const char* iArgument);
// Input error id 5 "GeoObInInvalidInputValueBetween" (iName, iLow, iHigh).
[[noreturn]] void RaiseBetween(const char* iName, int iLow, int iHigh);

// The six doubles of the cached box that end every record: 1, 0, 0, -1, 0, 0 for none or an empty
// one. The reader gives null for that, and refuses values that are not finite.
void StreamBox(KORTOVStream& ioStream, const KORMathBox* iBox);
std::unique_ptr<KORMathBox> UnStreamBox(KORTOVStream& ioStream);

// Counted arrays of a record: a Long count in [0, MaxRecordCount] whose items (of iItemBytes each)
// fit in what is left of the record, else the record is refused.
long ReadCount(KORTOVStream& ioStream, long iItemBytes);
// The linked-object count of a record that must link exactly iCount objects (else refused).
void RequireLinkCount(KORTOVStream& ioStream, unsigned long iCount);

// Fields of a record gathered in a buffer and written by chunks, for the arrays of a million points:
// 32-bit words in the stream's little-endian order, and raw bytes. Flush writes what is left; the
// caller flushes before writing to the stream by another way.
class ChunkWriter
{
public:
  explicit ChunkWriter(KORTOVStream& ioStream) : _stream(ioStream) {}
  ChunkWriter(const ChunkWriter&) = delete;
  ChunkWriter& operator=(const ChunkWriter&) = delete;

  void PutWord(unsigned int iWord)
  {
    if (_used + 4 > static_cast<int>(sizeof(_bytes)))
      Flush();
    for (int b = 0; b < 4; ++b)
      _bytes[_used++] = static_cast<unsigned char>(iWord >> (8 * b));
  }
  void PutLong(long iValue) { PutWord(static_cast<unsigned int>(iValue)); }
  void PutFloat(float iValue);
  void PutBytes(const unsigned char* iBytes, int iCount)
  {
    if (_used + iCount > static_cast<int>(sizeof(_bytes)))
      Flush();
    for (int b = 0; b < iCount; ++b)
      _bytes[_used++] = iBytes[b];
  }
  void Flush();

private:
  KORTOVStream& _stream;
  unsigned char _bytes[8192];
  int _used = 0;
};

// A flag word's four bytes, read without changing the destination when the stream is short.
void StreamFlag(KORTOVStream& ioStream, const KORCldFlgWord& iFlag);
unsigned int UnStreamFlagWord(KORTOVStream& ioStream);

// The output array of a list operation: ioArray itself, or a new[] array of iCount items when it is
// null and iCount is positive (the caller deletes it with delete[]).
template <class T>
T* OutputArray(T*& ioArray, long iCount)
{
  if (!ioArray && iCount > 0)
    ioArray = new T[static_cast<std::size_t>(iCount)];
  return ioArray;
}

// Search results: candidates (index, distance) ordered by increasing distance (equal distances keep
// their order), each index kept once at its smallest distance, appended to the outputs.
struct Candidate
{
  double distance;
  int index;
};
void OutputCandidates(std::vector<Candidate>& ioCandidates, KORRawCollint& oIndexes, KORRawColldouble& oDistances);

// The search in floats of the cloud classes: iSelf's search in doubles, its distances given back as floats.
void ToFloatDistances(const KORRawColldouble& iDistances, KORRawCollfloat& oDistances);
template <class Self>
void SearchInFloats(const Self& iSelf, const float* iCoords, KORRawCollint& oIndices, KORRawCollfloat& oDistances,
                    float iRadius)
{
  const double coords[3] = {iCoords[0], iCoords[1], iCoords[2]};
  KORRawColldouble distances;
  iSelf.SearchIndex(coords, oIndices, distances, static_cast<double>(iRadius));
  ToFloatDistances(distances, oDistances);
}

// The extremities of points added one by one, given to a box when at least one point came.
class BoxOfPoints
{
public:
  void Add(double iX, double iY, double iZ);
  void StoreIn(KORMathBox& ioBox) const;

private:
  bool _empty = true;
  double _low[3] = {0.0, 0.0, 0.0};
  double _high[3] = {0.0, 0.0, 0.0};
};
template <class Real>
void RequireCoordinates(const Real* iValues, long iCount)
{
  for (long i = 0; i < iCount; ++i)
    if (!IsCoordinate(static_cast<double>(iValues[i])))
      RaiseBadRecord();
}
} // namespace KORCldServices

#endif
