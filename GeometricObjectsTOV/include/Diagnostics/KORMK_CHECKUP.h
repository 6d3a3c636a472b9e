#ifndef KORMK_CHECKUP_h
#define KORMK_CHECKUP_h

#include "KORString.h"
#include "KORTOVCheck.h"

class KORBaseUnknown;
class KORError;
class KORListPtrKORMKReport;
class KORMKReport;
class KORTOVContainer;
class KORTOVObject;

// A check-up run: it visits an object, a container or every open container, asks each visited
// object to check itself (CheckUp), collects what those checks record (certificates, warnings,
// severe errors and tolerated errors, the "PotDeVin"), then sorts the reports and removes the
// duplicates. The static services decide when the explicit and completion check-ups run
// (environment variable KORMK_CHECKUP, the current check behaviour) and what follows them.
class KORMK_CHECKUP
{
public:
  enum KindOfEvent : int
  {
    CertificateEvent = 0,
    ErrorEvent = 1,
    WarningEvent = 2
  };

  // Recording level of a run, and selection of GetReportOn.
  enum KindOfReport : int
  {
    Errors = 0,
    Certificates = 1,
    Everything = 2,
    ErrorsAndWarnings = 3,
    Warnings = 4,
    ToleratedErrors = 5
  };

  // Objects a container run visits: the shown objects of the family 0x8000002, or the objects
  // unused by others followed by the container itself.
  enum KindOfScan : int
  {
    ShownObjects = 0,
    UnusedObjects = 1
  };

  explicit KORMK_CHECKUP(const KORString& iOperatorId);
  ~KORMK_CHECKUP();
  KORMK_CHECKUP(const KORMK_CHECKUP&) = delete;
  KORMK_CHECKUP& operator=(const KORMK_CHECKUP&) = delete;

  // Recorders, called by the objects' CheckUp; each does nothing before the first top-level
  // Generate. The other objects (at most 10 kept), the integers (1 to 15, else none) and the texts
  // (1 to 9, else none) are copied.
  void Respect(const KORTOVObject* iObject, const char* iName, int iOtherCount, const KORTOVObject* const* iOthers,
               int iIntegerCount, const int* iIntegers, int iTextCount, const KORString* iTexts);
  void Warning(const KORTOVObject* iObject, const char* iName, const char* iDetail, int iOtherCount,
               const KORTOVObject* const* iOthers, int iIntegerCount, const int* iIntegers, int iTextCount,
               const KORString* iTexts);
  void Offense(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, const char* iName, const char* iDetail,
               int iOtherCount, const KORTOVObject* const* iOthers, int iIntegerCount, const int* iIntegers,
               int iTextCount, const KORString* iTexts, int iTolerated);
  // An error tolerated unless CheckPotDeVin is on.
  void PotDeVin(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, const char* iName,
                const char* iDetail, int iOtherCount, const KORTOVObject* const* iOthers, int iIntegerCount,
                const int* iIntegers, int iTextCount, const KORString* iTexts);
  // An error (a warning for the information types 3 and 4) built from a caught error.
  void ReportError(const KORTOVObject* iObject, const KORTOVObject* iOther, const KORError* iError,
                   KORTOVCheck::Category iCategory, int iTolerated);
  // 1 when the run records certificates.
  int IsWithRespect() const;

  // A run on an object (a null object or a container: a container run with scan 1); iNested 0 starts
  // a new run, 1 adds to the current one. Returns the number of reports.
  int Generate(KORTOVObject* iObject, KindOfReport iLevel, int iNested);
  // A run on a container (null: every open container). Returns the number of reports.
  int Generate(KORTOVContainer* iContainer, KindOfReport iLevel, KindOfScan iScan);

  int NumberOfRepressiveErrors() const;
  int NumberOfErrors() const;
  int NumberOfWarnings() const;
  int GetToleratedCount() const { return _toleratedCount; }
  // A new list (the caller's) of the reports on the object (any object for null) that the selection
  // admits, or null when none does.
  KORListPtrKORMKReport* GetReportOn(const KORTOVObject* iObject, KindOfReport iSelection) const;
  void GetOperatorId(KORString& oOperatorId) const { oOperatorId = _operatorId; }
  const KORListPtrKORMKReport* GetReports() const { return _reports; }
  KORTOVObject* GetMainObject() const { return _mainObject; }

  // The report's message; fills the object count, a new array of its objects (the caller's) and
  // the kind.
  static KORString DecodeParagraph(const KORMKReport* iReport, int& oCount, KORTOVObject**& oObjects,
                                   KindOfEvent& oKind, int iWithObjects);
  // The report's main object with its kind; null (kind untouched) for a report without objects.
  static KORTOVObject* DecodeMainObject(const KORMKReport* iReport, KindOfEvent& oKind);

  // Check-up status: KORMK_CHECKUP read once (0 no check-up, 5 soft check after each, 9 raise on
  // severe errors at completion).
  static int GetDebugStatus();
  static void SetDebugStatus(int iStatus);
  // Completion check-up of an object declared complete by an operator.
  static void IfDebugCompleted(KORTOVObject* iObject, const char* iOperatorName);
  // Explicit check-up; returns the number of severe errors.
  static int Checkup(KORTOVObject* iObject);
  // Delegated checks and viewers of the outside libraries "KORBodyCheck" and "KOR3DControl".
  static void SoftCheck(KORBaseUnknown* iBody, KORMK_CHECKUP* iRun);
  static void View(KORTOVObject* iObject);
  static void Dump(KORTOVObject* iObject);
  static void QuickView(KORMK_CHECKUP* iRun, KORTOVObject* iObject, const char* iText);

protected:
  // Appends the error reports to the index file of the test harness.
  static void log_INDEX(const KORListPtrKORMKReport* iReports);

private:
  void Record(KORMKReport* iReport);
  bool AdmitsWarning() const;
  bool AdmitsError() const;
  // The tolerated value after the check filter; calls the error hooks.
  int FilterTolerated(KORTOVCheck::Category iCategory, const KORTOVObject* iObject, int iTolerated) const;
  void StartRun(KORTOVObject* iMainObject, KindOfReport iLevel);
  void DeleteReports();
  void Simplify();
  void ShowErrors() const;
  void CheckOneContainer(KORTOVContainer* iContainer, KindOfScan iScan, KORTOVObject*& oVisited);
  int CountReports(KindOfEvent iKind, int iToleratedOnly, int iSevereOnly) const;
  void WriteStatistics(const KORTOVObject* iObject) const;

  // Check-up status, -1 until read.
  static int _debugStatus;

  KORTOVObject* _mainObject;
  KindOfReport _level;
  KORListPtrKORMKReport* _reports;
  int _toleratedCount;
  KORString _operatorId;
};

class KORTOVOutput;
// One index line of a report.
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMKReport* iReport);
// The framed summary of a run.
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMK_CHECKUP* iRun);
// Report order: negative, 0 (duplicates) or positive.
int SortKORMKReport(const KORMKReport* iFirst, const KORMKReport* iSecond);

// Empty hooks for a debugger: every severe error, every tolerated error, every warning recorded,
// after a summary with severe errors, and before each object or container is checked.
extern "C" void kormkko();
extern "C" void kormkkowarn();
extern "C" void kormkwarn();
extern "C" void kormkkos();
extern "C" void kormkcheck();

#endif
