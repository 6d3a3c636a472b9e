#include "KORBrpGraphSection.h"

#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphImage.h"
#include "KORBrpGraphReader.h"
#include "KORBrpStream.h"
#include "KORDocument.h"
#include "KORDocumentSectionCodecs.h"

#include <memory>
#include <stdexcept>

namespace
{
// The bytes hold one whole, sound graph stream.
bool KORBrpGraphSectionIsSound(const unsigned char* iBytes, size_t iLength)
{
  if (!iBytes && iLength)
    return false;
  KORBrpGraphImage image;
  try
  {
    KORBrpStream stream(iBytes, static_cast<unsigned long>(iLength));
    KORBrpDecodeGraph(stream, image, 0);
    return stream.GetRemaining() == 0;
  }
  catch (const KORBrpError&)
  {
    return false;
  }
}

bool KORBrpWriteDocumentSection(const KORDocument& iDocument, std::vector<unsigned char>& ioBytes)
{
  const KORBrpGraph* graph = KORFindDocumentNamingGraph(&iDocument);
  if (!graph)
    return false;
  std::vector<unsigned char> bytes;
  if (KORSaveNamingGraphSection(*graph, bytes) != 0)
    throw std::runtime_error("the naming graph cannot be written");
  ioBytes.insert(ioBytes.end(), bytes.begin(), bytes.end());
  return true;
}

KORDocumentSectionCodecs::Attach KORBrpReadDocumentSection(const unsigned char* iBytes, std::size_t iLength)
{
  if (!KORBrpGraphSectionIsSound(iBytes, iLength))
    return nullptr;
  auto bytes = std::make_shared<const std::vector<unsigned char>>(iBytes, iBytes + iLength);
  return [bytes](KORDocument& ioDocument) {
    KORINamingContext_var context(static_cast<KORBaseUnknown*>(&ioDocument));
    auto* graph = new KORBrpGraph(context, context);
    // The bytes passed the same decoding above: reading them again cannot fail.
    KORLoadNamingGraphSection(bytes->data(), bytes->size(), *graph);
  };
}

// Registered while the library is loaded.
struct KORBrpSectionRegistration
{
  KORBrpSectionRegistration()
  {
    KORDocumentSectionCodecs::Register("KORBrpGraph", {KORBrpWriteDocumentSection, KORBrpReadDocumentSection});
  }
  ~KORBrpSectionRegistration() { KORDocumentSectionCodecs::Unregister("KORBrpGraph"); }
};
const KORBrpSectionRegistration BrpSectionRegistration;
} // namespace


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

KORBrpGraph* KORFindDocumentNamingGraph(const KORDocument* iDocument)
{
  if (!iDocument)
    return nullptr;
  const KORBaseUnknown* document = iDocument->GetImpl(0);
  for (KORBrpGraph* graph = KORBrpGraph::First(); graph; graph = graph->Next())
  {
    const KORINamingContext_var context = graph->GetNamingContext();
    if (context && context->GetImpl(0) == document)
      return graph;
  }
  return nullptr;
}
