#include "KORSpaceReportMigr.h"

#include "KORCSGTrace.h"
#include "KORDictionary.h"
#include "KORIReportMigr.h"

#include <string>
#include <vector>

KORImplementClass(KORSpaceReportMigr, DataExtension, KORReportMigr, FromSolidOlvtoPart)

KORSpaceReportMigr::KORSpaceReportMigr(KORBaseUnknown* iElementObject) : KORReportMigr(iElementObject)
{
  CSGTrace.traput("<---->KORSpaceReportMigr::KORSpaceReportMigr Default Constructor\n");
}

KORSpaceReportMigr::~KORSpaceReportMigr()
{
  CSGTrace.traput("<---->KORSpaceReportMigr::~KORSpaceReportMigr Default Destructor\n");
}

KORExtensionAdapter* KORSpaceReportMigr::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORSpaceReportMigr(iElementObject);
}

namespace
{
// The late types of the legacy elements a conversion reports.
std::vector<std::string> ReportedLateTypes()
{
  std::vector<std::string> types = {"KOR_17_1", "KOR_17_2"};
  std::vector<int> sets = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int n = 14; n <= 48; n += 2)
    sets.push_back(n);
  for (int n : {21, 97, 99, 100, 102, 104, 106})
    sets.push_back(n);
  for (int n : sets)
    types.push_back("KOR__255_" + std::to_string(n));
  for (const char* type : {"KOR_7_1",  "KOR__253_0", "KOR__253_1", "KOR__254_0", "KOR__254_1", "KOR_11_1",
                           "KOR_3_1",  "KOR_3_2",    "KOR_12_1",   "KOR_20_1",   "KOR_21_1",   "KOR_22_1",
                           "KOR_23_1", "KOR_24_1",   "KOR_46_1",   "KOR_28_1",   "KOR_6_1",    "KOR_2_1",
                           "KOR_4_1",  "KOR_1_1",    "KOR_35_1",   "KOR_13_1",   "KOR__253_52", "KOR_5_1",
                           "KOR_5_2",  "KOR_25_1",   "KOR_47_1"})
    types.push_back(type);
  return types;
}

const int spaceReportRegistration = [] {
  for (const std::string& type : ReportedLateTypes())
    KORDictionary::Instance().AddLateTypeExtension(type.c_str(), KORIReportMigr::MetaObject(),
                                                   &KORSpaceReportMigr::CreateItself);
  return 0;
}();
} // namespace
