#include "KORRootContainerTOV.h"

#include "KORDictionary.h"
#include "KORCartesianPoint.h"
#include "KORGeometry.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORPlane.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVInternalError.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <exception>

KORImplementTOVClass(KORRootContainerTOV, KORTOVContainer, KORTOVImplicit)

namespace
{
// The KORGeoFactory adapter that the factory implementation registers for root containers.
KORBaseUnknown* CreateFactoryInterface(KORRootContainerTOV* iRoot)
{
  KORAdapterCreator creator =
    KORDictionary::Instance().FindAdapter(KORRootContainerTOV::MetaObject(), KORGeoFactory::ClassId());
  return creator ? creator(iRoot) : nullptr;
}

// The root container an object of the stream's root records is.
KORRootContainerTOV* AsRoot(KORTOVObject& iObject)
{
  return iObject.IsContainer() ? static_cast<KORTOVContainer&>(iObject).CastToRootContainer() : nullptr;
}

// Ends a root made by this class: through its interface when it has one, else its creation count.
void ReleaseRoot(KORRootContainerTOV* iRoot)
{
  if (KORBaseUnknown* itf = iRoot->GetInterface())
    itf->Release();
  else
    iRoot->Release();
}
} // namespace

KORRootContainerTOV::KORRootContainerTOV(KORTOVMode iMode)
  : KORTOVContainer(iMode), _explicitContainer(nullptr), _implicitContainer(nullptr)
{
  SetMode(iMode);
  if (iMode == KORTOVExplicit)
  {
    _implicitContainer = new KORRootContainerTOV(KORTOVImplicit);
    if (_implicitContainer)
    {
      _implicitContainer->_explicitContainer = this;
      SetSharedData(_implicitContainer->GetSharedData());
    }
  }
  SetInterface(CreateFactoryInterface(this));
  KORTOVModelServices::PrintAddRef(this, static_cast<long>(GetOwnCount()));
}

KORRootContainerTOV::KORRootContainerTOV(const KORRootContainerTOV& iOther)
  : KORTOVContainer(iOther), _explicitContainer(nullptr), _implicitContainer(nullptr)
{
}

KORRootContainerTOV& KORRootContainerTOV::operator=(const KORRootContainerTOV& iOther)
{
  KORTOVContainer::operator=(iOther);
  return *this;
}

KORRootContainerTOV::~KORRootContainerTOV()
{
  if (!_implicitContainer)
  {
    // The working container closes with its datum objects first, as RemoveAll does.
    try
    {
      KORRootContainerTOV::RemoveAll();
    }
    catch (const std::exception& error)
    {
      ReportTOVInternalError(6666, this, error.what());
    }
  }
  if (KORRootContainerTOV* implicit = _implicitContainer)
  {
    _implicitContainer = nullptr;
    // The shared data goes with the implicit root: the explicit one forgets it first.
    SetSharedData(nullptr);
    try
    {
      ReleaseRoot(implicit);
    }
    catch (const std::exception& error)
    {
      ReportTOVInternalError(666, this, error.what());
    }
  }
  _explicitContainer = nullptr;
}

// --- Identity ----------------------------------------------------------------------------------

long KORRootContainerTOV::GetSize() const { return static_cast<long>(sizeof(KORRootContainerTOV)); }

int KORRootContainerTOV::GetType() const { return TypeNumber; }

// A root's interface is made by the KORGeoFactory creator (CreateFactoryInterface, or a rebinding of
// the same interface): it is a factory.
KORGeoFactory* KORRootContainerTOV::GetFactory() const { return static_cast<KORGeoFactory*>(GetInterface()); }

KORRootContainerTOV* KORRootContainerTOV::CastToRootContainer() const { return const_cast<KORRootContainerTOV*>(this); }

KORRootContainerTOV* KORRootContainerTOV::GetImplicitContainer() const
{
  return _implicitContainer ? _implicitContainer : const_cast<KORRootContainerTOV*>(this);
}

KORRootContainerTOV* KORRootContainerTOV::GetExplicitContainer() const
{
  return _explicitContainer ? _explicitContainer : const_cast<KORRootContainerTOV*>(this);
}

// --- Factory values ----------------------------------------------------------------------------

double KORRootContainerTOV::GetInfinite() const { return GetSharedData() ? GetSharedData()->GetInfinite() : 0.0; }
double KORRootContainerTOV::GetModelSize() const { return GetSharedData() ? GetSharedData()->GetModelSize() : 0.0; }
double KORRootContainerTOV::GetUnit() const { return GetSharedData() ? GetSharedData()->GetUnit() : 0.0; }

double KORRootContainerTOV::GetResolution(KORResolutionType iType) const
{
  return GetSharedData() ? GetSharedData()->GetResolution(iType) : 0.0;
}

void KORRootContainerTOV::SetUnit(double iUnit)
{
  if (GetSharedData())
    GetSharedData()->SetUnit(iUnit);
}

void KORRootContainerTOV::SetModelSize(const double& iModelSize)
{
  if (GetSharedData())
    GetSharedData()->SetModelSize(iModelSize);
}

unsigned long KORRootContainerTOV::GetObjectNumber() const
{
  return GetSharedData() ? GetSharedData()->GetTagCounter() : 0;
}

KORTOVDocument* KORRootContainerTOV::GetTOVDocument() const
{
  return GetSharedData() ? GetSharedData()->GetTOVDocument() : nullptr;
}

void KORRootContainerTOV::SetTOVDocument(KORTOVDocument* iDocument)
{
  if (GetSharedData())
    GetSharedData()->SetTOVDocument(iDocument);
}

// --- Datum objects -----------------------------------------------------------------------------

const KORGeometry* KORRootContainerTOV::GetDatum(KORGeoFactory::KORDatumId iId)
{
  KORRootSharedDataTOV* shared = GetSharedData();
  if (!shared)
    return nullptr;
  if (!shared->HasDatumTable())
  {
    KORGeoFactory* factory = GetImplicitContainer()->GetFactory();
    if (!factory)
      return nullptr;
    const KORMathPoint origin = KORMathO;
    SetDatum(KORGeoFactory::KORDatumOrigin, factory->CreateCartesianPoint(origin));
    SetDatum(KORGeoFactory::KORDatumXLine, factory->CreateLine(origin, KORMathI));
    SetDatum(KORGeoFactory::KORDatumYLine, factory->CreateLine(origin, KORMathJ));
    SetDatum(KORGeoFactory::KORDatumZLine, factory->CreateLine(origin, KORMathK));
    SetDatum(KORGeoFactory::KORDatumXYPlane, factory->CreatePlane(KORMathOIJ));
    SetDatum(KORGeoFactory::KORDatumYZPlane, factory->CreatePlane(KORMathOJK));
    SetDatum(KORGeoFactory::KORDatumZXPlane, factory->CreatePlane(KORMathOKI));
  }
  return dynamic_cast<const KORGeometry*>(shared->GetDatumEntry(iId));
}

void KORRootContainerTOV::SetDatum(KORGeoFactory::KORDatumId iId, const KORGeometry* iGeometry)
{
  if (GetSharedData())
    GetSharedData()->SetDatum(iId, const_cast<KORGeometry*>(iGeometry));
}

void KORRootContainerTOV::RemoveDatum()
{
  if (GetSharedData())
    GetSharedData()->RemoveDatum();
}

// --- Callbacks ---------------------------------------------------------------------------------

void KORRootContainerTOV::AddCallback(KORBaseUnknown* iReceiver, KORTOVCallbackMethod iMethod)
{
  if (GetSharedData())
    GetSharedData()->AddCallback(iReceiver, iMethod);
}

void KORRootContainerTOV::RemoveCallback(KORBaseUnknown* iReceiver, KORTOVCallbackMethod iMethod)
{
  if (GetSharedData())
    GetSharedData()->RemoveCallback(iReceiver, iMethod);
}

void KORRootContainerTOV::SendNotification(KORBaseUnknown* iWhat, KORTOVNotification iKind)
{
  if (GetSharedData())
    GetSharedData()->SendNotification(iWhat, iKind);
}

// --- Forwarded container operations ------------------------------------------------------------

KORBaseUnknown* KORRootContainerTOV::GetNextChild(KORBaseUnknown* iCurrent)
{
  return GetImplicitContainer()->KORTOVContainer::GetNextChild(iCurrent);
}

int KORRootContainerTOV::Remove(KORBaseUnknown* iObject)
{
  return GetImplicitContainer()->KORTOVContainer::Remove(iObject);
}

void KORRootContainerTOV::TassTags() { GetImplicitContainer()->KORTOVContainer::TassTags(); }

void KORRootContainerTOV::InitTransactionBit(int iOn)
{
  GetImplicitContainer()->KORTOVContainer::InitTransactionBit(iOn);
}

int KORRootContainerTOV::CheckStream(const KORTOVVersionDefinition* iVersion)
{
  return GetImplicitContainer()->KORTOVContainer::CheckStream(iVersion);
}

void KORRootContainerTOV::DumpElem(KORTOVOutput& oOutput) const
{
  GetImplicitContainer()->KORTOVContainer::DumpElem(oOutput);
}

void KORRootContainerTOV::WriteFile(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion,
                                    KORTOVWrite iMode)
{
  GetImplicitContainer()->KORTOVContainer::WriteFile(ioStream, iVersion, iMode);
}

void KORRootContainerTOV::WriteFile(std::ostream& ioStream, const KORTOVVersionDefinition* iVersion,
                                    KORTOVWrite iMode)
{
  KORRootSharedDataTOV* shared = GetSharedData();
  for (int id = 0; shared && id < KORRootSharedDataTOV::DatumCount; ++id)
  {
    if (KORTOVObject* datum = GetImplTOV(shared->GetDatumEntry(id)))
      datum->SetPersistent(1);
  }
  GetImplicitContainer()->KORTOVContainer::WriteFile(ioStream, iVersion, iMode);
}

void KORRootContainerTOV::ReadFile(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  KORTOVModelServices::EventForSample("Container->ReadFile (before)");
  GetImplicitContainer()->KORTOVContainer::ReadFile(ioStream, oVersion);
  KORTOVModelServices::EventForSample("Container->ReadFile (after)");
}

void KORRootContainerTOV::ReadFile(std::istream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  GetImplicitContainer()->KORTOVContainer::ReadFile(ioStream, oVersion);
}

void KORRootContainerTOV::StreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion,
                                         KORTOVWrite iMode)
{
  KORTOVModelServices::EventForSample("Container->StreamContents (before)");
  GetImplicitContainer()->KORTOVContainer::StreamContents(ioStream, iVersion, iMode);
  KORTOVModelServices::EventForSample("Container->StreamContents (after)");
}

void KORRootContainerTOV::UnStreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion)
{
  GetImplicitContainer()->KORTOVContainer::UnStreamContents(ioStream, iVersion);
}

int KORRootContainerTOV::RemoveAll()
{
  if (_implicitContainer)
    return HasBeenClosed() ? 0 : _implicitContainer->RemoveAll();
  RemoveDatum();
  return KORTOVContainer::RemoveAll();
}

void KORRootContainerTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  KORRootContainerTOV* working = GetImplicitContainer();
  if (working->IsOfCurrentTransaction())
    return;
  working->SetBit(TransactionBit, true);
  working->KORTOVContainer::CheckUp(iRun);
}

// --- Data record -------------------------------------------------------------------------------

void KORRootContainerTOV::Stream(KORTOVStream& ioStream) const
{
  if (GetSharedData())
    GetSharedData()->Stream(ioStream, *GetImplicitContainer());
}

void KORRootContainerTOV::UnStream(KORTOVStream& ioStream)
{
  if (GetSharedData())
    GetSharedData()->UnStream(ioStream);
}

void KORRootContainerTOV::StreamV2R0(KORTOVObject& iRoot, KORTOVStream& ioStream)
{
  KORRootContainerTOV* root = AsRoot(iRoot);
  if (root && root->GetSharedData())
    root->GetSharedData()->StreamV2R0(ioStream);
}

void KORRootContainerTOV::UnStreamV2R0(KORTOVObject& ioRoot, KORTOVStream& ioStream)
{
  KORRootContainerTOV* root = AsRoot(ioRoot);
  if (root && root->GetSharedData())
    root->GetSharedData()->UnStreamV2R0(ioStream);
}

void KORRootContainerTOV::ConvertToV2R1(KORTOVObject& ioRoot)
{
  if (KORRootContainerTOV* root = AsRoot(ioRoot))
  {
    const KORTime now = KORTime::GetCurrentTime();
    root->SetLastModificationTime(&now);
  }
}

void KORRootContainerTOV::Dump(KORTOVOutput& oOutput) const
{
  if (GetSharedData())
    GetSharedData()->Dump(oOutput);
}

KORRootContainerTOV* KORRootContainerTOV::ScanDoc(KORRootContainerTOV* iRoot)
{
  KORTOVContainer* container = Scan(iRoot);
  if (iRoot && !container)
    return nullptr;
  for (; container; container = Scan(container))
  {
    KORRootContainerTOV* root = container->CastToRootContainer();
    if (root && !root->_implicitContainer)
      return root;
  }
  return nullptr;
}
