#include "KORDocumentFile.h"

#include "KOREarlySpecAttr.h"
#include "KORDocumentByteReader.h"
#include "KORDocumentByteWriter.h"
#include "KORDocumentSectionCodecs.h"
#include "KORFeature.h"
#include "KORFileAccess.h"
#include "KORFeatureDocument.h"
#include "KORCrc32.h"
#include "KORICreateInstance.h"
#include "KOREasyEarlyData.h"
#include "KORILinkableObject.h"
#include "KORLateTypeInstance.h"
#include "KORSaveContainerFile.h"
#include "KORSpecAttrKind.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr unsigned char KORDocFileMagic[8] = {'K', 'O', 'R', 'D', 'O', 'C', 0x1A, '\n'};
// Version 2 ends with the CRC-32 of every byte before it; version 1 carries no check.
constexpr uint32_t KORDocFileVersion = 2;
constexpr uint32_t KORDocFileFirstChecked = 2;
constexpr std::size_t KORDocFileCheckSize = 4;
constexpr std::size_t KORDocFileUuidSize = 16;

enum KORDocFileSection : uint32_t
{
  KORDocSectionEnd = 0,
  KORDocSectionDocument = 1,
  KORDocSectionLinks = 2,
  KORDocSectionPropertySets = 3,
  KORDocSectionStorages = 4,
  KORDocSectionFeatures = 5,
  KORDocSectionCodec = 6
};

// Tags of attribute values and of property values in the file.
enum KORDocFileValueTag : unsigned char
{
  KORDocValueInteger = 0,
  KORDocValueReal = 1,
  KORDocValueText = 2,
  KORDocValueOctet = 3,
  KORDocValueObject = 4,
  // An early external link: the identifier of the linkable object, found again through the document's
  // naming context once the whole file is read (empty for none).
  KORDocValueLink = 5
};

enum KORDocFilePropertyTag : unsigned char
{
  KORDocPropertyInteger = 1,
  KORDocPropertyReal = 2,
  KORDocPropertyOctets = 3
};

// The value tag an attribute kind takes; -1 for kinds the file does not know, which take any.
int KORDocFileTagOfKind(int iKind)
{
  switch (iKind)
  {
  case tk_integer:
  case tk_boolean:
    return KORDocValueInteger;
  case tk_double:
    return KORDocValueReal;
  case tk_string:
    return KORDocValueText;
  case tk_octet:
    return KORDocValueOctet;
  case tk_external:
  case tk_specobject:
  case tk_component:
    return KORDocValueObject;
  default:
    return -1;
  }
}

uint64_t KORDocFileBitsOf(double iValue)
{
  uint64_t bits = 0;
  std::memcpy(&bits, &iValue, sizeof bits);
  return bits;
}

double KORDocFileRealOf(uint64_t iBits)
{
  double value = 0;
  std::memcpy(&value, &iBits, sizeof value);
  return value;
}

// What a file holds, read and checked in full before anything is made.
struct KORDocFileValue
{
  unsigned char tag = 0;
  uint64_t number = 0;
  std::string text;
};

struct KORDocFileAttribute
{
  std::string name;
  uint32_t kind = 0;
  unsigned char isList = 0;
  std::vector<KORDocFileValue> values;
};

struct KORDocFileFeature
{
  uint32_t id = 0;
  std::string type;
  std::string name;
  std::string displayName;
  unsigned char hasAlias = 0;
  std::string alias;
  std::vector<KORDocFileAttribute> attributes;
  std::vector<std::pair<std::string, CORBAAny>> properties;
};

struct KORDocFileContents
{
  std::string type;
  _SEQUENCE_octet uuid;
  std::vector<std::string> links;
  std::map<std::string, KORDocument::PropertySet> propertySets;
  std::map<std::string, KORDocument::Storage> storages;
  std::vector<std::string> catalogs;
  uint32_t lastId = 0;
  std::vector<KORDocFileFeature> features;
  std::vector<KORDocumentSectionCodecs::Attach> attaches;
};

// Writing.

void KORDocFileWritePropertySets(KORDocumentByteWriter& ioWriter,
                                 const std::map<std::string, KORDocument::PropertySet>& iSets)
{
  ioWriter.U32(static_cast<uint32_t>(iSets.size()));
  for (const auto& [name, set] : iSets)
  {
    ioWriter.Text(name);
    ioWriter.U32(static_cast<uint32_t>(set.size()));
    for (const auto& [key, value] : set)
    {
      ioWriter.Text(key);
      ioWriter.Bytes(value);
    }
  }
}

// The id of the member that a value names, 0 for none: objects outside the document are not kept.
uint32_t KORDocFileReferenceOf(KORBaseUnknown* iObject, const KORFeatureDocument& iDocument)
{
  KORBaseUnknown* object = iObject;
  KORBaseUnknown* implementation = object ? object->GetImpl(0) : nullptr;
  const KORMetaClass* meta = implementation ? implementation->GetMetaObject() : nullptr;
  if (!meta || !meta->IsAKindOf(KORFeature::ClassId()))
    return 0;
  const auto* feature = static_cast<const KORFeature*>(implementation);
  return feature->GetDocument() == &iDocument ? static_cast<uint32_t>(feature->GetId()) : 0;
}

void KORDocFileWriteValue(KORDocumentByteWriter& ioWriter, const KORFeature::Value& iValue,
                          const KORFeatureDocument& iDocument)
{
  if (const long* integer = std::get_if<long>(&iValue))
  {
    ioWriter.Octet(KORDocValueInteger);
    ioWriter.U64(static_cast<uint64_t>(*integer));
  }
  else if (const double* real = std::get_if<double>(&iValue))
  {
    ioWriter.Octet(KORDocValueReal);
    ioWriter.U64(KORDocFileBitsOf(*real));
  }
  else if (const KORUnicodeString* text = std::get_if<KORUnicodeString>(&iValue))
  {
    ioWriter.Octet(KORDocValueText);
    ioWriter.Text(text->GetText());
  }
  else if (const unsigned char* octet = std::get_if<unsigned char>(&iValue))
  {
    ioWriter.Octet(KORDocValueOctet);
    ioWriter.Octet(*octet);
  }
  else
  {
    ioWriter.Octet(KORDocValueObject);
    ioWriter.U32(KORDocFileReferenceOf(std::get<KORBaseUnknown_var>(iValue).GetPointer(), iDocument));
  }
}

void KORDocFileWriteProperty(KORDocumentByteWriter& ioWriter, const CORBAAny& iValue)
{
  long integer = 0;
  double real = 0;
  _SEQUENCE_octet octets;
  if (iValue.Get(integer))
  {
    ioWriter.Octet(KORDocPropertyInteger);
    ioWriter.U64(static_cast<uint64_t>(integer));
  }
  else if (iValue.Get(real))
  {
    ioWriter.Octet(KORDocPropertyReal);
    ioWriter.U64(KORDocFileBitsOf(real));
  }
  else if (iValue.Get(octets))
  {
    ioWriter.Octet(KORDocPropertyOctets);
    ioWriter.U64(octets.length());
    ioWriter.Raw(octets.get_buffer(), octets.length());
  }
}

// Flags of an attribute in the file: a list, a value held by an early-data feature's data.
constexpr unsigned char KORDocAttributeList = 1;
constexpr unsigned char KORDocAttributeEarly = 2;

// The values that an early-data feature's data hold (octets, referenced objects, components, integers and
// external links), as attributes flagged early; none for another feature, none of data that live in
// memory only.
bool KORDocFileEarlyKind(int iType)
{
  return iType == tk_octet || iType == tk_specobject || iType == tk_component || iType == tk_integer ||
         iType == tk_external;
}

std::vector<const KOREarlySpecDescription::Value*> KORDocFileEarlyValues(const KORFeature& iFeature)
{
  std::vector<const KOREarlySpecDescription::Value*> values;
  const KORMetaClass* meta = iFeature.GetMetaObject();
  if (!meta || !meta->IsAKindOf(KOREarlySpecAttr::ClassId()))
    return values;
  const auto& early = static_cast<const KOREarlySpecAttr&>(iFeature);
  for (const KOREarlySpecDescription::Value& value : early.GetDescription().GetValues())
  {
    const KOREasyEarlyData* data = early.GetData(value.attribute.c_str());
    if (data && data->IsPersistent() && KORDocFileEarlyKind(value.type))
      values.push_back(&value);
  }
  return values;
}

std::string KORDocFileIdentifierOf(KORBaseUnknown* iObject)
{
  KORILinkableObject_var linkable(iObject);
  if (!linkable)
    return std::string();
  _SEQUENCE_octet identifier;
  bool uuid = false;
  linkable->GetIdentifier(identifier, uuid);
  return std::string(reinterpret_cast<const char*>(identifier.get_buffer()), identifier.length());
}

void KORDocFileWriteEarly(KORDocumentByteWriter& ioWriter, const KORFeature& iFeature, const KORFeatureDocument& iDocument)
{
  for (const KOREarlySpecDescription::Value* value : KORDocFileEarlyValues(iFeature))
  {
    KORISpecAttrKey* key = iFeature.GetAttrKey(value->name.c_str());
    const int size = key ? iFeature.GetListSize(key) : 0;
    ioWriter.Text(value->name);
    ioWriter.U32(static_cast<uint32_t>(value->type));
    ioWriter.Octet(static_cast<unsigned char>(KORDocAttributeEarly | (value->isList ? KORDocAttributeList : 0)));
    ioWriter.U32(static_cast<uint32_t>(size));
    for (int i = 0; i < size; ++i)
    {
      switch (value->type)
      {
      case tk_octet:
        ioWriter.Octet(KORDocValueOctet);
        ioWriter.Octet(iFeature.GetOctet(key, i + 1));
        continue;
      case tk_integer:
        ioWriter.Octet(KORDocValueInteger);
        ioWriter.U64(static_cast<uint64_t>(iFeature.GetInteger(key, i + 1)));
        continue;
      case tk_external:
        ioWriter.Octet(KORDocValueLink);
        ioWriter.Text(KORDocFileIdentifierOf(iFeature.GetExternal(key, i + 1)));
        continue;
      default:
        break;
      }
      KORISpecObject* object = iFeature.GetSpecObject(key, value->isList ? i + 1 : i);
      ioWriter.Octet(KORDocValueObject);
      ioWriter.U32(KORDocFileReferenceOf(object, iDocument));
      if (object)
        object->Release();
    }
    if (key)
      key->Release();
  }
}

// Reading.

bool KORDocFileReadPropertySets(KORDocumentByteReader& ioReader, std::map<std::string, KORDocument::PropertySet>& oSets)
{
  uint32_t setCount = 0;
  if (!ioReader.Count(setCount, 8))
    return false;
  for (uint32_t i = 0; i < setCount; ++i)
  {
    std::string name;
    uint32_t valueCount = 0;
    if (!ioReader.Text(name) || !ioReader.Count(valueCount, 12))
      return false;
    KORDocument::PropertySet& set = oSets[name];
    if (!set.empty())
      return ioReader.Fail();
    for (uint32_t j = 0; j < valueCount; ++j)
    {
      std::string key;
      std::vector<unsigned char> value;
      if (!ioReader.Text(key) || !ioReader.Bytes(value) || !set.emplace(std::move(key), std::move(value)).second)
        return ioReader.Fail();
    }
  }
  return true;
}

bool KORDocFileReadDocument(KORDocumentByteReader& ioReader, KORDocFileContents& oContents)
{
  if (!ioReader.Name(oContents.type) || oContents.type.empty() || ioReader.Left() < KORDocFileUuidSize)
    return ioReader.Fail();
  oContents.uuid = _SEQUENCE_octet(KORDocFileUuidSize, ioReader.Here());
  KORDocumentByteReader rest(nullptr, 0);
  return ioReader.Span(KORDocFileUuidSize, rest);
}

bool KORDocFileReadLinks(KORDocumentByteReader& ioReader, KORDocFileContents& oContents)
{
  uint32_t count = 0;
  if (!ioReader.Count(count, 4))
    return false;
  for (uint32_t i = 0; i < count; ++i)
  {
    std::string link;
    if (!ioReader.Name(link))
      return false;
    oContents.links.push_back(std::move(link));
  }
  return true;
}

bool KORDocFileReadStorages(KORDocumentByteReader& ioReader, KORDocFileContents& oContents)
{
  uint32_t count = 0;
  if (!ioReader.Count(count, 16))
    return false;
  for (uint32_t i = 0; i < count; ++i)
  {
    std::string name;
    KORDocument::Storage storage;
    if (!ioReader.Text(name) || !ioReader.Bytes(storage.data) || !KORDocFileReadPropertySets(ioReader, storage.properties))
      return false;
    if (!oContents.storages.emplace(std::move(name), std::move(storage)).second)
      return ioReader.Fail();
  }
  return true;
}

bool KORDocFileReadValue(KORDocumentByteReader& ioReader, uint32_t iKind, KORDocFileValue& oValue)
{
  if (!ioReader.Octet(oValue.tag))
    return false;
  const int expected = KORDocFileTagOfKind(static_cast<int>(iKind));
  const bool link = oValue.tag == KORDocValueLink && iKind == tk_external;
  if (expected >= 0 && expected != oValue.tag && !link)
    return ioReader.Fail();
  switch (oValue.tag)
  {
  case KORDocValueInteger:
  case KORDocValueReal:
    return ioReader.U64(oValue.number);
  case KORDocValueText:
  case KORDocValueLink:
    return ioReader.Text(oValue.text);
  case KORDocValueOctet:
  {
    unsigned char octet = 0;
    oValue.number = 0;
    if (!ioReader.Octet(octet))
      return false;
    oValue.number = octet;
    return true;
  }
  case KORDocValueObject:
  {
    uint32_t id = 0;
    if (!ioReader.U32(id))
      return false;
    oValue.number = id;
    return true;
  }
  default:
    return ioReader.Fail();
  }
}

bool KORDocFileReadProperty(KORDocumentByteReader& ioReader, CORBAAny& oValue)
{
  unsigned char tag = 0;
  uint64_t number = 0;
  if (!ioReader.Octet(tag))
    return false;
  if (tag == KORDocPropertyInteger || tag == KORDocPropertyReal)
  {
    if (!ioReader.U64(number))
      return false;
    oValue = tag == KORDocPropertyInteger ? CORBAAny(static_cast<long>(number)) : CORBAAny(KORDocFileRealOf(number));
    return true;
  }
  if (tag != KORDocPropertyOctets || !ioReader.U64(number) || number > ioReader.Left())
    return ioReader.Fail();
  oValue = CORBAAny(_SEQUENCE_octet(static_cast<unsigned long>(number), ioReader.Here()));
  KORDocumentByteReader skipped(nullptr, 0);
  return ioReader.Span(number, skipped);
}

bool KORDocFileReadFeature(KORDocumentByteReader& ioReader, KORDocFileFeature& oFeature)
{
  uint32_t attributeCount = 0;
  if (!ioReader.U32(oFeature.id) || !ioReader.Name(oFeature.type) || !ioReader.Text(oFeature.name) ||
      !ioReader.Text(oFeature.displayName) || !ioReader.Octet(oFeature.hasAlias) || !ioReader.Text(oFeature.alias) ||
      !ioReader.Count(attributeCount, 13))
    return false;
  std::set<std::string> names;
  for (uint32_t i = 0; i < attributeCount; ++i)
  {
    KORDocFileAttribute attribute;
    uint32_t valueCount = 0;
    if (!ioReader.Name(attribute.name) || !ioReader.U32(attribute.kind) || !ioReader.Octet(attribute.isList) ||
        !ioReader.Count(valueCount, 2))
      return false;
    const bool list = (attribute.isList & KORDocAttributeList) != 0;
    const bool early = (attribute.isList & KORDocAttributeEarly) != 0;
    if (!names.insert(attribute.name).second || attribute.isList > 3 || (!list && !early && valueCount > 1))
      return ioReader.Fail();
    attribute.values.resize(valueCount);
    for (KORDocFileValue& value : attribute.values)
    {
      if (!KORDocFileReadValue(ioReader, attribute.kind, value))
        return false;
    }
    oFeature.attributes.push_back(std::move(attribute));
  }
  uint32_t propertyCount = 0;
  if (!ioReader.Count(propertyCount, 5))
    return false;
  for (uint32_t i = 0; i < propertyCount; ++i)
  {
    std::string name;
    CORBAAny value;
    if (!ioReader.Name(name) || !KORDocFileReadProperty(ioReader, value))
      return false;
    oFeature.properties.emplace_back(std::move(name), std::move(value));
  }
  return true;
}

bool KORDocFileReadFeatures(KORDocumentByteReader& ioReader, KORDocFileContents& oContents)
{
  uint32_t catalogCount = 0;
  if (!ioReader.Count(catalogCount, 4))
    return false;
  for (uint32_t i = 0; i < catalogCount; ++i)
  {
    std::string catalog;
    if (!ioReader.Name(catalog))
      return false;
    oContents.catalogs.push_back(std::move(catalog));
  }
  uint32_t featureCount = 0;
  if (!ioReader.U32(oContents.lastId) || !ioReader.Count(featureCount, 25))
    return false;
  uint32_t previousId = 0;
  for (uint32_t i = 0; i < featureCount; ++i)
  {
    KORDocFileFeature feature;
    if (!KORDocFileReadFeature(ioReader, feature))
      return false;
    // Ids ascend, as the document keeps its members, and none passes the last one given.
    if (feature.id <= previousId || feature.id > oContents.lastId || feature.id > 0x7fffffffu)
      return ioReader.Fail();
    previousId = feature.id;
    oContents.features.push_back(std::move(feature));
  }
  // Every reference names a feature of the file.
  std::set<uint32_t> ids;
  for (const KORDocFileFeature& feature : oContents.features)
    ids.insert(feature.id);
  for (const KORDocFileFeature& feature : oContents.features)
    for (const KORDocFileAttribute& attribute : feature.attributes)
      for (const KORDocFileValue& value : attribute.values)
        if (value.tag == KORDocValueObject && value.number != 0 && !ids.count(static_cast<uint32_t>(value.number)))
          return ioReader.Fail();
  return true;
}

bool KORDocFileReadCodec(KORDocumentByteReader& ioReader, std::set<std::string>& ioSeen, KORDocFileContents& oContents)
{
  std::string name;
  if (!ioReader.Text(name) || !ioSeen.insert(name).second)
    return ioReader.Fail();
  // A section of a library that is not loaded cannot be kept: reading on would drop it silently.
  const KORDocumentSectionCodecs::Codec* codec = KORDocumentSectionCodecs::Find(name);
  if (!codec)
    return ioReader.Fail();
  KORDocumentSectionCodecs::Attach attach;
  try
  {
    attach = codec->read(ioReader.Here(), ioReader.Left());
  }
  catch (...)
  {
    attach = nullptr;
  }
  if (!attach)
    return ioReader.Fail();
  oContents.attaches.push_back(std::move(attach));
  KORDocumentByteReader rest(nullptr, 0);
  return ioReader.Span(ioReader.Left(), rest);
}

// Whether the file's last four bytes are the CRC-32 of those before them.
bool KORDocFileCheckHolds(const unsigned char* iData, std::size_t iSize)
{
  if (iSize < sizeof KORDocFileMagic + 4 + KORDocFileCheckSize)
    return false;
  const std::size_t body = iSize - KORDocFileCheckSize;
  uint32_t stored = 0;
  for (std::size_t i = 0; i < KORDocFileCheckSize; ++i)
    stored |= static_cast<uint32_t>(iData[body + i]) << (8 * i);
  return KORCrc32(iData, body) == stored;
}

// The header: magic and version. NoDocument when it is not a document file of a version known here.
KORDocumentFile::Result KORDocFileReadStart(KORDocumentByteReader& ioReader, uint32_t& oVersion)
{
  oVersion = 0;
  if (ioReader.Left() < sizeof KORDocFileMagic || std::memcmp(ioReader.Here(), KORDocFileMagic, sizeof KORDocFileMagic) != 0)
    return KORDocumentFile::NoDocument;
  KORDocumentByteReader magic(nullptr, 0);
  ioReader.Span(sizeof KORDocFileMagic, magic);
  if (!ioReader.U32(oVersion) || oVersion == 0 || oVersion > KORDocFileVersion)
    return KORDocumentFile::NoDocument;
  return KORDocumentFile::Read;
}

KORDocumentFile::Result KORDocFileParse(const unsigned char* iData, std::size_t iSize, KORDocFileContents& oContents)
{
  KORDocumentByteReader whole(iData, iSize);
  uint32_t version = 0;
  const KORDocumentFile::Result start = KORDocFileReadStart(whole, version);
  if (start != KORDocumentFile::Read)
    return start;
  if (version >= KORDocFileFirstChecked && !KORDocFileCheckHolds(iData, iSize))
    return KORDocumentFile::Damaged;
  const std::size_t checked = version >= KORDocFileFirstChecked ? KORDocFileCheckSize : 0;
  KORDocumentByteReader reader(iData, iSize - checked);
  KORDocFileReadStart(reader, version);
  std::set<uint32_t> seen;
  std::set<std::string> codecs;
  for (bool first = true;; first = false)
  {
    uint32_t code = 0;
    uint64_t length = 0;
    KORDocumentByteReader section(nullptr, 0);
    if (!reader.U32(code) || !reader.U64(length) || !reader.Span(length, section))
      return KORDocumentFile::Damaged;
    // The document comes first; each other kind once, codecs once per name; nothing after the end.
    if (first != (code == KORDocSectionDocument) || (code != KORDocSectionCodec && !seen.insert(code).second))
      return KORDocumentFile::Damaged;
    bool read = false;
    switch (code)
    {
    case KORDocSectionEnd:
      return section.AtEnd() && reader.AtEnd() ? KORDocumentFile::Read : KORDocumentFile::Damaged;
    case KORDocSectionDocument:
      read = KORDocFileReadDocument(section, oContents);
      break;
    case KORDocSectionLinks:
      read = KORDocFileReadLinks(section, oContents);
      break;
    case KORDocSectionPropertySets:
      read = KORDocFileReadPropertySets(section, oContents.propertySets);
      break;
    case KORDocSectionStorages:
      read = KORDocFileReadStorages(section, oContents);
      break;
    case KORDocSectionFeatures:
      read = KORDocFileReadFeatures(section, oContents);
      break;
    case KORDocSectionCodec:
      read = KORDocFileReadCodec(section, codecs, oContents);
      break;
    default:
      read = false;
    }
    if (!read || !section.AtEnd())
      return KORDocumentFile::Damaged;
  }
}

// A new feature of the type: made by the class registered for its late type when there is one.
KORFeature* KORDocFileMakeFeature(const KORDocFileFeature& iRecord)
{
  KORBaseUnknown* object = nullptr;
  const KORLateTypeMade made = KORMakeOfLateType(iRecord.type.c_str(), KORFeature::ClassId(), object);
  if (made == KORLateTypeMade::None)
    return new KORFeature(KORUnicodeString(iRecord.type), KORUnicodeString(iRecord.name));
  if (made != KORLateTypeMade::Made)
    return nullptr;
  // A class that makes another type would change the document.
  auto* feature = static_cast<KORFeature*>(object);
  if (feature->GetType().GetText() != iRecord.type)
  {
    feature->Release();
    return nullptr;
  }
  return feature;
}

// An early external link to find again once the file is read.
struct KORDocFileLink
{
  KORFeature* feature;
  KORISpecAttrKey_var key;
  int index;
  std::string identifier;
};

// Gives an early-data feature's data the values of an attribute flagged early; its links go to
// ioLinks, their places left empty meanwhile.
template <class ObjectOf>
bool KORDocFileSetEarly(KORFeature& ioFeature, const KORDocFileAttribute& iAttribute, bool iList, const ObjectOf& iObjectOf,
                        std::vector<KORDocFileLink>& ioLinks)
{
  KORISpecAttrKey* key = ioFeature.GetAttrKey(iAttribute.name.c_str());
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  const KORMetaClass* meta = ioFeature.GetMetaObject();
  if (!key || !meta->IsAKindOf(KOREarlySpecAttr::ClassId()) || key->GetKind() != static_cast<int>(iAttribute.kind) ||
      !ioFeature.TestAttrKey(key) || ioFeature.RemoveAll(key) != 1)
    return false;
  for (std::size_t i = 0; i < iAttribute.values.size(); ++i)
  {
    const KORDocFileValue& value = iAttribute.values[i];
    const int index = static_cast<int>(i);
    int set = 0;
    switch (value.tag)
    {
    case KORDocValueOctet:
      set = ioFeature.SetOctet(key, static_cast<unsigned char>(value.number), index + 1);
      break;
    case KORDocValueObject:
      set = ioFeature.SetSpecObject(key, iObjectOf(value), iList ? index + 1 : index);
      break;
    case KORDocValueInteger:
      set = key->GetKind() == tk_integer ? ioFeature.SetInteger(key, static_cast<long>(value.number), index + 1) : 0;
      break;
    case KORDocValueLink:
      set = ioFeature.SetExternal(key, nullptr, index + 1);
      if (set == 1 && !value.text.empty())
        ioLinks.push_back({&ioFeature, held, index + 1, value.text});
      break;
    default:
      return false;
    }
    if (set != 1)
      return false;
  }
  return true;
}
} // namespace

std::vector<unsigned char> KORDocumentFile::Encode(const KORFeatureDocument& iDocument)
{
  std::vector<unsigned char> bytes;
  KORDocumentByteWriter writer(bytes);
  writer.Raw(KORDocFileMagic, sizeof KORDocFileMagic);
  writer.U32(KORDocFileVersion);

  std::size_t start = writer.OpenSection(KORDocSectionDocument);
  writer.Text(iDocument.GetType());
  writer.Raw(iDocument.GetUuid().get_buffer(), iDocument.GetUuid().length());
  writer.CloseSection(start);

  start = writer.OpenSection(KORDocSectionLinks);
  writer.U32(static_cast<uint32_t>(iDocument.GetLinks().size()));
  for (const std::string& link : iDocument.GetLinks())
    writer.Text(link);
  writer.CloseSection(start);

  start = writer.OpenSection(KORDocSectionPropertySets);
  KORDocFileWritePropertySets(writer, iDocument.GetPropertySets());
  writer.CloseSection(start);

  start = writer.OpenSection(KORDocSectionStorages);
  writer.U32(static_cast<uint32_t>(iDocument.GetStorages().size()));
  for (const auto& [name, storage] : iDocument.GetStorages())
  {
    writer.Text(name);
    writer.Bytes(storage.data);
    KORDocFileWritePropertySets(writer, storage.properties);
  }
  writer.CloseSection(start);

  start = writer.OpenSection(KORDocSectionFeatures);
  writer.U32(static_cast<uint32_t>(iDocument._openedCatalogs.size()));
  for (const std::string& catalog : iDocument._openedCatalogs)
    writer.Text(catalog);
  writer.U32(static_cast<uint32_t>(iDocument._lastId));
  writer.U32(static_cast<uint32_t>(iDocument._members.size()));
  for (const KORFeature* feature : iDocument._members)
  {
    writer.U32(static_cast<uint32_t>(feature->GetId()));
    writer.Text(feature->GetType().GetText());
    writer.Text(feature->GetName().GetText());
    writer.Text(feature->GetDisplayName().GetText());
    writer.Octet(feature->_hasAlias ? 1 : 0);
    writer.Text(feature->_alias.GetText());
    writer.U32(static_cast<uint32_t>(feature->_attributes.size() + KORDocFileEarlyValues(*feature).size()));
    KORDocFileWriteEarly(writer, *feature, iDocument);
    for (const KORFeature::Attribute& attribute : feature->_attributes)
    {
      writer.Text(attribute.key->GetName());
      writer.U32(static_cast<uint32_t>(attribute.key->GetKind()));
      writer.Octet(attribute.key->IsList() ? 1 : 0);
      writer.U32(static_cast<uint32_t>(attribute.values.size()));
      for (const KORFeature::Value& value : attribute.values)
        KORDocFileWriteValue(writer, value, iDocument);
    }
    // A property is never empty (the feature refuses it); one would have no tag to write.
    const auto empty = [](const auto& iProperty) { return iProperty.second.IsEmpty() != 0; };
    writer.U32(static_cast<uint32_t>(feature->_properties.size() -
                                     std::count_if(feature->_properties.begin(), feature->_properties.end(), empty)));
    for (const auto& [name, value] : feature->_properties)
    {
      if (value.IsEmpty())
        continue;
      writer.Text(name);
      KORDocFileWriteProperty(writer, value);
    }
  }
  writer.CloseSection(start);

  // Each codec appends its payload in place, after the section's head: a container of megabytes is
  // not copied once more. A codec with nothing to write leaves no section.
  for (const std::string& name : KORDocumentSectionCodecs::ListNames())
  {
    const std::size_t before = bytes.size();
    start = writer.OpenSection(KORDocSectionCodec);
    writer.Text(name);
    if (!KORDocumentSectionCodecs::Find(name)->write(iDocument, bytes))
    {
      bytes.resize(before);
      continue;
    }
    writer.CloseSection(start);
  }

  start = writer.OpenSection(KORDocSectionEnd);
  writer.CloseSection(start);
  writer.U32(KORCrc32(bytes.data(), bytes.size()));
  return bytes;
}

KORDocumentFile::Result KORDocumentFile::ReadHeader(const unsigned char* iData, std::size_t iSize, std::string& oType,
                                                    _SEQUENCE_octet& oUuid)
{
  KORDocumentByteReader reader(iData, iSize);
  uint32_t version = 0;
  if (KORDocFileReadStart(reader, version) != Read)
    return NoDocument;
  uint32_t code = 0;
  uint64_t length = 0;
  KORDocumentByteReader section(nullptr, 0);
  KORDocFileContents contents;
  if (!reader.U32(code) || code != KORDocSectionDocument || !reader.U64(length) || !reader.Span(length, section) ||
      !KORDocFileReadDocument(section, contents))
    return NoDocument;
  oType = contents.type;
  oUuid = contents.uuid;
  return Read;
}

KORDocumentFile::Result KORDocumentFile::Decode(const unsigned char* iData, std::size_t iSize,
                                                KORFeatureDocument& ioDocument)
{
  KORDocFileContents contents;
  const Result parsed = KORDocFileParse(iData, iSize, contents);
  if (parsed != Read)
    return parsed;
  if (!ioDocument._members.empty() || !ioDocument._containers.empty())
    return Damaged;

  // Every feature is made and filled before the document changes: a type whose class makes nothing,
  // or an early value that the class does not describe, fails the read.
  std::vector<KORFeature*> made;
  const auto fail = [&made] {
    for (KORFeature* feature : made)
      feature->DropValues();
    for (KORFeature* feature : made)
      feature->Release();
    return Damaged;
  };
  std::vector<KORDocFileLink> links;
  for (const KORDocFileFeature& record : contents.features)
  {
    KORFeature* feature = KORDocFileMakeFeature(record);
    if (!feature)
      return fail();
    made.push_back(feature);
  }
  std::map<uint32_t, KORFeature*> byId;
  for (std::size_t i = 0; i < made.size(); ++i)
    byId[contents.features[i].id] = made[i];
  const auto objectOf = [&byId](const KORDocFileValue& iValue) -> KORFeature* {
    return iValue.number ? byId[static_cast<uint32_t>(iValue.number)] : nullptr;
  };

  for (std::size_t i = 0; i < made.size(); ++i)
  {
    KORFeature* feature = made[i];
    const KORDocFileFeature& record = contents.features[i];
    feature->SetName(KORUnicodeString(record.name));
    feature->SetDisplayName(KORUnicodeString(record.displayName));
    if (record.hasAlias)
      feature->SetAlias(KORUnicodeString(record.alias));
    for (const KORDocFileAttribute& attribute : record.attributes)
    {
      const bool list = (attribute.isList & KORDocAttributeList) != 0;
      if (attribute.isList & KORDocAttributeEarly)
      {
        if (!KORDocFileSetEarly(*feature, attribute, list, objectOf, links))
          return fail();
        continue;
      }
      feature->AddAttribute(attribute.name.c_str(), static_cast<int>(attribute.kind), list ? 1 : 0);
      KORFeature::Attribute* held = nullptr;
      for (KORFeature::Attribute& candidate : feature->_attributes)
        if (attribute.name == candidate.key->GetName())
          held = &candidate;
      // The class declared it otherwise: keep the class's declaration and its values.
      if (!held || held->key->GetKind() != static_cast<int>(attribute.kind) || (held->key->IsList() != 0) != list)
        continue;
      held->values.clear();
      for (const KORDocFileValue& value : attribute.values)
      {
        switch (value.tag)
        {
        case KORDocValueInteger:
          held->values.emplace_back(static_cast<long>(value.number));
          break;
        case KORDocValueReal:
          held->values.emplace_back(KORDocFileRealOf(value.number));
          break;
        case KORDocValueText:
          held->values.emplace_back(KORUnicodeString(value.text));
          break;
        case KORDocValueOctet:
          held->values.emplace_back(static_cast<unsigned char>(value.number));
          break;
        default:
          held->values.emplace_back(KORBaseUnknown_var(objectOf(value)));
        }
      }
    }
    for (const auto& [name, value] : record.properties)
      feature->SetProperty(name.c_str(), value);
  }

  for (std::size_t i = 0; i < made.size(); ++i)
  {
    made[i]->SetDocument(&ioDocument, static_cast<long>(contents.features[i].id));
    ioDocument._members.push_back(made[i]);
    ioDocument._memberSet.insert(made[i]);
    ioDocument.NoteJoined(made[i]);
  }
  ioDocument._lastId = contents.lastId;
  for (const std::string& catalog : contents.catalogs)
    if (KORBaseUnknown* opened = ioDocument.OpenCatalog(catalog.c_str(), nullptr))
      opened->Release();
  ioDocument.SetType(contents.type.c_str());
  ioDocument.SetUuid(contents.uuid);
  ioDocument.SetLinks(std::move(contents.links));
  ioDocument.SetPropertySets(std::move(contents.propertySets));
  ioDocument.SetStorages(std::move(contents.storages));
  for (const KORDocumentSectionCodecs::Attach& attach : contents.attaches)
    attach(ioDocument);
  // Links name features and the objects the codecs registered: an object no longer there leaves its
  // place empty.
  for (const KORDocFileLink& link : links)
  {
    _SEQUENCE_octet identifier(static_cast<unsigned long>(link.identifier.size()),
                               reinterpret_cast<const unsigned char*>(link.identifier.data()));
    KORBaseUnknown* object = ioDocument.GetObject_B(identifier, nullptr, nullptr);
    link.feature->SetExternal(link.key, object, link.index);
    if (object)
      object->Release();
  }
  return Read;
}

bool KORDocumentFile::ReadFile(const char* iPath, std::vector<unsigned char>& oBytes, std::size_t iLimit)
{
  oBytes.clear();
  // A file the user may not read is not read, whatever the process itself could do.
  if (!iPath || !*iPath || KORFileAccess(iPath, 4) != 0)
    return false;
  const int descriptor = ::open(iPath, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
    return false;
  struct stat status{};
  bool read = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (read)
  {
    std::size_t size = static_cast<std::size_t>(status.st_size);
    if (iLimit && size > iLimit)
      size = iLimit;
    oBytes.resize(size);
    std::size_t done = 0;
    while (read && done < size)
    {
      const ssize_t got = ::read(descriptor, oBytes.data() + done, size - done);
      if (got < 0 && errno == EINTR)
        continue;
      read = got > 0;
      done += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    oBytes.resize(done);
  }
  ::close(descriptor);
  return read;
}

bool KORDocumentFile::WriteFile(const char* iPath, const std::vector<unsigned char>& iBytes, std::string& oReason)
{
  if (!iPath || !*iPath)
  {
    oReason = "no file name";
    return false;
  }
  const int error = KORSaveContainerFile(iPath, [&iBytes](std::ostream& ioStream) {
    ioStream.write(reinterpret_cast<const char*>(iBytes.data()), static_cast<std::streamsize>(iBytes.size()));
  });
  if (error != 0)
    oReason = std::strerror(error);
  return error == 0;
}
