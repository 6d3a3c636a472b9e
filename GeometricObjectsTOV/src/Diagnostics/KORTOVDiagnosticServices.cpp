// Installs the diagnostic services (debug facade, reference tracer, check-up) in the table through
// which the object model reaches them.

#include "KORMK_CHECKUP.h"
#include "KORTOVDebug.h"
#include "KORTOVMlkTracker.h"
#include "ObjectModel/KORTOVModelServices.h"

#include <algorithm>

namespace
{
constexpr int MaxValues = 15;

// The values of a container check as the integers of a report.
struct Integers
{
  Integers(int iCount, const long* iValues) : count(iValues ? std::clamp(iCount, 0, MaxValues) : 0)
  {
    for (int i = 0; i < count; ++i)
      values[i] = static_cast<int>(iValues[i]);
  }
  int count;
  int values[MaxValues] = {};
};

void Offense(KORMK_CHECKUP* iRun, int iCategory, const KORTOVObject* iObject, const char* iKey, const char* iLabel,
             int iCount, const long* iValues)
{
  if (!iRun)
    return;
  const Integers integers(iCount, iValues);
  iRun->Offense(static_cast<KORTOVCheck::Category>(iCategory), iObject, iKey, iLabel, 0, nullptr, integers.count,
                integers.values, 0, nullptr, 0);
}

void PotDeVin(KORMK_CHECKUP* iRun, int iCategory, const KORTOVObject* iObject, const char* iKey, const char* iLabel,
              int iCount, const long* iValues)
{
  if (!iRun)
    return;
  const Integers integers(iCount, iValues);
  iRun->PotDeVin(static_cast<KORTOVCheck::Category>(iCategory), iObject, iKey, iLabel, 0, nullptr, integers.count,
                 integers.values, 0, nullptr);
}

void Respect(KORMK_CHECKUP* iRun, const KORTOVObject* iObject, const char* iKey, int iCount, const long* iValues)
{
  if (!iRun)
    return;
  const Integers integers(iCount, iValues);
  iRun->Respect(iObject, iKey, 0, nullptr, integers.count, integers.values, 0, nullptr);
}

struct DiagnosticServicesInstaller
{
  DiagnosticServicesInstaller()
  {
    KORTOVModelServices::EventsOnImplicit = [] { return KORTOVDebug::EventsOnImplicit; };
    KORTOVModelServices::XotOutputOn = [] { return KORTOVDebug::XotStreamOn; };
    KORTOVModelServices::PrintCallStack = &KORTOVDebug::PrintCallStack;
    KORTOVModelServices::CheckUpwardLinksTemporaryChange = &KORTOVDebug::CheckUpwardLinksTemporaryChange;
    KORTOVModelServices::PrintAddRef = &KORTOVMlkTracker::PrintAddRef;
    KORTOVModelServices::PrintRelease = &KORTOVMlkTracker::PrintRelease;
    KORTOVModelServices::PrintTOVAddRef = &KORTOVMlkTracker::PrintTOVAddRef;
    KORTOVModelServices::PrintTOVRelease = &KORTOVMlkTracker::PrintTOVRelease;
    KORTOVModelServices::StartMlkTracking = &KORTOVMlkTracker::StartMlkTracking;
    KORTOVModelServices::MlkExit = &KORTOVMlkTracker::exit;
    KORTOVModelServices::IfDebugCompleted = &KORMK_CHECKUP::IfDebugCompleted;
    KORTOVModelServices::Checkup = &KORMK_CHECKUP::Checkup;
    KORTOVModelServices::Offense = &Offense;
    KORTOVModelServices::PotDeVin = &PotDeVin;
    KORTOVModelServices::Respect = &Respect;
  }
};

// Installed before the library's other load-time code, which may already start the tracker.
const DiagnosticServicesInstaller Installer __attribute__((init_priority(101)));
} // namespace
