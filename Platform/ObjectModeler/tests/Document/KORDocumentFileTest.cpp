#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORDocumentTestData.h"
#include "KORExportTypeManagers.h"
#include "KORDocumentSectionCodecs.h"
#include "KORFeature.h"
#include "KORFeatureCatalog.h"
#include "KORFeatureDocument.h"
#include "KORFileAccessDenial.h"
#include "KORICreateInstance.h"
#include "KORIExportTypeManager.h"
#include "KORIPersistent.h"
#include "KORIProperty.h"
#include "KORISaveLoadError.h"
#include "KORISpecAttrAccess.h"
#include "KORIUuid.h"
#include "KORSaveFaultInjection.h"
#include "KORSaveLoadError.h"
#include "KORSession.h"
#include "KORSpecAttrKind.h"
#include "KORStorageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using KORDocFileBytes = std::vector<unsigned char>;

// A feature class that a file re-makes by its late type.
class KORDocFileTestLateFeature : public KORFeature
{
  KORDeclareClass

public:
  KORDocFileTestLateFeature() : KORFeature(KORUnicodeString("KORDocFileTestLate"), KORUnicodeString("made")) {}
};

class KORDocFileTestFactory : public KORICreateInstance
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) override
  {
    *oObject = static_cast<KORBaseUnknown*>(new KORDocFileTestLateFeature);
    return S_OK;
  }
};
} // namespace

KORImplementClass(KORDocFileTestLateFeature, Implementation, KORFeature, ObjectModelerTests)
KORImplementClass(KORDocFileTestFactory, Implementation, KORICreateInstance, ObjectModelerTests)

namespace
{
// An early-data feature with its data, as its library re-makes it.
class KORDocFileTestEarlyFactory : public KORICreateInstance
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) override
  {
    auto* feature = new KOREarlySpecAttr("KORDocFileTestEarly", nullptr);
    feature->AddAttribute("data", new KORDocumentTestData, 1, 0, 1);
    *oObject = static_cast<KORBaseUnknown*>(feature);
    return S_OK;
  }
};
} // namespace

KORImplementClass(KORDocFileTestEarlyFactory, Implementation, KORICreateInstance, ObjectModelerTests)

namespace
{
// An export that writes the document's type and format as the file.
class KORDocFileTestExport : public KORIExportTypeManager
{
  KORDeclareClass

public:
  explicit KORDocFileTestExport(char iFormat) : _format(iFormat) {}
  HRESULT Export(KORDocument* iDocument, const char* iTargetName) override
  {
    if (!iDocument || !iTargetName)
      return E_FAIL;
    std::ofstream(iTargetName) << iDocument->GetType() << ' ' << _format;
    return S_OK;
  }

private:
  char _format;
};
} // namespace

KORImplementClass(KORDocFileTestExport, Implementation, KORIExportTypeManager, ObjectModelerTests)

namespace
{
void KORDocFileRegisterLateType()
{
  static const bool registered = [] {
    KORDictionary::Instance().AddLateTypeExtension("KORDocFileTestLate", KORICreateInstance::MetaObject(),
                                                   []() -> KORBaseUnknown* { return new KORDocFileTestFactory; });
    KORDictionary::Instance().AddLateTypeExtension("KORDocFileTestEarly", KORICreateInstance::MetaObject(),
                                                   []() -> KORBaseUnknown* { return new KORDocFileTestEarlyFactory; });
    return true;
  }();
  (void)registered;
}

KORDocFileBytes KORDocFileRead(const std::filesystem::path& iPath)
{
  std::ifstream stream(iPath, std::ios::binary);
  return KORDocFileBytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void KORDocFileWrite(const std::filesystem::path& iPath, const KORDocFileBytes& iBytes)
{
  // A new file rather than a truncated one, which the file system would flush on close.
  std::filesystem::remove(iPath);
  std::ofstream stream(iPath, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(iBytes.data()), static_cast<std::streamsize>(iBytes.size()));
}

KORISpecAttrKey_var KORDocFileKey(KORFeature* iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

// A session of its own and a folder of files for each test.
class KORDocumentFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "kordocfile.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    KORSession::Delete_Session();
    _session = KORSession::Create_Session("test session");
  }
  void TearDown() override
  {
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }
  std::string PathOf(const char* iName) const { return (_folder / iName).string(); }
  static std::vector<std::string> TypesIn(const std::string& iPath)
  {
    KORStorageManager* manager = KORStorageManager::CreateStorageManager(iPath.c_str());
    std::vector<std::string> types = manager->GetListIdUnderlyingDoc();
    KORStorageManager::RemoveStorageManager(manager);
    return types;
  }

  // Reads the file as the Open command does: a document of the file's type, then its load.
  HRESULT Open(const std::string& iPath, KORDocument*& oDocument)
  {
    oDocument = nullptr;
    KORStorageManager* manager = KORStorageManager::CreateStorageManager(iPath.c_str());
    const std::vector<KORDocument*> documents = manager->ProvideDocToLoad();
    KORStorageManager::RemoveStorageManager(manager);
    if (documents.empty())
      return E_FAIL;
    oDocument = documents.front();
    KORIPersistent_var persistent(oDocument);
    return persistent->Load(iPath.c_str(), 0);
  }

  // Loads into a fresh document outside the session listing; answers the pending error's id (0: read).
  unsigned int LoadError(const std::string& iPath)
  {
    _session->SetErrorFlag(0);
    _session->GetSaveLoadError()->SetError(nullptr);
    auto* document = new KORFeatureDocument;
    KORIPersistent_var persistent(document);
    const HRESULT loaded = persistent->Load(iPath.c_str(), 0);
    KORListValKORBaseUnknown_var members;
    document->ListMembersHere(nullptr, members);
    const bool untouched = members.Size() == 0 && document->StorageName().empty();
    document->Release();
    const KORSaveLoadError* error = _session->GetSaveLoadError()->GetError();
    if (loaded == S_OK)
      return 0;
    EXPECT_TRUE(untouched);
    EXPECT_EQ(_session->GetErrorFlag(), 1);
    return error ? error->GetId() : 99999;
  }

  std::filesystem::path _folder;
  KORSession* _session = nullptr;
};

// A document with every kind of value, references between features, a removed feature (ids keep their
// gap), a feature re-made by its late type, property sets, storages and links.
KORFeatureDocument* KORDocFileMakeRich(const std::string& iPath, const std::string& iLinked)
{
  KORDocFileRegisterLateType();
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("KORDocFilePart", iPath.c_str()));
  KORFeature* first = document->CreateFeature("Pad", "Pad.1");
  KORFeature* gone = document->CreateFeature("Pocket", "Pocket.1");
  KORFeature* second = document->CreateFeature("Fillet", "Fillet.1");
  document->RemoveMember(gone);
  auto* late = new KORDocFileTestLateFeature;
  document->AddMember(late);
  late->Release();
  late->SetName("Late.1");
  late->SetAlias("the late one");
  late->SetDisplayName("Late shown");

  first->AddAttribute("Length", tk_double, 0);
  first->AddAttribute("Count", tk_integer, 0);
  first->AddAttribute("Labels", tk_string, 1);
  first->AddAttribute("Bytes", tk_octet, 1);
  first->AddAttribute("Next", tk_specobject, 0);
  first->AddAttribute("Parts", tk_component, 1);
  first->AddAttribute("Empty", tk_specobject, 0);
  first->SetDouble(KORDocFileKey(first, "Length"), -0.1 + 1e-17, 0);
  first->SetInteger(KORDocFileKey(first, "Count"), -9000000000L, 0);
  first->SetString(KORDocFileKey(first, "Labels"), KORUnicodeString("é, \"quoted\""), 1);
  first->SetString(KORDocFileKey(first, "Labels"), KORUnicodeString(""), 2);
  for (int octet : {0, 255, 10})
    first->SetOctet(KORDocFileKey(first, "Bytes"), static_cast<unsigned char>(octet), first->GetListSize(KORDocFileKey(first, "Bytes")) + 1);
  first->SetSpecObject(KORDocFileKey(first, "Next"), second, 0);
  first->SetSpecObject(KORDocFileKey(first, "Parts"), late, 1);
  first->SetSpecObject(KORDocFileKey(first, "Parts"), first, 2);
  second->AddAttribute("Back", tk_specobject, 0);
  second->SetSpecObject(KORDocFileKey(second, "Back"), first, 0);
  // An early-data feature whose data names features, one of them null.
  void* made = nullptr;
  KORDocFileTestEarlyFactory().CreateInstance(&made);
  auto* early = static_cast<KOREarlySpecAttr*>(static_cast<KORBaseUnknown*>(made));
  document->AddMember(early);
  early->Release();
  early->SetName("Label.1");
  for (unsigned char octet : {'F', 'a', 'c', 'e'})
    early->SetOctet(KORDocFileKey(early, "_Name"), octet, early->GetListSize(KORDocFileKey(early, "_Name")) + 1);
  early->SetSpecObject(KORDocFileKey(early, "_Creating_Spec"), second, 0);
  early->SetSpecObject(KORDocFileKey(early, "_Idents"), first, 1);
  early->SetSpecObject(KORDocFileKey(early, "_Idents"), nullptr, 2);
  early->SetSpecObject(KORDocFileKey(early, "_Idents"), late, 3);
  first->SetProperty("VPColor", CORBAAny(0x00ff8040L));
  first->SetProperty("VPWidth", CORBAAny(2.5));
  first->SetProperty("VPName", CORBAAny(_SEQUENCE_octet{1, 0, 2}));

  KORFeatureCatalog::Register("KORDocFile.feat", {{"KORDocFileStartUp", {{"_Algo", tk_integer, 0}}}});
  document->OpenCatalog("KORDocFile.feat", nullptr)->Release();
  document->GetPropertySet("Summary")["Author"] = {'a', 'b'};
  document->GetPropertySet("KORPreview")["Thumbnail"] = KORDocFileBytes(3000, 0x5a);
  KORDocument::Storage& storage = document->GetStorage("Sub");
  storage.data = {9, 8, 7};
  storage.properties["State"]["Loaded"] = {2};
  document->AddLink(iLinked.c_str());
  return document;
}

// The values of a feature as text, references by id: what a read must give back.
std::string KORDocFileDescribe(KORFeature* iFeature)
{
  std::string text = iFeature->GetType().GetText() + "|" + iFeature->GetName().GetText() + "|" +
                     iFeature->GetDisplayName().GetText() + "|" + iFeature->GetAlias().GetText() + "|" +
                     std::to_string(iFeature->GetId()) + "|" + iFeature->GetMetaObject()->GetClassName();
  for (const char* name : {"Length", "Count", "Labels", "Bytes", "Next", "Parts", "Empty", "Back", "_Name",
                           "_Creating_Spec", "_Idents"})
  {
    KORISpecAttrKey_var key = KORDocFileKey(iFeature, name);
    if (!key)
      continue;
    text += std::string("|") + name + ":";
    const int kind = key->GetKind();
    const bool list = key->IsList();
    const int size = iFeature->GetListSize(key);
    for (int i = 0; i < size; ++i)
    {
      const int index = list ? i + 1 : 0;
      char buffer[64];
      switch (kind)
      {
      case tk_double:
        std::snprintf(buffer, sizeof buffer, "%.17g", iFeature->GetDouble(key, index));
        text += buffer;
        break;
      case tk_integer:
        text += std::to_string(iFeature->GetInteger(key, index));
        break;
      case tk_string:
        text += iFeature->GetString(key, index).GetText();
        break;
      case tk_octet:
        text += std::to_string(iFeature->GetOctet(key, index));
        break;
      default:
      {
        KORISpecObject* object = iFeature->GetSpecObject(key, index);
        text += object ? std::to_string(static_cast<KORFeature*>(object->GetImpl(0))->GetId()) : "null";
        if (object)
          object->Release();
      }
      }
      text += ",";
    }
  }
  for (const char* name : {"VPColor", "VPWidth", "VPName"})
  {
    CORBAAny value;
    long integer = 0;
    double real = 0;
    _SEQUENCE_octet octets;
    if (iFeature->GetProperty(name, value) != S_OK)
      continue;
    text += std::string("|") + name + "=" +
            (value.Get(integer) ? std::to_string(integer)
                                : value.Get(real) ? std::to_string(real)
                                                  : value.Get(octets) ? std::to_string(octets.length()) : "?");
  }
  return text;
}

std::vector<std::string> KORDocFileDescribeAll(KORFeatureDocument* iDocument)
{
  std::vector<std::string> all;
  KORListValKORBaseUnknown_var members;
  iDocument->ListMembersHere(nullptr, members);
  for (int i = 1; i <= members.Size(); ++i)
    all.push_back(KORDocFileDescribe(static_cast<KORFeature*>(members[i]->GetImpl(0))));
  return all;
}
} // namespace

TEST_F(KORDocumentFileTest, ADocumentComesBackEqualAndSavesToTheSameBytes)
{
  const std::string path = PathOf("rich.KORDocFilePart");
  KORFeatureDocument* source = KORDocFileMakeRich(path, PathOf("other.KORDocFilePart"));
  const std::vector<std::string> expected = KORDocFileDescribeAll(source);
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(expected[3], "KORDocFileTestEarly|Label.1||Label.1|5|KOREarlySpecAttr|_Name:70,97,99,101,|_Creating_Spec:3,|_Idents:1,null,4,");
  ASSERT_TRUE(source->IsDirty());
  KORIPersistent_var persistent(source);
  ASSERT_EQ(persistent->Save(), S_OK);
  EXPECT_FALSE(persistent->IsDirty());
  EXPECT_TRUE(source->IsSaved());
  const KORDocFileBytes saved = KORDocFileRead(path);

  _SEQUENCE_octet uuid;
  ASSERT_EQ(GetRootContainerUUIDFromPath(path.c_str(), uuid), 0);
  EXPECT_EQ(uuid, source->GetUuid());
  const _SEQUENCE_octet sourceUuid = source->GetUuid();
  const KORDocument::Storage sourceStorage = source->GetStorages().at("Sub");
  const auto sourceSets = source->GetPropertySets();
  // The same file opened by another session: nothing is shared with the source.
  KORSession::Delete_Session();
  _session = KORSession::Create_Session("second");
  KORDocument* read = nullptr;
  ASSERT_EQ(Open(path, read), S_OK);
  auto* document = static_cast<KORFeatureDocument*>(read);
  EXPECT_EQ(KORDocFileDescribeAll(document), expected);
  EXPECT_EQ(document->GetType(), "KORDocFilePart");
  EXPECT_EQ(document->StorageName(), path);
  EXPECT_EQ(KORIUuid_var(document)->GetUuid(), sourceUuid);
  EXPECT_EQ(document->GetPropertySets(), sourceSets);
  EXPECT_EQ(document->GetStorages().at("Sub"), sourceStorage);
  EXPECT_EQ(document->GetLinks(), std::vector<std::string>{PathOf("other.KORDocFilePart")});
  EXPECT_EQ(_session->GetBrokenLinks(), std::vector<std::string>{PathOf("other.KORDocFilePart")});
  EXPECT_FALSE(document->IsDirty());
  EXPECT_NE(document->FindStartUp("KORDocFileStartUp", "KORDocFileStartUp"), nullptr);
  // Saved again as it was read: the same bytes.
  const std::string copy = PathOf("copy.KORDocFilePart");
  ASSERT_EQ(KORIPersistent_var(document)->SaveAs(copy.c_str(), 0), S_OK);
  EXPECT_EQ(KORDocFileRead(copy), saved);
  EXPECT_EQ(document->StorageName(), path);
  // New features continue after the last id ever given, not after the last one kept.
  EXPECT_EQ(document->CreateFeature("Pad", "Pad.2")->GetId(), 6);
  EXPECT_TRUE(document->IsDirty());
  ASSERT_EQ(KORIPersistent_var(document)->SaveAs(copy.c_str(), 1), S_OK);
  EXPECT_EQ(document->StorageName(), copy);
  EXPECT_FALSE(document->IsDirty());
  EXPECT_NE(KORDocFileRead(copy), saved);
}

TEST_F(KORDocumentFileTest, EveryCutAndEveryFlippedBitGivesTheLoadErrorWithNothingChanged)
{
  const std::string path = PathOf("rich.KORDocFilePart");
  KORFeatureDocument* source = KORDocFileMakeRich(path, PathOf("other.KORDocFilePart"));
  // A thumbnail this long would make the test slow; the cut points matter, not the bulk.
  source->GetPropertySet("KORPreview")["Thumbnail"] = {1, 2, 3};
  ASSERT_EQ(KORIPersistent_var(source)->Save(), S_OK);
  const KORDocFileBytes saved = KORDocFileRead(path);
  const std::size_t documentCount = _session->ListDocuments().size();
  const std::string damaged = PathOf("damaged.KORDocFilePart");

  for (std::size_t size = 0; size < saved.size(); ++size)
  {
    KORDocFileWrite(damaged, KORDocFileBytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(size)));
    // Without the whole magic and version there is no document in the file.
    EXPECT_EQ(LoadError(damaged), size < 12 ? 11u : 1127u) << "cut at " << size;
  }
  // Each byte inverted, and one bit of it flipped (a different bit from byte to byte): lengths grow
  // huge or shrink by one, tags and references go astray.
  for (std::size_t at = 0; at < saved.size(); ++at)
  {
    for (const unsigned int mask : {0xffu, 1u << (at % 8)})
    {
      KORDocFileBytes flipped = saved;
      flipped[at] = static_cast<unsigned char>(flipped[at] ^ mask);
      KORDocFileWrite(damaged, flipped);
      const unsigned int error = LoadError(damaged);
      // The file's check catches every change: none reads as another document.
      EXPECT_TRUE(error == 11 || error == 1127) << "byte " << at << " mask " << mask << " gave " << error;
    }
  }
  EXPECT_EQ(_session->ListDocuments().size(), documentCount);
  EXPECT_EQ(LoadError(path), 0u);
}

TEST_F(KORDocumentFileTest, HugeLengthsAndCountsAreRefusedWithoutBeingAllocated)
{
  // Hand-made files: magic, version 1, the document section, then one field claiming far more than
  // the file holds.
  const auto little = [](KORDocFileBytes& ioBytes, uint64_t iValue, int iCount) {
    for (int i = 0; i < iCount; ++i)
      ioBytes.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
  };
  const auto start = [&] {
    KORDocFileBytes bytes = {'K', 'O', 'R', 'D', 'O', 'C', 0x1A, '\n'};
    little(bytes, 1, 4);
    little(bytes, 1, 4);
    little(bytes, 4 + 1 + 16, 8);
    little(bytes, 1, 4);
    bytes.push_back('P');
    bytes.insert(bytes.end(), 16, 7);
    return bytes;
  };
  struct Case
  {
    const char* what;
    uint32_t section;
    std::vector<std::pair<uint64_t, int>> fields;
  };
  const Case cases[] = {
    {"section length", 2, {}},
    {"link count", 2, {{0xffffffffu, 4}}},
    {"link text length", 2, {{1, 4}, {0xfffffff0u, 4}}},
    {"property set count", 3, {{0xffffffffu, 4}}},
    {"property value length", 3, {{1, 4}, {0, 4}, {1, 4}, {0, 4}, {~0ull, 8}}},
    {"storage data length", 4, {{1, 4}, {0, 4}, {1ull << 62, 8}}},
    {"feature count", 5, {{0, 4}, {5, 4}, {0xffffffffu, 4}}},
    {"attribute count", 5, {{0, 4}, {5, 4}, {1, 4}, {1, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 1}, {0, 4}, {0xffffffffu, 4}}},
  };
  const std::string path = PathOf("huge.KORDocFilePart");
  for (const Case& test : cases)
  {
    KORDocFileBytes bytes = start();
    KORDocFileBytes payload;
    for (const auto& [value, size] : test.fields)
      little(payload, value, size);
    little(bytes, test.section, 4);
    // The section's own length is the huge one when no field is.
    little(bytes, test.fields.empty() ? ~0ull : payload.size() + 64, 8);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    bytes.insert(bytes.end(), 64, 0);
    little(bytes, 0, 4);
    little(bytes, 0, 8);
    KORDocFileWrite(path, bytes);
    EXPECT_EQ(LoadError(path), 1127u) << test.what;
  }
  // A type is a name: one with a NUL inside would lose its end on its way through the system.
  KORDocFileBytes nul = start();
  nul[24] = 2;
  nul.insert(nul.begin() + 29, '\0');
  nul[16] = 4 + 2 + 16;
  little(nul, 0, 4);
  little(nul, 0, 8);
  KORDocFileWrite(path, nul);
  EXPECT_EQ(LoadError(path), 1127u);
  nul[29] = 'x';
  KORDocFileWrite(path, nul);
  EXPECT_EQ(LoadError(path), 0u);
}

TEST_F(KORDocumentFileTest, FilesWithoutADocumentAndMissingNamesGiveTheirErrors)
{
  const std::string path = PathOf("a.KORDocFilePart");
  KORDocument* document = KORDocument::Create("KORDocFilePart", path.c_str());
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  const KORDocFileBytes saved = KORDocFileRead(path);

  KORDocFileBytes wrongMagic = saved;
  wrongMagic[0] = 'X';
  KORDocFileBytes laterVersion = saved;
  laterVersion[8] = 3;
  KORDocFileBytes versionZero = saved;
  versionZero[8] = 0;
  const std::pair<const char*, KORDocFileBytes> files[] = {
    {"empty", {}}, {"wrong magic", wrongMagic}, {"later version", laterVersion}, {"version 0", versionZero}};
  for (const auto& [what, bytes] : files)
  {
    const std::string file = PathOf(what);
    KORDocFileWrite(file, bytes);
    EXPECT_EQ(LoadError(file), 11u) << what;
    EXPECT_TRUE(TypesIn(file).empty()) << what;
    _SEQUENCE_octet uuid;
    EXPECT_EQ(GetRootContainerUUIDFromPath(file.c_str(), uuid), 1) << what;
  }
  EXPECT_EQ(LoadError(_folder.string()), 11u);
  EXPECT_EQ(LoadError(PathOf("missing")), 11u);
  EXPECT_EQ(LoadError(""), 13u);
  const KORSaveLoadError* error = _session->GetSaveLoadError()->GetError();
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error->GetMsgId(), "ERR_0013");
  EXPECT_STREQ(error->GetMsgCatalog(), "KORFMSaveLoadError");
  EXPECT_EQ(TypesIn(path), std::vector<std::string>{"KORDocFilePart"});
}

TEST_F(KORDocumentFileTest, AFailedSaveLeavesTheOldFileAndTheSessionFlag)
{
  const std::string path = PathOf("kept.KORDocFilePart");
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("KORDocFilePart", path.c_str()));
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  const KORDocFileBytes old = KORDocFileRead(path);
  document->CreateFeature("Pad", "Pad.1");

  // A failure at each step of the durable write, a full disk, a target that may not be written.
  const std::function<std::unique_ptr<KORSaveFaultInjection>()> faults[] = {
    [] { return std::make_unique<KORSaveFaultInjection>(KORSaveStep::Write, EIO); },
    [&] { return std::make_unique<KORSaveFaultInjection>(KORSaveStep::Write, ENOSPC, path.c_str(), 10); },
    [] { return std::make_unique<KORSaveFaultInjection>(KORSaveStep::Sync, EIO); },
    [] { return std::make_unique<KORSaveFaultInjection>(KORSaveStep::Rename, EACCES); },
    [] { return std::make_unique<KORSaveFaultInjection>(KORSaveStep::SyncFolder, EIO); },
  };
  for (const auto& fault : faults)
  {
    _session->SetErrorFlag(0);
    const auto injected = fault();
    EXPECT_EQ(KORIPersistent_var(document)->Save(), E_FAIL);
    EXPECT_EQ(injected->GetFailureCount(), 1);
    EXPECT_EQ(_session->GetErrorFlag(), 1);
    EXPECT_EQ(KORDocFileRead(path), old);
  }
  {
    _session->SetErrorFlag(0);
    KORFileAccessDenial denial(path.c_str(), 2);
    KORSaveFaultInjection spy(KORSaveStep::Write, EIO);
    EXPECT_EQ(document->ComputeReadOnly(), 1);
    EXPECT_EQ(KORIPersistent_var(document)->Save(), E_FAIL);
    EXPECT_EQ(spy.GetFailureCount(), 0);
    EXPECT_EQ(_session->GetErrorFlag(), 1);
  }
  EXPECT_EQ(document->ComputeReadOnly(), 0);
  _session->SetErrorFlag(0);
  document->SetSaveFailureForTest(true);
  EXPECT_EQ(KORIPersistent_var(document)->Save(), E_FAIL);
  EXPECT_EQ(_session->GetErrorFlag(), 1);
  document->SetSaveFailureForTest(false);
  _session->SetErrorFlag(0);
  document->SetReadOnly(1);
  EXPECT_EQ(KORIPersistent_var(document)->Save(), E_FAIL);
  EXPECT_EQ(_session->GetErrorFlag(), 1);
  EXPECT_EQ(KORDocFileRead(path), old);
  EXPECT_TRUE(document->IsDirty());
  EXPECT_EQ(document->ComputeReadOnly(), 1);
  document->SetReadOnly(0);
  _session->SetErrorFlag(0);
  EXPECT_EQ(KORIPersistent_var(document)->SaveAs(PathOf("no/such/folder.KORDocFilePart").c_str(), 1), E_FAIL);
  EXPECT_EQ(_session->GetErrorFlag(), 1);
  EXPECT_EQ(document->StorageName(), path);

  // A codec that fails while writing fails the save the same way.
  KORDocumentSectionCodecs::Codec failing;
  failing.write = [](const KORDocument&, KORDocFileBytes&) -> bool { throw std::runtime_error("disk"); };
  failing.read = [](const unsigned char*, std::size_t) { return KORDocumentSectionCodecs::Attach(); };
  ASSERT_EQ(KORDocumentSectionCodecs::Register("KORDocFileFailing", failing), 1);
  EXPECT_EQ(KORIPersistent_var(document)->Save(), E_FAIL);
  KORDocumentSectionCodecs::Unregister("KORDocFileFailing");
  EXPECT_EQ(KORDocFileRead(path), old);
  // A document made without a type has no file that a read would accept.
  auto* untyped = new KORFeatureDocument;
  EXPECT_EQ(KORIPersistent_var(untyped)->SaveAs(PathOf("untyped").c_str(), 1), E_FAIL);
  untyped->Release();
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder), std::filesystem::directory_iterator()), 1);
  // Once the failures pass, the save goes through, and saving twice writes the same bytes.
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  const KORDocFileBytes saved = KORDocFileRead(path);
  EXPECT_NE(saved, old);
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  EXPECT_EQ(KORDocFileRead(path), saved);
}

TEST_F(KORDocumentFileTest, RegisteredSectionsAreWrittenAndAttachedOnlyWhenTheWholeFileIsGood)
{
  // The codec keeps one number in a container of the document; its reader refuses a section that is
  // not exactly eight bytes.
  static int attached = 0;
  KORDocumentSectionCodecs::Codec codec;
  codec.write = [](const KORDocument& iDocument, KORDocFileBytes& oBytes) {
    const auto* set = iDocument.FindPropertySet("Number");
    // Nothing to keep: what it appended before saying so must not reach the file.
    oBytes.insert(oBytes.end(), 3, 0xee);
    if (!set)
      return false;
    oBytes.resize(oBytes.size() - 3);
    oBytes.insert(oBytes.end(), 8, set->at("value").front());
    return true;
  };
  codec.read = [](const unsigned char* iData, std::size_t iSize) -> KORDocumentSectionCodecs::Attach {
    if (iSize != 8)
      return nullptr;
    const unsigned char value = iData[0];
    return [value](KORDocument&) { attached = value; };
  };
  ASSERT_EQ(KORDocumentSectionCodecs::Register("KORDocFileNumber", codec), 1);
  EXPECT_EQ(KORDocumentSectionCodecs::Register("KORDocFileNumber", codec), 0);

  const std::string path = PathOf("number.KORDocFilePart");
  KORDocument* document = KORDocument::Create("KORDocFilePart", path.c_str());
  document->GetPropertySet("Number")["value"] = {42};
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  KORDocFileBytes saved = KORDocFileRead(path);
  attached = 0;
  EXPECT_EQ(LoadError(path), 0u);
  EXPECT_EQ(attached, 42);

  // The end section cut: the codec's section passed, yet nothing may be attached.
  attached = 0;
  KORDocFileWrite(path, KORDocFileBytes(saved.begin(), saved.end() - 1));
  EXPECT_EQ(LoadError(path), 1127u);
  EXPECT_EQ(attached, 0);
  // A document without the number: no section, the same file as with the codec not loaded.
  auto* plain = static_cast<KORFeatureDocument*>(KORDocument::Create("KORDocFilePart", PathOf("plain").c_str()));
  const KORDocFileBytes withCodec = plain->SaveToBytes();
  // A file naming a codec that is not loaded cannot be read in full.
  KORDocumentSectionCodecs::Unregister("KORDocFileNumber");
  EXPECT_EQ(plain->SaveToBytes(), withCodec);
  KORDocFileWrite(path, saved);
  EXPECT_EQ(LoadError(path), 1127u);
}

TEST_F(KORDocumentFileTest, LinksFollowARenameAndPointedDocumentsAreListedOnce)
{
  // main -> a -> b -> main (a cycle), main -> b.
  KORDocument* main = KORDocument::Create("KORDocFileProduct", PathOf("main").c_str());
  KORDocument* a = KORDocument::Create("KORDocFilePart", PathOf("a").c_str());
  KORDocument* b = KORDocument::Create("KORDocFilePart", PathOf("b").c_str());
  EXPECT_EQ(KORDocument::Create("KORDocFilePart", PathOf("b").c_str()), nullptr);
  EXPECT_EQ(KORDocument::Create("", PathOf("c").c_str()), nullptr);
  main->AddLink(a);
  main->AddLink(b);
  a->AddLink(b);
  b->AddLink(main);
  EXPECT_EQ(main->AddLink(a), 0);
  EXPECT_EQ(main->AddLink(main), 0);
  EXPECT_EQ(_session->GetListOfPointedDocument(main), (std::vector<KORDocument*>{a, b}));
  EXPECT_EQ(_session->GetListOfPointedDocument(a), (std::vector<KORDocument*>{b, main}));
  EXPECT_EQ(b->IsPointedBy(), (std::vector<KORDocument*>{main, a}));
  EXPECT_NE(KORIUuid_var(a)->GetUuid(), KORIUuid_var(b)->GetUuid());
  b->SetEmbedConnection(main);
  EXPECT_TRUE(b->IsEmbedded());
  EXPECT_EQ(b->GetEmbedConnection(), main);
  EXPECT_EQ(a->GetEmbedConnection(), nullptr);

  for (KORDocument* document : {main, a, b})
    document->SetDirty(0);
  const std::string old = b->StorageName();
  b->SetStorageName(PathOf("b2").c_str());
  b->UpdateDocumentLinks(old.c_str());
  EXPECT_EQ(a->GetLinks(), std::vector<std::string>{PathOf("b2")});
  EXPECT_EQ(main->GetLinks(), (std::vector<std::string>{PathOf("a"), PathOf("b2")}));
  EXPECT_TRUE(a->IsDirty());
  EXPECT_TRUE(main->IsDirty());
  EXPECT_FALSE(b->IsDirty());
  const std::string mainName = main->StorageName();
  main->SetStorageName(PathOf("main2").c_str());
  main->UpdateDocumentLinks(mainName.c_str());
  EXPECT_EQ(b->GetEmbedConnection(), main);

  EXPECT_EQ(KORSession::Delete_Session("another", 0, 0), 1);
  EXPECT_EQ(KORSession::GetPtrSession(), _session);
  EXPECT_EQ(_session->RemoveDocument(a), 1);
  EXPECT_EQ(_session->GetListOfPointedDocument(main), std::vector<KORDocument*>{b});

  // Ended keeping its documents: their references are the caller's.
  EXPECT_EQ(KORSession::Delete_Session("test session", 0, 1), 0);
  EXPECT_EQ(KORSession::GetPtrSession(), nullptr);
  EXPECT_EQ(b->GetType(), "KORDocFilePart");
  main->Release();
  b->Release();
}

TEST_F(KORDocumentFileTest, ExportManagersAreFoundByTypeAndFormat)
{
  const auto stp = []() -> KORIExportTypeManager* { return new KORDocFileTestExport('s'); };
  const auto txt = []() -> KORIExportTypeManager* { return new KORDocFileTestExport('t'); };
  ASSERT_EQ(KORExportTypeManagers::Register("KORDocFilePart_stp", stp), 1);
  ASSERT_EQ(KORExportTypeManagers::Register("KORDocFilePart_txt", txt), 1);
  ASSERT_EQ(KORExportTypeManagers::Register("KORDocFilePartX_igs", stp), 1);
  EXPECT_EQ(KORExportTypeManagers::Register("KORDocFilePart_txt", stp), 0);
  EXPECT_EQ(KORExportTypeManagers::ListFormats("KORDocFilePart"), (std::vector<std::string>{"stp", "txt"}));
  EXPECT_EQ(KORExportTypeManagers::Create("KORDocFilePart", "igs"), nullptr);

  KORDocument* document = KORDocument::Create("KORDocFilePart", PathOf("a.KORDocFilePart").c_str());
  KORIExportTypeManager* manager = KORExportTypeManagers::Create("KORDocFilePart", "txt");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Export(document, PathOf("a.txt").c_str()), S_OK);
  manager->Release();
  const KORDocFileBytes written = KORDocFileRead(PathOf("a.txt"));
  EXPECT_EQ(std::string(written.begin(), written.end()), "KORDocFilePart t");
  for (const char* name : {"KORDocFilePart_stp", "KORDocFilePart_txt", "KORDocFilePartX_igs"})
    EXPECT_EQ(KORExportTypeManagers::Unregister(name), 1);
}

namespace
{
// The CRC-32 of zip files, bit by bit: a truth of its own for the table-driven sum of the files.
uint32_t KORDocFileBitwiseCrc(const unsigned char* iData, std::size_t iSize)
{
  uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < iSize; ++i)
  {
    crc ^= iData[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A rich document saved under iPath; the bytes of its file.
KORDocFileBytes KORDocFileSaveRich(const std::string& iPath, const std::string& iLinked)
{
  KORFeatureDocument* source = KORDocFileMakeRich(iPath, iLinked);
  EXPECT_EQ(KORIPersistent_var(source)->Save(), S_OK);
  return KORDocFileRead(iPath);
}

uint32_t KORDocFileTrailer(const KORDocFileBytes& iBytes)
{
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(iBytes[iBytes.size() - 4 + i]) << (8 * i);
  return value;
}
} // namespace

TEST_F(KORDocumentFileTest, AFileEndsWithTheCrcOfItsBytesAndARenamedFeatureIsDamage)
{
  const std::string path = PathOf("checked.KORDocFilePart");
  const KORDocFileBytes saved = KORDocFileSaveRich(path, PathOf("other.KORDocFilePart"));
  ASSERT_GT(saved.size(), 16u);
  EXPECT_EQ(saved[8], 2) << "version 2";
  EXPECT_EQ(KORDocFileTrailer(saved), KORDocFileBitwiseCrc(saved.data(), saved.size() - 4));

  // A feature's type renamed (Pad -> Qad) reads as another document without the check.
  const unsigned char pad[] = {'P', 'a', 'd'};
  const auto found = std::search(saved.begin(), saved.end(), std::begin(pad), std::end(pad));
  ASSERT_NE(found, saved.end());
  KORDocFileBytes renamed = saved;
  renamed[static_cast<std::size_t>(found - saved.begin())] = 'Q';
  const std::string damaged = PathOf("renamed.KORDocFilePart");
  KORDocFileWrite(damaged, renamed);
  const std::size_t documentCount = _session->ListDocuments().size();
  KORDocument* opened = nullptr;
  EXPECT_EQ(Open(damaged, opened), E_FAIL);
  ASSERT_NE(_session->GetSaveLoadError()->GetError(), nullptr);
  EXPECT_EQ(_session->GetSaveLoadError()->GetError()->GetId(), 1127u);
  if (opened)
  {
    KORListValKORBaseUnknown_var members;
    static_cast<KORFeatureDocument*>(opened)->ListMembersHere(nullptr, members);
    EXPECT_EQ(members.Size(), 0) << "nothing of the damaged file is read";
    _session->RemoveDocument(opened);
  }
  EXPECT_EQ(_session->ListDocuments().size(), documentCount);
  // The same bytes with a check that holds are read: only the check refused them.
  KORDocFileBytes resealed = renamed;
  const uint32_t crc = KORDocFileBitwiseCrc(resealed.data(), resealed.size() - 4);
  for (std::size_t i = 0; i < 4; ++i)
    resealed[resealed.size() - 4 + i] = static_cast<unsigned char>(crc >> (8 * i));
  KORDocFileWrite(damaged, resealed);
  EXPECT_EQ(LoadError(damaged), 0u);
}

TEST_F(KORDocumentFileTest, AVersionOneFileWithoutACheckStillOpens)
{
  const std::string path = PathOf("new.KORDocFilePart");
  const KORDocFileBytes saved = KORDocFileSaveRich(path, PathOf("other.KORDocFilePart"));
  // Version 1 is version 2 without its last four bytes.
  KORDocFileBytes older(saved.begin(), saved.end() - 4);
  older[8] = 1;
  const std::string oldPath = PathOf("old.KORDocFilePart");
  KORDocFileWrite(oldPath, older);
  auto* read = new KORFeatureDocument;
  EXPECT_EQ(KORIPersistent_var(read)->Load(oldPath.c_str(), 0), S_OK);
  EXPECT_EQ(read->SaveToBytes(), saved) << "the same document, written as version 2";
  read->Release();
  // A version-1 file with four bytes after its end is damaged, not a checked file.
  KORDocFileBytes trailing = saved;
  trailing[8] = 1;
  KORDocFileWrite(oldPath, trailing);
  EXPECT_EQ(LoadError(oldPath), 1127u);
}

TEST_F(KORDocumentFileTest, AFileTheUserMayNotReadIsNotRead)
{
  const std::string path = PathOf("denied.KORDocFilePart");
  ASSERT_FALSE(KORDocFileSaveRich(path, PathOf("other.KORDocFilePart")).empty());
  {
    const KORFileAccessDenial denial(path.c_str(), 4);
    EXPECT_EQ(LoadError(path), 11u) << "as for a file that cannot be read";
    KORDocument* opened = nullptr;
    EXPECT_EQ(Open(path, opened), E_FAIL);
    EXPECT_EQ(opened, nullptr);
    _SEQUENCE_octet uuid;
    EXPECT_EQ(GetRootContainerUUIDFromPath(path.c_str(), uuid), 1);
  }
  {
    const KORFileAccessDenial writeOnly(path.c_str(), 2);
    EXPECT_EQ(LoadError(path), 0u) << "a denial of writing leaves reading";
  }
  EXPECT_EQ(LoadError(path), 0u);
}
