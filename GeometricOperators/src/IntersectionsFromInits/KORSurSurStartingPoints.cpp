#include "IntersectionsFromInits/KORSurSurStartingPoints.h"

#include "KORGeoOpeThrow.h"
#include "KORGetEnv.h"

#include <cmath>
#include <cstddef>
#include <fstream>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>

namespace
{
[[noreturn]] void RaiseBadStartingPoints()
{
  KORGeoOpeThrowInputError(0x20003, "istream", "SetStartingPointsFromStream", "KORIntersectionSurSur");
}

// Every read is checked at once, so a short or garbled file stops where it goes wrong.
template <class Value>
Value ReadValue(std::istream& ioStream)
{
  Value value{};
  if (!(ioStream >> value))
    RaiseBadStartingPoints();
  if constexpr (std::is_floating_point_v<Value>)
  {
    if (!std::isfinite(value))
      RaiseBadStartingPoints();
  }
  return value;
}

// Values are appended as they read: a count that the stream does not hold allocates little.
void ReadValues(std::istream& ioStream, std::size_t iCount, std::vector<double>& oValues)
{
  oValues.clear();
  for (std::size_t i = 0; i < iCount; ++i)
    oValues.push_back(ReadValue<double>(ioStream));
}

// The flag is written as a raw character on a line of its own: any byte, blanks included, reads back.
unsigned char ReadFlag(std::istream& ioStream)
{
  ioStream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  const std::istream::int_type flag = ioStream.get();
  if (!ioStream || flag == std::istream::traits_type::eof())
    RaiseBadStartingPoints();
  return static_cast<unsigned char>(flag);
}
} // namespace

KORSurSurStartingPoints KORReadStartingPoints(std::istream& ioStream)
{
  KORSurSurStartingPoints record;
  record.tags[0] = ReadValue<unsigned long>(ioStream);
  record.tags[1] = ReadValue<unsigned long>(ioStream);
  const long count = ReadValue<long>(ioStream);
  if (count < 0 || count > KORMaxStartingPointsInFile)
    RaiseBadStartingPoints();
  const std::size_t values = 4 * static_cast<std::size_t>(count);
  ReadValues(ioStream, values, record.points);
  record.hasSigns = ReadValue<long>(ioStream) != 0;
  if (record.hasSigns)
  {
    for (long i = 0; i < count; ++i)
      record.signs.push_back(ReadValue<long>(ioStream));
  }
  record.hasTangents = ReadValue<long>(ioStream) != 0;
  if (record.hasTangents)
    ReadValues(ioStream, values, record.tangents);
  record.flag = ReadFlag(ioStream);
  KORSurSurInitsOptions& options = record.options;
  options.convergeInit = ReadValue<long>(ioStream);
  options.reachBoundary[0] = ReadValue<long>(ioStream);
  options.reachBoundary[1] = ReadValue<long>(ioStream);
  options.nonCutting = ReadValue<long>(ioStream);
  options.onlyBetweenInits = ReadValue<long>(ioStream);
  return record;
}

void KORWriteStartingPoints(std::ostream& ioStream, const KORSurSurStartingPoints& iRecord)
{
  ioStream << std::setprecision(16);
  ioStream << iRecord.tags[0] << '\n' << iRecord.tags[1] << '\n';
  const long count = iRecord.GetNumberOfPoints();
  ioStream << count << '\n';
  for (long i = 0; i < count; ++i)
  {
    const double* point = iRecord.points.data() + 4 * i;
    ioStream << point[0] << ' ' << point[1] << ' ' << point[2] << ' ' << point[3] << '\n';
  }
  ioStream << (iRecord.hasSigns ? 1 : 0) << '\n';
  if (iRecord.hasSigns)
  {
    for (const KORIntersectionSign sign : iRecord.signs)
      ioStream << sign << '\n';
  }
  ioStream << (iRecord.hasTangents ? 1 : 0) << '\n';
  if (iRecord.hasTangents)
  {
    for (const double value : iRecord.tangents)
      ioStream << value << '\n';
  }
  ioStream.put(static_cast<char>(iRecord.flag));
  ioStream << '\n' << iRecord.options.convergeInit << '\n';
}

void KORWriteInitsOptions(std::ostream& ioStream, const KORSurSurInitsOptions& iOptions)
{
  ioStream << iOptions.reachBoundary[0] << ' ' << iOptions.reachBoundary[1] << '\n'
           << iOptions.nonCutting << '\n'
           << iOptions.onlyBetweenInits << '\n';
}

std::filesystem::path KORStartingPointsDebugPath()
{
  const char* directory = KORGetEnv("KORMK_NTOV");
  if (!directory || !*directory)
    return {};
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error) || error)
    return {};
  return std::filesystem::path(directory) / "KORMK_SurSurWithInits.txt";
}

bool KOROpenDebugFile(const std::filesystem::path& iPath, bool iAppend, std::ofstream& oFile)
{
  if (iPath.empty())
    return false;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(iPath, error);
  // A link could send the write anywhere the process may write: only a plain file or none is taken.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return false;
  oFile.open(iPath, iAppend ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
  return oFile.is_open();
}
