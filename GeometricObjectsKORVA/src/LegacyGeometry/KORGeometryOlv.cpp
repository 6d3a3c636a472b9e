#include "KORGeometryOlv.h"

#include "KORGeoFactory.h"
#include "KORGeoObIntError.h"
#include "KORImplementationKORVA.h"
#include "KORListValKORUnicodeString.h"
#include "KORLifeCycleObject.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"
#include "KORVAEntity.h"

#include <string>

KORImplementClass(KORGeometryOlv, CodeExtension, KORExtensionAdapter, GeometricObjectsKORVA)

namespace
{
// Legacy codes of the binding's own refusals.
constexpr int kNotSupportedByTheBase = 4810;
} // namespace

void RaiseGeometricObjectsError(int iCode)
{
  KORGeoObIntError error(13, "GeoObIntBadGeometry", "KORGeometricObjects");
  const std::string text = std::to_string(iCode);
  error.SetParameters(1, text.c_str());
  error.Throw(__FILE__, __LINE__);
}

KORGeometryOlv::KORGeometryOlv(KORBaseUnknown* iElementObject)
  : KORExtensionAdapter(iElementObject), _element(GetKORVAObject(iElementObject))
{
}

KORGeometryOlv::~KORGeometryOlv()
{
  if (_factory)
    _factory->Release();
  if (_kept)
    _kept->Release();
}

KORBaseUnknown* KORGeometryOlv::KeptInterface(const IID& iInterface) const
{
  if (_kept)
    return _kept;
  KORBaseUnknown* object = GetImpl(0);
  void* found = nullptr;
  if (!object || FAILED(object->QueryInterface(iInterface, &found)))
    return nullptr;
  _kept = static_cast<KORBaseUnknown*>(found);
  return _kept;
}

KORExtensionAdapter* KORGeometryOlv::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORGeometryOlv(iElementObject);
}

namespace
{
constexpr const char* kGeometryCheckOk = " Geometry check OK";
constexpr const char* kInvalidGeometry = " Invalid Geometry";
constexpr const char* kNotSupported = " Not Supported Geometry check Error";
// A legacy description block that cannot be located.
constexpr int kNoDescription = 27;

enum class CheckForm
{
  List,
  Text
};

// Whether a legacy surface's description is valid, by the legacy check of its description block.
bool SurfaceIsValid(const KORGeometryOlv& iGeometry, int iElement)
{
  int address = 0, code = 0;
  giucnz(iElement, address, code);
  if (code)
    iGeometry.RaiseGeometryError(code);
  int offset = 0, length = 0;
  if (adres1(address, 2, offset, length) == 1)
    iGeometry.RaiseGeometryError(kNoDescription);
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const double tolerance = areas.toler[static_cast<size_t>(areas.decale[4])];
  int invalid = 0;
  verdir(tolerance, areas.data.data() + areas.decale[8] + offset - 1, invalid);
  return invalid == 0;
}

// The status and message of an element's geometry check.
KORStatusOutPut CheckStatus(const KORGeometryOlv& iGeometry, int iModel, int iElement, CheckForm iForm,
                            const char*& oMessage)
{
  int type = 0, second = 0, third = 0, code = 0;
  autfon();
  girtps(iModel, iElement, type, second, third, code);
  autfof();
  if (code)
    iGeometry.RaiseGeometryError(code);
  switch (type)
  {
  case 1:
  case 2:
  case 3:
  case 4:
  case 11:
  case 20:
  case 21:
  case 46:
  case 47:
    oMessage = kGeometryCheckOk;
    return 0;
  case 22:
  case 23:
    // Parabolas and hyperbolas fail the list form only, which the solid conversion uses.
    oMessage = iForm == CheckForm::List ? kInvalidGeometry : kGeometryCheckOk;
    return iForm == CheckForm::List ? 2 : 0;
  case 5:
    if (SurfaceIsValid(iGeometry, iElement))
    {
      oMessage = kGeometryCheckOk;
      return 0;
    }
    oMessage = kInvalidGeometry;
    return 2;
  default:
    oMessage = kNotSupported;
    return 2;
  }
}
} // namespace

KORStatusOutPut KORGeometryOlv::GetGeometryStatus(const KORFormat*, KORListValKORUnicodeString& oMessages)
{
  const char* message = nullptr;
  const KORStatusOutPut status = CheckStatus(*this, GetMnum(), GetJele(), CheckForm::List, message);
  oMessages.RemoveAll();
  oMessages.Append(KORUnicodeString(message));
  return status;
}

KORStatusOutPut KORGeometryOlv::GetGeometryStatus(KORListPtrKORFormat&, KORFormat*, KORUnicodeString& oMessage)
{
  const char* message = nullptr;
  const KORStatusOutPut status = CheckStatus(*this, GetMnum(), GetJele(), CheckForm::Text, message);
  oMessage = KORUnicodeString(message);
  return status;
}

KORBaseUnknown_var KORGeometryOlv::GetRootGeometry() { return KORBaseUnknown_var(); }

void KORGeometryOlv::RaiseGeometryError(int iCode) const { RaiseGeometricObjectsError(iCode); }

// Every served call asks these: the object found at construction, not a walk of the meta-classes.
int KORGeometryOlv::GetJele() const { return _element ? _element->GetJele() : 0; }

int KORGeometryOlv::GetMnum() const { return _element ? _element->GetMnum() : 0; }

double KORGeometryOlv::GetInfinite() const
{
  double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
  int code = 0;
  girtol(GetMnum(), t1, t2, t3, t4, t5, code);
  if (code)
    RaiseGeometryError(code);
  return t3;
}

void KORGeometryOlv::Completed(unsigned char, const char* const) {}

short KORGeometryOlv::IsModifiable() const { RaiseGeometryError(kNotSupportedByTheBase); }

unsigned long KORGeometryOlv::GetUseCount() const { return 0; }

unsigned long KORGeometryOlv::GetPersistentTag() const { return static_cast<unsigned long>(GetJele()); }

KORGeoFactory* KORGeometryOlv::GetContainer() const
{
  const KORVAEntity entity = GetKORVAEntity(this);
  if (entity.IsNull())
    return nullptr;
  KORBaseUnknown* plug = entity.GetContainer().GetPlug();
  void* factory = nullptr;
  if (!plug || FAILED(plug->QueryInterface(KORGeoFactory::ClassId(), &factory)))
    return nullptr;
  // Callers borrow the answer: the object keeps the reference, and the factory it answered while its
  // container stays the same.
  auto* answer = static_cast<KORGeoFactory*>(factory);
  if (_factory && _factory->GetImpl(0) == answer->GetImpl(0))
  {
    answer->Release();
    return _factory;
  }
  if (_factory)
    _factory->Release();
  _factory = answer;
  return answer;
}

void KORGeometryOlv::SetMode(KORTOVMode) {}

long KORGeometryOlv::IsExplicit() const { return 0; }

int KORGeometryOlv::IsATypeOf(unsigned int) const { return 0; }

void KORGeometryOlv::GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}

int KORGeometryOlv::Check() { return 0; }

int KORGeometryOlv::PutAttribute(int, void*, int, int) { return 0; }

long KORGeometryOlv::PutAttribute(KORTOVAttribute*) { return 0; }

const void* KORGeometryOlv::GetAttribute(int, int& oLength) const
{
  oLength = 0;
  return nullptr;
}

KORTOVAttribute* KORGeometryOlv::GetAttribute(const KORTOVAttrId*) const { return nullptr; }

long KORGeometryOlv::ReleaseAttribute(KORTOVAttribute*) { return 0; }

void KORGeometryOlv::GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}

void KORGeometryOlv::GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*& oNext) const { oNext = nullptr; }

KORITOVObject* KORGeometryOlv::Clone(KORCloneManager&) const { return nullptr; }

void KORGeometryOlv::GetAllLinks(KORListPtrKORGeometry&) const {}

void KORGeometryOlv::SetExplicit() {}

int KORGeometryOlv::DeleteAttribute(int) { return 0; }

void KORGeometryOlv::DeleteAllAttribute() {}

KORMathBox KORGeometryOlv::GetBoundingBox() const
{
  double low[3], high[3];
  int code = 0;
  girenc(GetMnum(), GetJele(), low, high, code);
  if (code)
    RaiseGeometryError(code);
  return KORMathBox(KORMathPoint(low), KORMathPoint(high));
}

void KORGeometryOlv::GetBoundingBox(KORMathBox&) const { RaiseGeometryError(kNotSupportedByTheBase); }

void KORGeometryOlv::Move3D(KORTransfoManager&) {}

KORGeometry* KORGeometryOlv::CloneAndMove3D(KORTransfoManager&) { return nullptr; }

unsigned char KORGeometryOlv::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }

void KORGeometryOlv::ApplyTransformation(const KORMathTransformation& iTransformation)
{
  double values[12];
  iTransformation.GetCoef(values);
  const int model = GetMnum();
  int transformation = 0, code = 0;
  giwtra(model, 0, '\0', values, transformation, code);
  if (code)
    RaiseGeometryError(code);
  gtsrp1(model, GetJele(), transformation, code);
  // The transformation element goes through its life cycle, whether the move was made or refused.
  if (KORBaseUnknown* lifeCycle = KORVABindInterface(transformation, "LifeCycleObject", 1))
  {
    static_cast<KORLifeCycleObject*>(lifeCycle)->remove(0);
    lifeCycle->Release();
  }
  if (code)
    RaiseGeometryError(code);
}
