// Loads a root container from the bytes given, as a file is loaded, then writes what was read and
// reads it again. The stream test classes (points, nodes with links, an older node format and a
// persistent attribute) are linked in, so that object records and attribute sections are reached.
// Bytes that start as a document file are read as a document instead: what a read gives, written and
// read again, must write the same bytes.

#include "KORCrc32.h"
#include "KORError.h"
#include "KORFeatureDocument.h"
#include "KORRootContainerTOV.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>
#include <sstream>
#include <string>

namespace
{
// A new explicit root, closed and released at the end of the scope.
class Root
{
public:
  Root() : _root(new KORRootContainerTOV(KORTOVExplicit)) {}
  ~Root()
  {
    _root->RemoveAll();
    if (KORBaseUnknown* itf = _root->GetInterface())
      itf->Release();
  }
  Root(const Root&) = delete;
  Root& operator=(const Root&) = delete;
  KORRootContainerTOV* operator->() const { return _root; }

private:
  KORRootContainerTOV* _root;
};

bool Load(Root& ioRoot, const std::string& iBytes)
{
  std::istringstream file(iBytes);
  try
  {
    const KORTOVVersionDefinition* version = nullptr;
    ioRoot->ReadFile(file, &version);
    return version != nullptr;
  }
  catch (const KORError&)
  {
    return false;
  }
}
} // namespace

namespace
{
constexpr char DocumentMagic[] = "KORDOC";

// Nearly every change to a checked file (version 2 on) would stop at its check: the check is made to
// hold so that the decoder behind it is reached.
std::vector<uint8_t> WithCheckHolding(const uint8_t* iData, size_t iSize)
{
  std::vector<uint8_t> bytes(iData, iData + iSize);
  constexpr size_t VersionAt = 8;
  if (bytes.size() < VersionAt + 8 || bytes[VersionAt] < 2)
    return bytes;
  const size_t body = bytes.size() - 4;
  const uint32_t check = KORCrc32(bytes.data(), body);
  for (size_t i = 0; i < 4; ++i)
    bytes[body + i] = static_cast<uint8_t>(check >> (8 * i));
  return bytes;
}

// A read document written, read and written again gives the same bytes; anything else is a fault.
void ReadDocument(const uint8_t* iData, size_t iSize)
{
  const std::vector<uint8_t> bytes = WithCheckHolding(iData, iSize);
  auto* first = new KORFeatureDocument;
  auto* second = new KORFeatureDocument;
  if (first->LoadFromBytes(bytes.data(), bytes.size()) == 0)
  {
    const std::vector<unsigned char> written = first->SaveToBytes();
    if (second->LoadFromBytes(written.data(), written.size()) != 0 || second->SaveToBytes() != written)
      __builtin_trap();
  }
  first->Release();
  second->Release();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  // The reader reports every refused stream on the modeler's outputs.
  KORTOVOutput::_std_out.SetStream(nullptr);
  KORTOVOutput::_std_err.SetStream(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize)
{
  if (iSize >= sizeof DocumentMagic - 1 && std::memcmp(iData, DocumentMagic, sizeof DocumentMagic - 1) == 0)
  {
    ReadDocument(iData, iSize);
    return 0;
  }
  Root first;
  if (!Load(first, std::string(reinterpret_cast<const char*>(iData), iSize)))
    return 0;
  std::ostringstream written;
  try
  {
    first->WriteFile(written, nullptr, KORTOVContainer::KORTOVWriteAll);
  }
  catch (const KORError&)
  {
    return 0;
  }
  Root second;
  Load(second, written.str());
  return 0;
}
