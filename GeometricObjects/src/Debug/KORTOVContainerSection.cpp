#include "KORTOVContainerSection.h"

#include "KORTOVEntryPoints.h"
#include "KORError.h"

#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

namespace
{
constexpr int kNoContainer = 1;
// The id the container stream gives a stream it cannot read.
constexpr int kBadContainerStream = 0x20013;

// Reads the caller's bytes in place.
class KORTOVSectionBuffer final : public std::streambuf
{
public:
  KORTOVSectionBuffer(const unsigned char* iBytes, size_t iLength)
  {
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(iBytes));
    setg(begin, begin, begin + iLength);
  }
};
} // namespace

int KORSaveTOVContainerSection(const KORGeoFactory* iFactory, std::vector<unsigned char>& oBytes)
{
  oBytes.clear();
  if (!iFactory)
    return kNoContainer;
  std::ostringstream stream;
  try
  {
    KORSaveTOVContainer(iFactory, stream);
  }
  catch (const KORError& error)
  {
    return static_cast<int>(error.GetId());
  }
  const std::string bytes = std::move(stream).str();
  // Nothing written: no implementation, or a factory that is no root container.
  if (bytes.empty())
    return kNoContainer;
  oBytes.assign(bytes.begin(), bytes.end());
  return 0;
}

int KORLoadTOVContainerSection(const unsigned char* iBytes, size_t iLength, KORGeoFactory*& oFactory)
{
  oFactory = nullptr;
  if (!iBytes && iLength)
    return kBadContainerStream;
  KORTOVSectionBuffer buffer(iBytes, iBytes ? iLength : 0);
  std::istream stream(&buffer);
  KORGeoFactory* read = nullptr;
  try
  {
    read = KORLoadTOVContainer(stream);
  }
  catch (const KORError& error)
  {
    return static_cast<int>(error.GetId());
  }
  if (!read)
    return kNoContainer;
  if (stream.peek() != std::char_traits<char>::eof())
  {
    KORCloseTOVContainer(read);
    return kBadContainerStream;
  }
  oFactory = read;
  return 0;
}
