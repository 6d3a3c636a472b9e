#include "KORTOVModelServices.h"

#include "KORPUXMEM.h"
#include "KORStackTrace.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"

namespace
{
int Off() { return 0; }
int KeepUpwardLinks(int) { return 0; }
void NoCount(KORTOVObject*, long) {}
void NoCountStep(KORTOVObject*, long, unsigned long) {}
void NoTracking(const char*, const char*, const char*, const char*) {}
void Nothing() {}
void NoObject(KORBaseUnknown*) {}
void NoCompletion(KORTOVObject*, const char*) {}
int NoCheckup(KORTOVObject*) { return 0; }
void NoOffense(KORMK_CHECKUP*, int, const KORTOVObject*, const char*, const char*, int, const long*) {}
void NoRespect(KORMK_CHECKUP*, const KORTOVObject*, const char*, int, const long*) {}
const char* NoClassName(int) { return nullptr; }
KORCloneManager* CloneRole(KORTransfoManager& iManager) { return &iManager; }
void Sample(const char* iText) { KORPUXMEM::EventforSample(iText); }

// The call stack, one frame a line after the title.
void PrintStack(const char* iTitle, KORTOVOutput& oOutput)
{
  if (iTitle)
    oOutput << iTitle;
  for (const std::string& frame : KORStackTrace(1024))
    oOutput << "    +  " << frame << "\n";
}
} // namespace

int (*KORTOVModelServices::EventsOnImplicit)() = &Off;
int (*KORTOVModelServices::XotOutputOn)() = &Off;
void (*KORTOVModelServices::PrintCallStack)(const char*, KORTOVOutput&) = &PrintStack;
int (*KORTOVModelServices::CheckUpwardLinksTemporaryChange)(int) = &KeepUpwardLinks;
void (*KORTOVModelServices::PrintAddRef)(KORTOVObject*, long) = &NoCount;
void (*KORTOVModelServices::PrintRelease)(KORTOVObject*, long) = &NoCount;
void (*KORTOVModelServices::PrintTOVAddRef)(KORTOVObject*, long, unsigned long) = &NoCountStep;
void (*KORTOVModelServices::PrintTOVRelease)(KORTOVObject*, long, unsigned long) = &NoCountStep;
void (*KORTOVModelServices::StartMlkTracking)(const char*, const char*, const char*, const char*) = &NoTracking;
void (*KORTOVModelServices::MlkExit)() = &Nothing;
void (*KORTOVModelServices::LifeAddReference)(KORTOVObject*, KORBaseUnknown*, KORTOVObject*,
                                              KORBaseUnknown*) = nullptr;
int (*KORTOVModelServices::LifeReleaseReference)(KORTOVObject*, KORBaseUnknown*, KORTOVObject*,
                                                 KORBaseUnknown*) = nullptr;
int (*KORTOVModelServices::JournalKey)() = &Off;
void (*KORTOVModelServices::DeleteRef)(KORBaseUnknown*) = &NoObject;
int (*KORTOVModelServices::NbJournalListsOpened)() = &Off;
void (*KORTOVModelServices::IfDebugCompleted)(KORTOVObject*, const char*) = &NoCompletion;
int (*KORTOVModelServices::Checkup)(KORTOVObject*) = &NoCheckup;
void (*KORTOVModelServices::Offense)(KORMK_CHECKUP*, int, const KORTOVObject*, const char*, const char*, int,
                                     const long*) = &NoOffense;
void (*KORTOVModelServices::Respect)(KORMK_CHECKUP*, const KORTOVObject*, const char*, int,
                                     const long*) = &NoRespect;
void (*KORTOVModelServices::PotDeVin)(KORMK_CHECKUP*, int, const KORTOVObject*, const char*, const char*, int,
                                      const long*) = &NoOffense;
const char* (*KORTOVModelServices::ClassNameOfType)(int) = &NoClassName;
KORCloneManager* (*KORTOVModelServices::CloneRoleOf)(KORTransfoManager&) = &CloneRole;
void (*KORTOVModelServices::EventForSample)(const char*) = &Sample;
