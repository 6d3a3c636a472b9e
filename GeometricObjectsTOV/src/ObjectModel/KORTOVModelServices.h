#ifndef KORTOVModelServices_h
#define KORTOVModelServices_h

class KORBaseUnknown;
class KORCloneManager;
class KORTransfoManager;
class KORMK_CHECKUP;
class KORTOVObject;
class KORTOVOutput;

// What the object model asks of services that live elsewhere: the debug facade, the reference
// tracer, the log book and journal lists of the modeler services, the check-up run, the class
// table of the stream. Each entry starts as the plain behaviour of a process where the service is
// off (no events on implicit objects, no tracing, no log book, no open journal list); the library
// that brings a service installs its own entry when it is loaded.
struct KORTOVModelServices
{
  // Debug facade switches and texts.
  static int (*EventsOnImplicit)();
  static int (*XotOutputOn)();
  static void (*PrintCallStack)(const char* iTitle, KORTOVOutput& oOutput);
  static int (*CheckUpwardLinksTemporaryChange)(int iOn);

  // Reference tracer.
  static void (*PrintAddRef)(KORTOVObject* iObject, long iCount);
  static void (*PrintRelease)(KORTOVObject* iObject, long iCount);
  static void (*PrintTOVAddRef)(KORTOVObject* iObject, long iCount, unsigned long iIncrement);
  static void (*PrintTOVRelease)(KORTOVObject* iObject, long iCount, unsigned long iDecrement);
  static void (*StartMlkTracking)(const char* iDirectory, const char* iBaseName, const char* iLeakFile,
                                  const char* iFollowFile);
  static void (*MlkExit)();

  // Object-life debugger: null while its debug status is off. The release answer is non-zero when
  // the release is invalid.
  static void (*LifeAddReference)(KORTOVObject* iObject, KORBaseUnknown* iInterface, KORTOVObject* iDependentImpl,
                                  KORBaseUnknown* iDependent);
  static int (*LifeReleaseReference)(KORTOVObject* iObject, KORBaseUnknown* iInterface,
                                     KORTOVObject* iDependentImpl, KORBaseUnknown* iDependent);

  // Log book and journal lists of the modeler services.
  static int (*JournalKey)();
  static void (*DeleteRef)(KORBaseUnknown* iObject);
  static int (*NbJournalListsOpened)();

  // Check-up run.
  static void (*IfDebugCompleted)(KORTOVObject* iObject, const char* iText);
  static int (*Checkup)(KORTOVObject* iObject);
  // Reports of the container check-up (category 1), with their integer values.
  static void (*Offense)(KORMK_CHECKUP* iRun, int iCategory, const KORTOVObject* iObject, const char* iKey,
                         const char* iLabel, int iCount, const long* iValues);
  static void (*Respect)(KORMK_CHECKUP* iRun, const KORTOVObject* iObject, const char* iKey, int iCount,
                         const long* iValues);
  static void (*PotDeVin)(KORMK_CHECKUP* iRun, int iCategory, const KORTOVObject* iObject, const char* iKey,
                          const char* iLabel, int iCount, const long* iValues);

  // Class name of a persistent type number; null when unknown (the object's own class name is
  // printed then).
  static const char* (*ClassNameOfType)(int iType);

  // A transformation manager in its clone-manager role.
  static KORCloneManager* (*CloneRoleOf)(KORTransfoManager& iManager);

  // Sampler of the memory manager.
  static void (*EventForSample)(const char* iText);
};

#endif
