#include "KORReportMigr.h"

#include "KORDictionary.h"
#include "KORIReportMigr.h"
#include "KORInterfaceMacros.h"
#include "KOROlvModel.h"
#include "KORReportServices.h"
#include "KORTIEBase.h"
#include "KORVABinding.h"

#include <string>

// {8037a5e1-719a-0000-8003-0ac000000001}
const IID IID_KORIReportMigr = {0x8037a5e1, 0x719a, 0x0000, {0x80, 0x03, 0x0a, 0xc0, 0x00, 0x00, 0x00, 0x01}};

const KORMetaClass* KORIReportMigr::MetaObject()
{
  static const KORMetaClass* meta =
    KORCreateInterfaceMetaObject(IID_KORIReportMigr, "KORIReportMigr", KORBaseUnknown::MetaObject(), "LegacyModel");
  return meta;
}

const IID& KORIReportMigr::ClassId() { return MetaObject()->GetClassId(); }

const char* KORIReportMigr::ClassName() { return MetaObject()->GetClassName(); }

ULONG KORIReportMigr::AddRef() { return InterfaceAddRef(); }

ULONG KORIReportMigr::Release() { return InterfaceRelease(); }

KORBaseUnknown* KORIReportMigr::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }

int KORIReportMigr::IsNull() const { return InterfaceIsNull(); }

namespace
{
template <class Impl>
class TIEKORIReportMigr : public KORTIEBase<Impl, KORIReportMigr>
{
public:
  explicit TIEKORIReportMigr(Impl* iImplementation) : KORTIEBase<Impl, KORIReportMigr>(iImplementation) {}
  KORUnicodeString GetName() override { return this->_typedImpl->GetName(); }
  KORUnicodeString GetType() override { return this->_typedImpl->GetType(); }
  KORUnicodeString GetId() override { return this->_typedImpl->GetId(); }
  KORListValKORUnicodeString GetResult() override { return this->_typedImpl->GetResult(); }
  void SetResult(const KORListValKORUnicodeString& iResult) override { this->_typedImpl->SetResult(iResult); }
};
} // namespace

KORImplementClass(KORReportMigr, DataExtension, KORExtensionAdapter, LegacyModel)

KORImplementTIE(KORIReportMigr, KORReportMigr)

namespace
{
const KORFillDictionary reportMigrRegistration(IID_KORIReportMigr, CLSID_KORMetaClass, KORIReportMigr::MetaObject());
} // namespace

KORReportMigr::KORReportMigr(KORBaseUnknown* iElementObject) : KORExtensionAdapter(iElementObject) {}

KORReportMigr::~KORReportMigr() = default;

int KORReportMigr::GetElement() const { return GetKORVAJele(GetImpl(0)); }

KORUnicodeString KORReportMigr::GetName()
{
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(GetElement());
  return KORUnicodeString(element ? element->identifier.c_str() : "");
}

KORUnicodeString KORReportMigr::GetType()
{
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(GetElement());
  if (!element)
    return KORUnicodeString("");
  if (!element->lateType.empty())
    return KORUnicodeString(element->lateType.c_str());
  const std::string name = "KOR_" + std::to_string(element->type) + "_" + std::to_string(element->subtype);
  return KORUnicodeString(name.c_str());
}

KORUnicodeString KORReportMigr::GetId() { return KORUnicodeString(std::to_string(GetElement()).c_str()); }

KORSpaceReport* GetStaticSpaceReport()
{
  static KORSpaceReport report;
  return &report;
}

void KORReportServices::DetailRpt(KORSpaceReport* iReport, KORIReportMigr* iElement, int iLevel)
{
  if (!iReport || !iElement)
    return;
  KORSpaceReport::Line line;
  line.name = iElement->GetName().ConvertToChar();
  line.type = iElement->GetType().ConvertToChar();
  line.id = iElement->GetId().ConvertToChar();
  for (const KORUnicodeString& result : iElement->GetResult())
    line.results.push_back(result.ConvertToChar());
  line.level = iLevel;
  iReport->Add(std::move(line));
}
