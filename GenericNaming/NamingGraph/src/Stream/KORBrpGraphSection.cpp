#include "KORBrpGraphSection.h"

#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphImage.h"
#include "KORBrpGraphReader.h"
#include "KORBrpStream.h"


int KORSaveNamingGraphSection(const KORBrpGraph& iGraph, std::vector<unsigned char>& oBytes)
{
  oBytes.clear();
  try
  {
    KORBrpStream stream;
    iGraph.Stream(stream);
    const auto* bytes = static_cast<const unsigned char*>(stream.GetBuffer());
    oBytes.assign(bytes, bytes + stream.GetLength());
  }
  catch (const KORBrpError& error)
  {
    oBytes.clear();
    return static_cast<int>(error.GetId());
  }
  return 0;
}

int KORLoadNamingGraphSection(const unsigned char* iBytes, size_t iLength, KORBrpGraph& ioGraph)
{
  constexpr int kUnreadable = 0x20003;
  if (!iBytes && iLength)
    return kUnreadable;
  KORBrpGraphImage image;
  try
  {
    KORBrpStream stream(iBytes, static_cast<unsigned long>(iLength));
    KORBrpDecodeGraph(stream, image, 0);
    // The section is the stream, whole: bytes after it are damage, not padding.
    if (stream.GetRemaining() != 0)
      return kUnreadable;
  }
  catch (const KORBrpError& error)
  {
    return static_cast<int>(error.GetId());
  }
  KORBrpGraphReader::Build(ioGraph, image);
  return 0;
}
