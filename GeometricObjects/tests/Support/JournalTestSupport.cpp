#include "JournalTestSupport.h"

#include "KORClassMacros.h"
#include "KORTOVOutput.h"
#include "TIE_KORCurve.h"
#include "TIE_KORGeometry.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

KORImplementClass(KORTestCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCurve, KORTestCurve)
KORImplementClass(KORTestBody, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORGeometry, KORTestBody)
KORImplementClass(KORTestFactory, Implementation, KORGeoFactory, GeometricObjectsTests)

int KORTestCurve::alive = 0;

int JournalTestAttributes::Put(int iKey, const void* iBuffer, int iLength, int iKeepExisting)
{
  if (iKeepExisting && Has(iKey))
    return 1;
  const char* bytes = static_cast<const char*>(iBuffer);
  _buffers[iKey] = std::vector<char>(bytes, bytes + iLength);
  return 1;
}

const void* JournalTestAttributes::Get(int iKey, int& oLength) const
{
  const auto found = _buffers.find(iKey);
  oLength = found == _buffers.end() ? 0 : static_cast<int>(found->second.size());
  return found == _buffers.end() ? nullptr : found->second.data();
}

int JournalTestAttributes::Delete(int iKey) { return _buffers.erase(iKey) ? 1 : 0; }

KORTestCurve::KORTestCurve(unsigned long iTag, KORGeoFactory* iContainer) : _tag(iTag), _container(iContainer)
{
  ++alive;
}

KORTestCurve::~KORTestCurve() { --alive; }

int KORTestCurve::PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting)
{
  return attributes.Put(iKey, iBuffer, iLength, iKeepExisting);
}

const void* KORTestCurve::GetAttribute(int iKey, int& oLength) const { return attributes.Get(iKey, oLength); }

int KORTestCurve::DeleteAttribute(int iKey) { return attributes.Delete(iKey); }

int KORTestBody::IsAKindOf(const char* iClassName) const
{
  return std::strcmp(iClassName, "KORBody") == 0 || KORGeometryImpl::IsAKindOf(iClassName);
}

KORITOVObject* KORTestFactory::FindObjectFromTag(unsigned long iTag)
{
  for (const std::vector<KORGeometry*>* objects : {&curves, &bodies})
  {
    for (KORGeometry* object : *objects)
    {
      if (object->GetPersistentTag() == iTag)
        return object;
    }
  }
  return nullptr;
}

KORGeometry* KORTestFactory::Next(KORGeometry* iPrevious, unsigned int iTypeCode)
{
  const std::vector<KORGeometry*>* objects = iTypeCode == 1 ? &curves : iTypeCode == 0x8000002 ? &bodies : nullptr;
  if (!objects || objects->empty())
    return nullptr;
  if (!iPrevious)
    return objects->front();
  for (std::size_t i = 0; i + 1 < objects->size(); ++i)
  {
    if ((*objects)[i] == iPrevious)
      return (*objects)[i + 1];
  }
  return nullptr;
}

namespace
{
template <class Itf>
Itf* InterfaceOf(KORBaseUnknown* iImplementation)
{
  void* found = nullptr;
  const HRESULT result = iImplementation->QueryInterface(Itf::ClassId(), &found);
  iImplementation->Release();
  return result == S_OK ? static_cast<Itf*>(static_cast<KORBaseUnknown*>(found)) : nullptr;
}
} // namespace

KORCurve* NewTestCurve(unsigned long iTag, KORGeoFactory* iContainer)
{
  return InterfaceOf<KORCurve>(new KORTestCurve(iTag, iContainer));
}

KORGeometry* NewTestBody(unsigned long iTag) { return InterfaceOf<KORGeometry>(new KORTestBody(iTag)); }

unsigned long CountOf(KORBaseUnknown* iObject)
{
  iObject->AddRef();
  return iObject->Release();
}

JournalTestCurves::JournalTestCurves(int iCount, KORGeoFactory* iContainer)
{
  for (int i = 1; i <= iCount; ++i)
    _curves.push_back(NewTestCurve(static_cast<unsigned long>(i), iContainer));
}

JournalTestCurves::~JournalTestCurves()
{
  for (KORCurve* curve : _curves)
    curve->Release();
}

KORListPtrKORGeometry JournalTestCurves::List(std::initializer_list<int> iPositions) const
{
  KORListPtrKORGeometry list;
  for (int position : iPositions)
    list.Append((*this)[position]);
  return list;
}

JournalOutputCapture::JournalOutputCapture(KORTOVOutput& ioOutput) : _output(ioOutput)
{
  _saved = _output.SetStream(&_text);
}

JournalOutputCapture::~JournalOutputCapture() { _output.SetStream(_saved); }

JournalTemporaryDirectory::JournalTemporaryDirectory()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "kor_journal_XXXXXX").string();
  if (const char* made = mkdtemp(pattern.data()))
    _path = made;
}

JournalTemporaryDirectory::~JournalTemporaryDirectory()
{
  std::error_code ignored;
  if (!_path.empty())
    std::filesystem::remove_all(_path, ignored);
}

std::string JournalReadFile(const std::string& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
