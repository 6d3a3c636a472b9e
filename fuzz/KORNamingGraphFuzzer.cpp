// Reads a naming graph from the bytes given, into a fresh graph and into one that holds items
// already. What a graph accepts must write a stream that a fresh graph reads and writes again to the
// same bytes; a failure of that is reported as a crash.

#include "KORBrpBridge.h"
#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpOStream.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// A graph released at the end of the scope.
class Graph
{
public:
  Graph() : _graph(new KORBrpGraph()) {}
  ~Graph() { _graph->Release(); }
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  KORBrpGraph* operator->() const { return _graph; }

private:
  KORBrpGraph* _graph;
};

bool Read(Graph& ioGraph, const unsigned char* iBytes, size_t iSize)
{
  try
  {
    ioGraph->Read(iBytes, static_cast<long>(iSize));
    return true;
  }
  catch (const KORBrpError&)
  {
    return false;
  }
}

Bytes Write(const Graph& iGraph)
{
  unsigned char* buffer = nullptr;
  long length = 0;
  iGraph->Write(buffer, length);
  Bytes bytes(buffer, buffer + length);
  delete[] buffer;
  return bytes;
}

[[noreturn]] void Fail(const char* iWhat)
{
  std::fprintf(stderr, "naming graph fuzzer: %s\n", iWhat);
  std::abort();
}

// The stream of iGraph reads into a fresh graph, which writes the same bytes.
void ExpectStableStream(const Graph& iGraph)
{
  const Bytes written = Write(iGraph);
  Graph again;
  if (!Read(again, written.data(), written.size()))
    Fail("a stream written from an accepted one is refused");
  if (Write(again) != written)
    Fail("a stream written from an accepted one writes other bytes");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  // Every refused record is reported on the graph's outputs.
  brpCout.SetStream(nullptr);
  brpCerr.SetStream(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize)
{
  Graph fresh;
  if (!Read(fresh, iData, iSize))
    return 0;
  ExpectStableStream(fresh);
  // A graph with a scope, a node and a bridge of its own reads the same bytes beside them.
  Graph holding;
  KORBrpScope* own = holding->CreateScope(1, 1);
  own->CreateNode();
  holding->CreateBridge(nullptr)->SetAssociatedEle(own->GetBrpEle());
  if (!Read(holding, iData, iSize))
    Fail("a stream read by a fresh graph is refused by one that holds items");
  ExpectStableStream(holding);
  return 0;
}
