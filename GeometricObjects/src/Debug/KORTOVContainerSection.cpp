#include "KORTOVContainerSection.h"

#include "KORDictionary.h"

#include "KORTOVEntryPoints.h"
#include "KORBaseUnknown.h"
#include "KORDocumentSectionCodecs.h"
#include "KORError.h"
#include "KORFeatureDocument.h"
#include "KORGeoFactory.h"

#include <istream>
#include <ostream>
#include <memory>
#include <stdexcept>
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

// Appends what the container stream writes to the caller's bytes: the stream goes into the document's
// file in one copy, with no buffer of its own to grow and copy again.
class KORTOVSectionSink final : public std::streambuf
{
public:
  explicit KORTOVSectionSink(std::vector<unsigned char>& ioBytes) : _bytes(ioBytes) {}

protected:
  std::streamsize xsputn(const char* iData, std::streamsize iCount) override
  {
    const auto* data = reinterpret_cast<const unsigned char*>(iData);
    _bytes.insert(_bytes.end(), data, data + iCount);
    return iCount;
  }
  int_type overflow(int_type iCharacter) override
  {
    if (!traits_type::eq_int_type(iCharacter, traits_type::eof()))
      _bytes.push_back(static_cast<unsigned char>(traits_type::to_char_type(iCharacter)));
    return traits_type::not_eof(iCharacter);
  }

private:
  std::vector<unsigned char>& _bytes;
};

// Appends the container's stream to ioBytes: 0, or what KORSaveTOVContainerSection answers; on
// failure ioBytes is as it was.
int KORTOVAppendContainerSection(const KORGeoFactory* iFactory, std::vector<unsigned char>& ioBytes)
{
  if (!iFactory)
    return kNoContainer;
  const std::size_t start = ioBytes.size();
  KORTOVSectionSink sink(ioBytes);
  std::ostream stream(&sink);
  try
  {
    KORSaveTOVContainer(iFactory, stream);
  }
  catch (const KORError& error)
  {
    ioBytes.resize(start);
    return static_cast<int>(error.GetId());
  }
  catch (...)
  {
    ioBytes.resize(start);
    throw;
  }
  // Nothing written: no implementation, or a factory that is no root container.
  return ioBytes.size() == start ? kNoContainer : 0;
}

// The user identifier of a document's root container.
constexpr const char* kDocumentContainerId = "KORTOVRootContainer";

// What a document holds for its root container: the container, closed when the document lets go.
class KORTOVDocumentRoot final : public KORBaseUnknown
{
public:
  explicit KORTOVDocumentRoot(KORGeoFactory* iFactory) : _factory(iFactory) {}
  ~KORTOVDocumentRoot() override { KORCloseTOVContainer(_factory); }
  KORTOVDocumentRoot(const KORTOVDocumentRoot&) = delete;
  KORTOVDocumentRoot& operator=(const KORTOVDocumentRoot&) = delete;
  KORGeoFactory* Factory() const { return _factory; }

  // The holder stands for its container among the document's roots: what it does not answer itself
  // (the container's visualisation, which the document's preview draws) the container answers, by
  // its own interfaces or by the extensions of its late type.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    if (KORBaseUnknown::QueryInterface(iIID, oPPV) == S_OK)
      return S_OK;
    KORBaseUnknown* container = _factory ? _factory->GetImpl(0) : nullptr;
    if (!container)
      return E_NOINTERFACE;
    if (container->QueryInterface(iIID, oPPV) == S_OK)
      return S_OK;
    return KORDictionary::Instance().QueryExtension(container, iIID, oPPV);
  }
  using KORBaseUnknown::QueryInterface;

private:
  KORGeoFactory* _factory;
};

bool KORTOVWriteDocumentSection(const KORDocument& iDocument, std::vector<unsigned char>& ioBytes)
{
  const KORGeoFactory* factory = KORGetDocumentTOVContainer(dynamic_cast<const KORFeatureDocument*>(&iDocument));
  if (!factory)
    return false;
  if (KORTOVAppendContainerSection(factory, ioBytes) != 0)
    throw std::runtime_error("the root container cannot be written");
  return true;
}

KORDocumentSectionCodecs::Attach KORTOVReadDocumentSection(const unsigned char* iBytes, std::size_t iLength)
{
  KORGeoFactory* factory = nullptr;
  if (KORLoadTOVContainerSection(iBytes, iLength, factory) != 0)
    return nullptr;
  // Closed with the last copy of the attach when no document took it (a later section was bad).
  std::shared_ptr<KORTOVDocumentRoot> root(new KORTOVDocumentRoot(factory), [](KORTOVDocumentRoot* iRoot) {
    iRoot->Release();
  });
  return [root](KORDocument& ioDocument) {
    if (auto* document = dynamic_cast<KORFeatureDocument*>(&ioDocument))
      document->AddContainer(kDocumentContainerId, root.get());
  };
}

// Registered while the library is loaded.
struct KORTOVSectionRegistration
{
  KORTOVSectionRegistration()
  {
    KORDocumentSectionCodecs::Register("KORTOVContainer", {KORTOVWriteDocumentSection, KORTOVReadDocumentSection});
  }
  ~KORTOVSectionRegistration() { KORDocumentSectionCodecs::Unregister("KORTOVContainer"); }
};
const KORTOVSectionRegistration TOVSectionRegistration;
} // namespace

int KORSaveTOVContainerSection(const KORGeoFactory* iFactory, std::vector<unsigned char>& oBytes)
{
  oBytes.clear();
  return KORTOVAppendContainerSection(iFactory, oBytes);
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

int KORSetDocumentTOVContainer(KORFeatureDocument* iDocument, KORGeoFactory* iFactory)
{
  if (!iDocument || !iFactory || iDocument->FindContainer(kDocumentContainerId))
    return 0;
  auto* root = new KORTOVDocumentRoot(iFactory);
  const int added = iDocument->AddContainer(kDocumentContainerId, root);
  root->Release();
  return added;
}

KORGeoFactory* KORGetDocumentTOVContainer(const KORFeatureDocument* iDocument)
{
  const auto* root = iDocument ? dynamic_cast<const KORTOVDocumentRoot*>(iDocument->FindContainer(kDocumentContainerId))
                               : nullptr;
  return root ? root->Factory() : nullptr;
}
