#include "Modeler/KORMmPartImage.h"

#include "KORBRepBodySection.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphSection.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORGeoFactory.h"
#include "KORINamingContext.h"
#include "KORISpecAttrKey.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORSpecAttrKind.h"
#include "KORTOVEntryPoints.h"

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace
{
constexpr unsigned char KORMmSectionVersion = 1;

class KORMmSectionWriter
{
public:
  explicit KORMmSectionWriter(std::vector<unsigned char>& ioBytes) : _bytes(ioBytes) {}
  void U8(unsigned char iValue) { _bytes.push_back(iValue); }
  void U32(uint32_t iValue) { Number(iValue); }
  void U64(uint64_t iValue) { Number(iValue); }
  void Real(double iValue)
  {
    uint64_t bits = 0;
    std::memcpy(&bits, &iValue, sizeof bits);
    U64(bits);
  }
  void Blob(const void* iData, std::size_t iSize)
  {
    U64(iSize);
    const auto* data = static_cast<const unsigned char*>(iData);
    _bytes.insert(_bytes.end(), data, data + iSize);
  }

private:
  // Little-endian, whatever the machine.
  template <class T>
  void Number(T iValue)
  {
    for (size_t i = 0; i < sizeof(T); ++i)
      _bytes.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
  }
  std::vector<unsigned char>& _bytes;
};

class KORMmSectionReader
{
public:
  KORMmSectionReader(const unsigned char* iBytes, std::size_t iSize) : _bytes(iBytes), _left(iBytes ? iSize : 0) {}
  bool AtEnd() const { return _left == 0; }
  bool U8(unsigned char& oValue)
  {
    if (_left < 1)
      return false;
    oValue = *Take(1);
    return true;
  }
  bool U32(uint32_t& oValue) { return Number(oValue); }
  bool I32(int32_t& oValue)
  {
    uint32_t value = 0;
    if (!U32(value))
      return false;
    std::memcpy(&oValue, &value, sizeof oValue);
    return true;
  }
  bool U64(uint64_t& oValue) { return Number(oValue); }
  bool Real(double& oValue)
  {
    uint64_t bits = 0;
    if (!U64(bits))
      return false;
    std::memcpy(&oValue, &bits, sizeof oValue);
    return std::isfinite(oValue);
  }
  // A count of records of at least iRecordSize bytes each, checked against the bytes left.
  bool Count(uint32_t& oCount, std::size_t iRecordSize)
  {
    return U32(oCount) && oCount <= _left / iRecordSize;
  }
  bool Blob(std::vector<unsigned char>& oBytes)
  {
    uint64_t size = 0;
    if (!U64(size) || size > _left)
      return false;
    const unsigned char* at = Take(static_cast<std::size_t>(size));
    oBytes.assign(at, at + size);
    return true;
  }
  bool Text(std::string& oText)
  {
    std::vector<unsigned char> bytes;
    if (!Blob(bytes))
      return false;
    oText.assign(bytes.begin(), bytes.end());
    return true;
  }

private:
  template <class T>
  bool Number(T& oValue)
  {
    if (_left < sizeof(T))
      return false;
    const unsigned char* at = Take(sizeof(T));
    oValue = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
      oValue |= static_cast<T>(at[i]) << (8 * i);
    return true;
  }
  const unsigned char* Take(std::size_t iSize)
  {
    const unsigned char* at = _bytes;
    _bytes += iSize;
    _left -= iSize;
    return at;
  }
  const unsigned char* _bytes;
  std::size_t _left;
};

using KORMmIdLists = std::vector<std::pair<uint32_t, std::vector<uint32_t>>>;

bool KORMmDecodeIdLists(KORMmSectionReader& ioReader, KORMmIdLists& oLists)
{
  uint32_t count = 0;
  if (!ioReader.Count(count, 8))
    return false;
  oLists.resize(count);
  for (auto& [owner, ids] : oLists)
  {
    uint32_t size = 0;
    if (!ioReader.U32(owner) || !ioReader.Count(size, 4))
      return false;
    ids.resize(size);
    for (uint32_t& id : ids)
      if (!ioReader.U32(id))
        return false;
  }
  return true;
}

void KORMmEncodeIdLists(KORMmSectionWriter& ioWriter, const KORMmIdLists& iLists)
{
  ioWriter.U32(static_cast<uint32_t>(iLists.size()));
  for (const auto& [owner, ids] : iLists)
  {
    ioWriter.U32(owner);
    ioWriter.U32(static_cast<uint32_t>(ids.size()));
    for (const uint32_t id : ids)
      ioWriter.U32(id);
  }
}

bool KORMmDecodeLists(KORMmSectionReader& ioReader, KORMmPartContainer::PartImage& oImage)
{
  uint32_t count = 0;
  if (!ioReader.U32(oImage.currentTool) || !ioReader.Count(count, 12))
    return false;
  oImage.nameCounts.resize(count);
  for (auto& [type, value] : oImage.nameCounts)
    if (!ioReader.Text(type) || !ioReader.I32(value) || value < 0)
      return false;
  if (!ioReader.Count(count, 12))
    return false;
  oImage.messages.resize(count);
  for (auto& [text, feature] : oImage.messages)
    if (!ioReader.Text(text) || !ioReader.U32(feature))
      return false;
  if (!ioReader.Count(count, 8))
    return false;
  oImage.madeBodies.resize(count);
  for (auto& [feature, body] : oImage.madeBodies)
    if (!ioReader.U32(feature) || !ioReader.U32(body))
      return false;
  if (!KORMmDecodeIdLists(ioReader, oImage.sketchElements) || !KORMmDecodeIdLists(ioReader, oImage.datumResults))
    return false;
  if (!ioReader.Count(count, 20))
    return false;
  oImage.limits.resize(count);
  for (auto& limit : oImage.limits)
    if (!ioReader.U32(limit.prism) || !ioReader.I32(limit.startType) || !ioReader.I32(limit.endType) ||
        !ioReader.U32(limit.startObject) || !ioReader.U32(limit.endObject))
      return false;
  if (!ioReader.Count(count, 20))
    return false;
  oImage.angles.resize(count);
  for (auto& angle : oImage.angles)
    if (!ioReader.U32(angle.revol) || !ioReader.Real(angle.start) || !ioReader.Real(angle.end))
      return false;
  return true;
}

// Plain features of the document apart by id.
using KORMmFeatures = std::map<uint32_t, const KORFeature*>;

KORISpecAttrKey_var KORMmKeyOf(const KORFeature& iFeature, const std::string& iName)
{
  KORISpecAttrKey* key = iFeature.GetAttrKey(iName.c_str());
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

int KORMmKindOf(const KORFeature& iFeature, int iIndex)
{
  const KORISpecAttrKey_var key = KORMmKeyOf(iFeature, "Arg" + std::to_string(iIndex));
  return key.GetPointer() ? key->GetKind() : -1;
}

bool KORMmFiniteArguments(const KORFeature& iFeature, int iFirst, int iLast)
{
  for (int i = iFirst; i <= iLast; ++i)
  {
    if (KORMmKindOf(iFeature, i) != tk_double ||
        !std::isfinite(iFeature.GetDouble(KORMmKeyOf(iFeature, "Arg" + std::to_string(i)), 0)))
      return false;
  }
  return true;
}

const KORFeature* KORMmFeatureArgument(const KORFeature& iFeature, const std::string& iName, int iIndex)
{
  const KORISpecAttrKey_var key = KORMmKeyOf(iFeature, iName);
  KORISpecObject* object = key.GetPointer() ? iFeature.GetSpecObject(key, iIndex) : nullptr;
  if (!object)
    return nullptr;
  object->Release();
  KORBaseUnknown* implementation = object->GetImpl(0);
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<const KORFeature*>(implementation)
                                                                    : nullptr;
}

bool KORMmIsType(const KORMmFeatures& iFeatures, uint32_t iId, std::initializer_list<const char*> iTypes)
{
  const auto found = iFeatures.find(iId);
  if (found == iFeatures.end())
    return false;
  for (const char* type : iTypes)
    if (found->second->GetType() == KORUnicodeString(type))
      return true;
  return false;
}

// The arguments the modeler's classes are made again from.
bool KORMmSoundArguments(const KORFeature& iFeature)
{
  const std::string type = iFeature.GetType().ConvertToChar();
  if (type == "Sketch")
  {
    if (!KORMmFiniteArguments(iFeature, 1, 9))
      return false;
    double values[9];
    for (int i = 0; i < 9; ++i)
      values[i] = iFeature.GetDouble(KORMmKeyOf(iFeature, "Arg" + std::to_string(i + 1)), 0);
    const double cross[3] = {values[4] * values[8] - values[5] * values[7],
                             values[5] * values[6] - values[3] * values[8],
                             values[3] * values[7] - values[4] * values[6]};
    return std::hypot(cross[0], cross[1], cross[2]) > 0;
  }
  if (type == "Pad" || type == "Pocket")
  {
    const KORFeature* sketch = KORMmFeatureArgument(iFeature, "Arg1", 0);
    if (!sketch || !(sketch->GetType() == KORUnicodeString("Sketch")))
      return false;
    if (KORMmKindOf(iFeature, 2) < 0)
      return true;
    if (!KORMmFiniteArguments(iFeature, 2, 6))
      return false;
    double direction[3];
    for (int i = 0; i < 3; ++i)
      direction[i] = iFeature.GetDouble(KORMmKeyOf(iFeature, "Arg" + std::to_string(i + 4)), 0);
    return std::hypot(direction[0], direction[1], direction[2]) > 0;
  }
  if (type == "RealParameter" || type == "Point2D")
    return type == "Point2D" ? KORMmFiniteArguments(iFeature, 1, 2) : KORMmFiniteArguments(iFeature, 2, 2);
  if (type == "EdgeFeature" || type == "FaceFeature")
    return KORMmKindOf(iFeature, 1) == tk_string && KORMmFeatureArgument(iFeature, "Arg2", 0);
  return true;
}

// One part listing its bodies, each body listing features of the document.
bool KORMmSoundTree(const KORMmFeatures& iFeatures, std::set<uint32_t>& oTools)
{
  const KORFeature* part = nullptr;
  for (const auto& [id, feature] : iFeatures)
  {
    if (feature->GetType() == KORUnicodeString("Part"))
    {
      if (part)
        return false;
      part = feature;
    }
    if (!KORMmSoundArguments(*feature))
      return false;
  }
  const KORISpecAttrKey_var tools = part ? KORMmKeyOf(*part, "Tools") : KORISpecAttrKey_var();
  const int count = tools.GetPointer() ? part->GetListSize(tools) : 0;
  for (int i = 1; i <= count; ++i)
  {
    const KORFeature* tool = KORMmFeatureArgument(*part, "Tools", i);
    if (!tool || !(tool->GetType() == KORUnicodeString("Body")) ||
        !oTools.insert(static_cast<uint32_t>(tool->GetId())).second)
      return false;
    const KORISpecAttrKey_var features = KORMmKeyOf(*tool, "Features");
    const int size = features.GetPointer() ? tool->GetListSize(features) : 0;
    for (int j = 1; j <= size; ++j)
      if (!KORMmFeatureArgument(*tool, "Features", j))
        return false;
  }
  return !oTools.empty();
}

bool KORMmSoundGraph(const KORFeatureDocument& iDocument, const std::vector<unsigned char>& iBytes)
{
  if (iBytes.empty())
    return true;
  KORINamingContext_var context(static_cast<KORBaseUnknown*>(const_cast<KORFeatureDocument*>(&iDocument)));
  auto* graph = new KORBrpGraph(context, context);
  const int read = KORLoadNamingGraphSection(iBytes.data(), iBytes.size(), *graph);
  graph->Release();
  return read == 0;
}

bool KORMmSoundGeometry(const std::vector<unsigned char>& iBytes)
{
  if (iBytes.empty())
    return true;
  std::istringstream stream(std::string(iBytes.begin(), iBytes.end()));
  KORGeoFactory* loaded = nullptr;
  try
  {
    loaded = KORLoadTOVContainer(stream);
  }
  catch (...)
  {
    loaded = nullptr;
  }
  if (!loaded)
    return false;
  KORCloseTOVContainer(loaded);
  return true;
}
} // namespace

void KORMmEncodePartSection(const KORMmPartContainer::PartImage& iImage, std::vector<unsigned char>& ioBytes)
{
  KORMmSectionWriter writer(ioBytes);
  writer.U8(KORMmSectionVersion);
  writer.U32(iImage.currentTool);
  writer.U32(static_cast<uint32_t>(iImage.nameCounts.size()));
  for (const auto& [type, value] : iImage.nameCounts)
  {
    writer.Blob(type.data(), type.size());
    writer.U32(static_cast<uint32_t>(value));
  }
  writer.U32(static_cast<uint32_t>(iImage.messages.size()));
  for (const auto& [text, feature] : iImage.messages)
  {
    writer.Blob(text.data(), text.size());
    writer.U32(feature);
  }
  writer.U32(static_cast<uint32_t>(iImage.madeBodies.size()));
  for (const auto& [feature, body] : iImage.madeBodies)
  {
    writer.U32(feature);
    writer.U32(body);
  }
  KORMmEncodeIdLists(writer, iImage.sketchElements);
  KORMmEncodeIdLists(writer, iImage.datumResults);
  writer.U32(static_cast<uint32_t>(iImage.limits.size()));
  for (const auto& limit : iImage.limits)
  {
    writer.U32(limit.prism);
    writer.U32(static_cast<uint32_t>(limit.startType));
    writer.U32(static_cast<uint32_t>(limit.endType));
    writer.U32(limit.startObject);
    writer.U32(limit.endObject);
  }
  writer.U32(static_cast<uint32_t>(iImage.angles.size()));
  for (const auto& angle : iImage.angles)
  {
    writer.U32(angle.revol);
    writer.Real(angle.start);
    writer.Real(angle.end);
  }
  writer.Blob(iImage.graph.data(), iImage.graph.size());
  writer.Blob(iImage.geometry.data(), iImage.geometry.size());
}

std::shared_ptr<const KORMmPartContainer::PartImage> KORMmDecodePartSection(const unsigned char* iBytes,
                                                                             std::size_t iSize)
{
  KORMmSectionReader reader(iBytes, iSize);
  auto image = std::make_shared<KORMmPartContainer::PartImage>();
  unsigned char version = 0;
  if (!reader.U8(version) || version != KORMmSectionVersion || !KORMmDecodeLists(reader, *image) ||
      !reader.Blob(image->graph) || !reader.Blob(image->geometry) || !reader.AtEnd())
    return nullptr;
  return image;
}

bool KORMmCheckPart(const KORFeatureDocument& iDocument, const KORMmPartContainer::PartImage& iImage)
{
  KORListValKORBaseUnknown_var members;
  iDocument.ListMembersHere(nullptr, members);
  KORMmFeatures features;
  for (const KORBaseUnknown_var& member : members)
  {
    KORBaseUnknown* implementation = member.GetPointer() ? member->GetImpl(0) : nullptr;
    if (!implementation || !implementation->IsAKindOf("KORFeature"))
      return false;
    const auto* feature = static_cast<const KORFeature*>(implementation);
    features[static_cast<uint32_t>(feature->GetId())] = feature;
  }
  std::set<uint32_t> tools;
  if (!KORMmSoundTree(features, tools) || (iImage.currentTool && !tools.count(iImage.currentTool)))
    return false;
  const auto known = [&features](uint32_t iId) { return iId == 0 || features.count(iId) != 0; };
  for (const auto& message : iImage.messages)
    if (!known(message.second))
      return false;
  const size_t bodies = KORGetDocumentBodies(&iDocument).size();
  for (const auto& [feature, body] : iImage.madeBodies)
    if (!features.count(feature) || body >= bodies)
      return false;
  for (const auto& [sketch, elements] : iImage.sketchElements)
  {
    if (!KORMmIsType(features, sketch, {"Sketch"}))
      return false;
    for (const uint32_t element : elements)
      if (!features.count(element))
        return false;
  }
  for (const auto& [datum, results] : iImage.datumResults)
  {
    if (!KORMmIsType(features, datum, {"Datum"}))
      return false;
    for (const uint32_t body : results)
      if (body >= bodies)
        return false;
  }
  for (const auto& limit : iImage.limits)
    if (!KORMmIsType(features, limit.prism, {"Pad", "Pocket"}) || limit.startType < 0 || limit.startType > 5 ||
        limit.endType < 0 || limit.endType > 5 || !known(limit.startObject) || !known(limit.endObject) ||
        limit.startObject == limit.prism || limit.endObject == limit.prism)
      return false;
  for (const auto& angle : iImage.angles)
    if (!KORMmIsType(features, angle.revol, {"Shaft", "Groove"}))
      return false;
  return KORMmSoundGraph(iDocument, iImage.graph) && KORMmSoundGeometry(iImage.geometry);
}
