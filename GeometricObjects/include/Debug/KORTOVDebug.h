#ifndef KORTOVDebug_h
#define KORTOVDebug_h

#include <iosfwd>

class KORBaseUnknown;
class KORCell;
class KORGeoFactory;
class KORITOVContainer;
class KORITOVObject;
class KORTOVDebugLocal;
class KORTOVOutput;
class KORTOVStream;
class KORTOVVersionDefinition;

// The facade through which this library reaches the modeler implementation as a whole: container
// creation, loading, saving and closing, debug colours and visibility, and the checks that only the
// implementation can make. The implementation is registered at run time by the topology library (its
// entry "KORMK_NTOV_INIT", looked up once on the first use). Every static operation forwards to the
// implementation's virtual of the same name prefixed with Do; without an implementation, operations with
// a result answer 0 or null (kormkitf its argument) and the others do nothing.
class KORTOVDebug
{
public:
  virtual void DoPutColor(KORITOVObject* iObject, int iRed, int iGreen, int iBlue) = 0;
  virtual void DoShow(KORITOVObject* iObject) = 0;
  virtual void DoNoShow(KORITOVObject* iObject) = 0;
  virtual int DoIsNoShow(const KORITOVObject* iObject) = 0;
  virtual void DoDump(const KORITOVObject* iObject, KORTOVOutput& oOutput) = 0;
  virtual int DoGetColor(const KORITOVObject* iObject, int& oRed, int& oGreen, int& oBlue) = 0;
  virtual void DoSave(const KORGeoFactory* iFactory, const char* iName, int iMode) = 0;
  virtual void DoLoad(const char* iName, KORGeoFactory*& oFactory) = 0;
  virtual KORGeoFactory* DoKORCreateTOVContainer(double iTolerance) = 0;
  virtual KORGeoFactory* DoKORLoadTOVContainer(std::istream& ioStream,
                                               const KORTOVVersionDefinition** oVersion) = 0;
  virtual KORGeoFactory* DoTOVLoadRootContainer(KORTOVStream& ioStream,
                                                const KORTOVVersionDefinition** oVersion) = 0;
  virtual void DoKORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream) = 0;
  virtual void DoKORCloseTOVContainer(KORGeoFactory* iFactory) = 0;
  virtual int DoCheckUpwardLinksIsOn() = 0;
  virtual int DoCheckUpwardLinksTemporaryChange(int iOn) = 0;
  virtual void DoWriteContainer(KORITOVObject* iObject, const char* iFileName) = 0;
  virtual void DoWriteContainer(KORITOVContainer* iContainer, const char* iFileName) = 0;
  virtual void DoKORTopRibNupletCell(KORCell* iCell, int iMode) = 0;
  virtual KORITOVObject* DoKormkitf(KORITOVObject* iObject) = 0;
  virtual void DoSynchronizeExplicitWithNullUseCount(KORGeoFactory* iFactory) = 0;
  virtual int DoCheckCurveActive() = 0;
  virtual int DoCheckEdgeCurveActive() = 0;
  virtual int DoCheckPOECActive() = 0;
  virtual ~KORTOVDebug();

  KORTOVDebug(const KORTOVDebug&) = delete;
  KORTOVDebug& operator=(const KORTOVDebug&) = delete;

  static void PutColor(KORITOVObject* iObject, int iRed, int iGreen, int iBlue);
  static void Show(KORITOVObject* iObject);
  static void NoShow(KORITOVObject* iObject);
  static int IsNoShow(const KORITOVObject* iObject);
  static void Dump(const KORITOVObject* iObject, KORTOVOutput& oOutput);
  static int GetColor(const KORITOVObject* iObject, int& oRed, int& oGreen, int& oBlue);
  static void Save(const KORGeoFactory* iFactory, const char* iName, int iMode);
  // Sets oFactory to null before anything else.
  static void Load(const char* iName, KORGeoFactory*& oFactory);
  static KORGeoFactory* KORCreateTOVContainer(double iTolerance);
  static KORGeoFactory* KORLoadTOVContainer(std::istream& ioStream, const KORTOVVersionDefinition** oVersion);
  static KORGeoFactory* TOVLoadRootContainer(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion);
  static void KORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream);
  static void KORCloseTOVContainer(KORGeoFactory* iFactory);
  static int CheckUpwardLinksIsOn();
  static int CheckUpwardLinksTemporaryChange(int iOn);
  static void WriteContainer(KORITOVObject* iObject, const char* iFileName);
  static void WriteContainer(KORITOVContainer* iContainer, const char* iFileName);
  static void KORTopRibNupletCell(KORCell* iCell, int iMode);
  static KORITOVObject* kormkitf(KORITOVObject* iObject);
  static void SynchronizeExplicitWithNullUseCount(KORGeoFactory* iFactory);
  static int CheckCurveActive();
  static int CheckEdgeCurveActive();
  static int CheckPOECActive();

  // Implicit objects send modification events while this is on.
  static void ActivateImplicitEvents();
  static void DesactivateImplicitEvents();
  // Prints the activation or deactivation banner on the standard output, then sets TraceOn.
  static void SetTraceLevel(int iLevel);
  // While on, dumps leave out sizes and reference counts.
  static void SetXotStream(int iOn);
  // Writes iTitle and the caller's call stack, each frame after iTitle and " +  "; a stack that
  // passes through a handle operation is summed up by that operation.
  static void PrintCallStack(const char* iTitle, KORTOVOutput& oOutput);

  // The registered implementation, or null; set by the implementation's construction.
  static KORTOVDebug* _NTOV;
  // Modeler trace level, from KORTOVTRACE when the library is loaded.
  static int TraceOn;
  static int EventsOnImplicit;
  static int XotStreamOn;

protected:
  // Registers the implementation and creates the local part.
  KORTOVDebug();
  // Looks the implementation up (loads the topology library on the first call).
  static void FindTOVImplement();

private:
  static KORTOVDebug* Implementation();

  KORTOVDebugLocal* _local;
};

#endif
