#ifndef KORMK_NTOV_h
#define KORMK_NTOV_h

class KORGeometry;
class KORListPtrKORGeometry;
class KORMKDumpOneLine;
class KORTrace;

// Automatic saving of operator inputs, to replay an operator later. The implementation comes from the
// topology library, whose entry "KORMK_NTOV_INIT" is called on the first request. Saving is on when
// the environment variable KORMK_NTOV names a writable directory; KORMK_NTOV_ALL asks for distinct
// file names and KORMK_NTOV_OP restricts the saving to operator names that contain its value.
class KORMK_NTOV
{
public:
  virtual void DoSave(KORGeometry** iGeometries, const char* iText, const KORMKDumpOneLine* iDumper) = 0;
  virtual void DoSave(KORListPtrKORGeometry& iGeometries, const char* iText, const KORMKDumpOneLine* iDumper) = 0;
  virtual void DoSave(KORGeometry* iFirst, KORGeometry* iSecond, const char* iText,
                      const KORMKDumpOneLine* iDumper) = 0;
  virtual void DoSaveFederator(KORGeometry* iFirst, KORGeometry* iSecond, KORListPtrKORGeometry& iGeometries,
                               const char* iText, const KORMKDumpOneLine* iDumper) = 0;
  virtual ~KORMK_NTOV();

  KORMK_NTOV(const KORMK_NTOV&) = delete;
  KORMK_NTOV& operator=(const KORMK_NTOV&) = delete;

  // The implementation when saving is granted for that operator name, else null. The name
  // "KORTOVDebug" is always answered with the implementation (when there is one).
  static const KORMK_NTOV* GetDebug(const char* iName);

  static void Save(const char* iOperatorName, KORGeometry* iFirst, KORGeometry* iSecond, const char* iText,
                   const KORMKDumpOneLine* iDumper);
  static void Save(const char* iOperatorName, KORListPtrKORGeometry& iGeometries, const char* iText,
                   const KORMKDumpOneLine* iDumper);
  static void Save(const char* iOperatorName, KORGeometry** iGeometries, const char* iText,
                   const KORMKDumpOneLine* iDumper);
  static void SaveFederator(const char* iOperatorName, KORGeometry* iFirst, KORGeometry* iSecond,
                            KORListPtrKORGeometry& iGeometries, const char* iText, const KORMKDumpOneLine* iDumper);

  // 1 when saving was on, else 0; then switches it on (iOn non-zero) or off.
  static int TemporaryDesactivate(int iOn);

  static KORMK_NTOV* _TheImplementation;
  static int _InitialisationDone;
  static KORTrace* _KORMK_NTOV;
  static char* _OutputDirectory;
  static int _SaveWithDistintName;
  static char* _OperandFilter;
  static constexpr int CurrentOperatorSize = 512;
  // Name of the operator being saved (a bounded copy).
  static char _CurrentOperator[CurrentOperatorSize];
  static int _NumberOfSaveDone;

protected:
  // Registers the implementation and reads the switches.
  KORMK_NTOV();
};

// Empty hook called each time an automatic save is granted, for a debugger to stop there.
extern "C" void kormkntov();

#endif
