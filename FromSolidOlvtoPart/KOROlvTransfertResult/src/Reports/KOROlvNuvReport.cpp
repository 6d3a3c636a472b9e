#include "KOROlvNuvReport.h"

#include "KORCSGTrace.h"
#include "KORIAlias.h"
#include "KORIReportMigr.h"
#include "KORISpecObject.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReportTally.h"
#include "KOROlvRoutines.h"
#include "KORReportServices.h"
#include "KORVABinding.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace
{
constexpr const char* Banner = "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n";

// Every element goes to the space report, converted or not: read once per process.
bool ReportsEveryElement()
{
  static const bool every = [] {
    const char* value = std::getenv("CreateMigrationReport");
    return value && std::strcmp(value, "ALL") == 0;
  }();
  return every;
}

// B-rep, skin, solid and set: reported even when converted.
bool AlwaysReported(int iType) { return iType == 7 || iType == 13 || iType == 17 || iType == 35; }

// The name a converted feature shows: its alias.
KORUnicodeString FeatureName(const KORISpecObject_var& iFeature)
{
  const KORIAlias_var alias(iFeature);
  return alias ? alias->GetAlias() : KORUnicodeString("");
}

// The last ending of each space element's report: its serial and status. Conversions run one at a time
// on the caller's thread.
struct KOROlvEnded
{
  unsigned long serial = 0;
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::Unknown;
};
unsigned long EndedSerial = 0;
std::map<std::pair<int, int>, KOROlvEnded>& EndedReports()
{
  static std::map<std::pair<int, int>, KOROlvEnded> ended;
  return ended;
}

std::string ReportIdentifierOf(int iModel, int iPrimitive, int iElement)
{
  KORUnicodeString identifier;
  GetOlvIdForFeature(iModel, iPrimitive, iElement, &identifier);
  return identifier.ConvertToChar();
}
} // namespace

KOROlvNuvReport::KOROlvNuvReport(int iElement, int iModel) : _Jele(iElement), _Mnum(iModel)
{
  CSGTrace.traput("<---->KOROlvNuvReport::KOROlvNuvReport Constructor for SPACE element\n");
}

KOROlvNuvReport::KOROlvNuvReport(int iPrimitive, int iElement, int iModel)
  : _Primitive(iPrimitive), _Jele(iElement), _Mnum(iModel)
{
  CSGTrace.traput("<---->KOROlvNuvReport::KOROlvNuvReport Constructor for Solid primitive\n");
}

void KOROlvNuvReport::BeginTransaction(KOROlvNuvTransactionType iType, const char* iInfo)
{
  _TransactionType = iType;
  _MoreTransactionInfo = iInfo;
}

void KOROlvNuvReport::SetCorrespondingFeatures(KORListValKORISpecObject_var* iFeatures)
{
  if (!iFeatures)
    return;
  _CorrespondingFeatures = iFeatures;
  CSGTrace._traputl("KOROlvNuvReport::SetCorrespondingFeatures count = ", iFeatures->Size(), '\n');
}

void KOROlvNuvReport::EndTransaction(KOROlvNuvTransactionStatus iStatus, const char* iInfo)
{
  _TransactionStatus = iStatus;
  _MoreStatusInfo = iInfo;
  KOROlvNuvReportTally::Note(iStatus);
  ++EndedSerial;
  if (_Primitive == 0)
    EndedReports()[{_Mnum, _Jele}] = {EndedSerial, iStatus};
  Dump();
  AddElemInSPACE_Report();
}

void KOROlvNuvReport::Dump()
{
  if (!CSGDebugOn)
    return;
  SetCurrentModelOnNuv(&_Mnum);
  CSGTrace.traput(Banner);
  CSGTrace.TraPutLN(("Report interne pour " + ReportIdentifierOf(_Mnum, _Primitive, _Jele)).c_str());
  CSGTrace._traputl("_Jele = ", _Jele, '\n');
  CSGTrace._traputl("_Mnum = ", _Mnum, '\n');
  CSGTrace._traputl("_TransactionType = ", static_cast<long>(_TransactionType));
  CSGTrace.TraPutLN(" ( 0 => Check ; 1 => Migrate ; 2 => Create )");
  if (_MoreTransactionInfo)
    CSGTrace.TraPutLN(_MoreTransactionInfo);
  CSGTrace._traputl("_TransactionStatus = ", static_cast<long>(_TransactionStatus));
  CSGTrace.TraPutLN(" ( 0 => Unknown ; 1 => OK ; 2 => KO ; 3 => Partial )");
  if (_MoreStatusInfo)
    CSGTrace.TraPutLN(_MoreStatusInfo);
  if (_CorrespondingFeatures)
    for (int i = 1; i <= _CorrespondingFeatures->Size(); ++i)
    {
      const std::string line = "_CorrespondingFeatures[" + std::to_string(i) +
                               "] = " + FeatureName((*_CorrespondingFeatures)[i]).ConvertToChar();
      CSGTrace.TraPutLN(line.c_str());
    }
  CSGTrace.traput(Banner);
}

void KOROlvNuvReport::AddElemInSPACE_Report()
{
  KORSpaceReport* report = GetStaticSpaceReport();
  if (!report)
    return;
  int type = 0, subtype = 0, third = 0, code = 0;
  girtps(_Mnum, _Jele, type, subtype, third, code);
  if (_TransactionStatus == KOROlvNuvTransactionStatus::OK && !AlwaysReported(type) && !ReportsEveryElement())
    return;
  // A new reference on the element's answer, given back on every exit.
  const std::unique_ptr<KORBaseUnknown, void (*)(KORBaseUnknown*)> bound(
    KORVABindInterface(_Jele, IID_KORIReportMigr, 1), [](KORBaseUnknown* iObject) {
      if (iObject)
        iObject->Release();
    });
  if (!bound)
  {
    CSGTrace.TraPutLN((ReportIdentifierOf(_Mnum, _Primitive, _Jele) + " n'adhere pas a KORIReportMigr...").c_str());
    return;
  }
  auto* element = static_cast<KORIReportMigr*>(bound.get());
  KORListValKORUnicodeString names;
  if (_CorrespondingFeatures)
    for (const KORISpecObject_var& feature : *_CorrespondingFeatures)
      names.Append(FeatureName(feature));
  element->SetResult(names);
  KORReportServices::DetailRpt(report, element, static_cast<int>(_TransactionStatus) + 1);
}

unsigned long KOROlvNuvReport::GetEndedSerial() { return EndedSerial; }

bool KOROlvNuvReport::FindEndedSince(int iElement, int iModel, unsigned long iSerial,
                                     KOROlvNuvTransactionStatus& oStatus)
{
  const auto found = EndedReports().find({iModel, iElement});
  if (found == EndedReports().end() || found->second.serial <= iSerial)
    return false;
  oStatus = found->second.status;
  return true;
}
