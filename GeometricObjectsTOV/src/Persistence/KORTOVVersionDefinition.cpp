#include "KORTOVVersionDefinition.h"

#include "CheckPotDeVin.h"
#include "KORPUXMEM.h"
#include "KORRootContainerTOV.h"
#include "KORTOVDefinition.h"
#include "KORTOVInternalError.h"
#include "KORTOVTypeMigration.h"
#include "KORTOVVersionV2R0.h"
#include "KORTOVVersionV2R1.h"
#include "KORTOVVersionV2R2.h"
#include "KORTOVVersionV2R3.h"
#include "KORTOVVersionV2R4.h"
#include "KORUserGeometryTOV.h"

#include <map>
#include <mutex>
#include <string>

const KORTOVVersionDefinition* KORTOVVersionDefinition::_Current = nullptr;
int KORTOVVersionDefinition::_MakeSureInitDone = 0;

namespace
{
constexpr int InitDoneMark = 28111966;

typedef KORTOVVersionDefinition* (*VersionCreation)();

// Creation functions of the registered versions, in registration order.
// The registries are never destroyed: the clean-up at allocator exit may run after the library's
// statics are gone.
std::vector<VersionCreation>& Creates()
{
  static auto* const creates = new std::vector<VersionCreation>;
  return *creates;
}

// Banner → version, built on the first query from the registered creation functions.
struct VersionDictionary
{
  bool built = false;
  std::map<std::string, const KORTOVVersionDefinition*> versions;
};

VersionDictionary& DicoVersions()
{
  static auto* const dictionary = new VersionDictionary;
  return *dictionary;
}

// Guards the lazy parts of the versions (their types, the dictionary) against threads that read or
// write containers at the same time.
std::recursive_mutex& VersionsLock()
{
  static auto* const lock = new std::recursive_mutex;
  return *lock;
}

KORTOVVersionDefinition* CreateV2R0() { return KORTOVVersionV2R0::GetDefinition(); }
KORTOVVersionDefinition* CreateV2R1() { return KORTOVVersionV2R1::GetDefinition(); }
KORTOVVersionDefinition* CreateV2R2() { return KORTOVVersionV2R2::GetDefinition(); }
KORTOVVersionDefinition* CreateV2R3() { return KORTOVVersionV2R3::GetDefinition(); }
KORTOVVersionDefinition* CreateV2R4() { return KORTOVVersionV2R4::GetDefinition(); }

// The versions and the root container are registered when the library is loaded.
const int InitDoneAtLoad = KORTOVVersionDefinition::MakeSureInitDone();
} // namespace

KORTOVVersionDefinition::KORTOVVersionDefinition() = default;

KORTOVVersionDefinition::~KORTOVVersionDefinition()
{
  for (KORTOVTypeMigration* migration : _types)
    delete migration;
}

// Threads that read or write at once wait for the first one to register the version's types; the
// thread that registers them may ask again on the way.
void KORTOVVersionDefinition::InitialisationRequired() const
{
  if (_initialised == 2)
    return;
  const std::lock_guard<std::recursive_mutex> guard(VersionsLock());
  if (_initialised != 0)
    return;
  auto* self = const_cast<KORTOVVersionDefinition*>(this);
  self->_initialised = 1;
  self->InitialiseIfNecessary();
  self->_initialised = 2;
}

void KORTOVVersionDefinition::SetIdentifier(const char* iBanner) { _banner = iBanner ? iBanner : ""; }

int KORTOVVersionDefinition::IsCurrent() const { return this == _Current ? 1 : 0; }

const KORTOVVersionDefinition* KORTOVVersionDefinition::GetCurrent()
{
  MakeSureInitDone();
  return _Current;
}

const KORTOVVersionDefinition* KORTOVVersionDefinition::GetKORPartStreamVersion()
{
  return KORTOVVersionV2R4::GetDefinition();
}

int KORTOVVersionDefinition::RegisterVersionCreation(KORTOVVersionDefinition* (*iCreate)())
{
  Creates().push_back(iCreate);
  return 1;
}

const KORTOVVersionDefinition* KORTOVVersionDefinition::QueryVersionDefinition(const char* iBanner)
{
  MakeSureInitDone();
  const std::lock_guard<std::recursive_mutex> guard(VersionsLock());
  VersionDictionary& dictionary = DicoVersions();
  if (!dictionary.built)
  {
    dictionary.built = true;
    for (VersionCreation create : Creates())
    {
      const KORTOVVersionDefinition* version = create ? create() : nullptr;
      if (version && !dictionary.versions.emplace(version->GetIdentifier(), version).second)
        RaiseTOVInternalError(1515, nullptr, "KORTOVVersionDefinition::QueryVersionDefinition");
    }
  }
  if (!iBanner)
    return nullptr;
  const auto found = dictionary.versions.find(iBanner);
  if (found == dictionary.versions.end())
    return nullptr;
  found->second->InitialisationRequired();
  return found->second;
}

void KORTOVVersionDefinition::ForgetVersions()
{
  _Current = nullptr;
  VersionDictionary& dictionary = DicoVersions();
  dictionary.versions.clear();
  dictionary.built = false;
}

// --- Types -------------------------------------------------------------------------------------

KORTOVTypeMigration* KORTOVVersionDefinition::Migration(short iType) const
{
  if (iType < 0 || static_cast<std::size_t>(iType) >= _types.size())
    return nullptr;
  return _types[static_cast<std::size_t>(iType)];
}

int KORTOVVersionDefinition::RegisterType(short iType)
{
  if (iType < 0)
    return 0;
  const auto position = static_cast<std::size_t>(iType);
  if (position >= _types.size())
    _types.resize(position + 1, nullptr);
  if (!_types[position])
    _types[position] = new KORTOVTypeMigration(iType);
  return 1;
}

void KORTOVVersionDefinition::RegisterTypes(std::initializer_list<short> iTypes)
{
  for (short type : iTypes)
    RegisterType(type);
}

KORTOVTypeMigration& KORTOVVersionDefinition::MigrationToSet(short iType)
{
  if (!RegisterType(iType))
    RaiseTOVInternalError(1515, nullptr, "KORTOVVersionDefinition::RegisterType");
  return *_types[static_cast<std::size_t>(iType)];
}

int KORTOVVersionDefinition::IsARegisteredType(short iType) const
{
  InitialisationRequired();
  return Migration(iType) ? 1 : 0;
}

int KORTOVVersionDefinition::RegisterConstructor(short iType, KORTOVCreationFct iCreate)
{
  MigrationToSet(iType).SetConstructor(iCreate);
  return 1;
}

int KORTOVVersionDefinition::RegisterStreaming(short iType, KORTOVStreamFct iStream)
{
  MigrationToSet(iType).SetStreamFct(iStream);
  return 1;
}

int KORTOVVersionDefinition::RegisterUnstreaming(short iType, KORTOVUnstreamFct iUnstream)
{
  MigrationToSet(iType).SetUnstreamFct(iUnstream);
  return 1;
}

int KORTOVVersionDefinition::RegisterCorrection(short iType, KORTOVCorrectionFct iCorrection)
{
  MigrationToSet(iType).SetCorrection(iCorrection);
  return 1;
}

int KORTOVVersionDefinition::GetConstructor(short iType, KORTOVCreationFct& oCreate) const
{
  InitialisationRequired();
  oCreate = nullptr;
  const KORTOVTypeMigration* migration = Migration(iType);
  if (!migration)
    return 0;
  oCreate = migration->GetConstructor();
  if (!oCreate && !IsCurrent())
  {
    if (const KORTOVVersionDefinition* current = GetCurrent())
      current->GetConstructor(iType, oCreate);
  }
  return 1;
}

int KORTOVVersionDefinition::GetStreaming(short iType, KORTOVStreamFct& oStream) const
{
  InitialisationRequired();
  const KORTOVTypeMigration* migration = Migration(iType);
  oStream = migration ? migration->GetStreamFct() : nullptr;
  return migration ? 1 : 0;
}

int KORTOVVersionDefinition::GetUnstreaming(short iType, KORTOVUnstreamFct& oUnstream, int& oNeedsCorrection) const
{
  InitialisationRequired();
  const KORTOVTypeMigration* migration = Migration(iType);
  oUnstream = migration ? migration->GetUnstreamFct() : nullptr;
  oNeedsCorrection = migration && migration->GetCorrection() ? 1 : 0;
  return migration ? 1 : 0;
}

int KORTOVVersionDefinition::GetCorrection(short iType, KORTOVCorrectionFct& oCorrection) const
{
  const KORTOVTypeMigration* migration = Migration(iType);
  oCorrection = migration ? migration->GetCorrection() : nullptr;
  return migration ? 1 : 0;
}

// --- Start-up and exit -------------------------------------------------------------------------

int KORTOVVersionDefinition::MakeSureInitDone()
{
  static bool running = false;
  if (_MakeSureInitDone == InitDoneMark || running)
    return InitDoneMark;
  running = true;
  CheckPotDeVin::IsOn();
  KORTOVVersionV2R4* current = KORTOVVersionV2R4::GetDefinition();
  _Current = current;
  RegisterVersionCreation(&CreateV2R0);
  RegisterVersionCreation(&CreateV2R1);
  RegisterVersionCreation(&CreateV2R2);
  RegisterVersionCreation(&CreateV2R3);
  RegisterVersionCreation(&CreateV2R4);

  const short rootType = static_cast<short>(KORRootContainerTOVConstants.typeNumber);
  current->RegisterConstructor(rootType, &KORRootContainerTOV::CreationTOV);
  KORTOVVersionV2R0* first = KORTOVVersionV2R0::GetDefinition();
  first->RegisterConstructor(rootType, &KORRootContainerTOV::CreationTOV);
  first->RegisterUnstreaming(rootType, &KORRootContainerTOV::UnStreamV2R0);
  first->RegisterStreaming(rootType, &KORRootContainerTOV::StreamV2R0);
  first->RegisterCorrection(rootType, &KORRootContainerTOV::ConvertToV2R1);
  // Every version writes user geometry: it must read back too (empty, its wrapped geometry is not
  // kept).
  current->RegisterConstructor(static_cast<short>(KORUserGeometryTOVConstants.typeNumber),
                               &KORUserGeometryTOV::CreationTOV);

  _MakeSureInitDone = InitDoneMark;
  running = false;
  // The point, curve, surface, cloud and law classes register themselves (KORTOVTypeRegistration.h).
  KORPUXMEM_AtExit(&KORWJBGeoAtExit);
  return InitDoneMark;
}

int KORWJBGeoAtExit()
{
  KORTOVDefinition::DeleteMasterTable();
  KORTOVVersionV2R0::CleanAtExit();
  KORTOVVersionV2R1::CleanAtExit();
  KORTOVVersionV2R2::CleanAtExit();
  KORTOVVersionV2R3::CleanAtExit();
  KORTOVVersionV2R4::CleanAtExit();
  KORTOVVersionDefinition::ForgetVersions();
  CheckPotDeVin::CleanAtExit();
  return 0;
}
