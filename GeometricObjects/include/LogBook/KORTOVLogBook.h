#ifndef KORTOVLogBook_h
#define KORTOVLogBook_h

#include "KORString.h"

#include <atomic>

class KORBaseUnknown;
class KORGeometry;
class KORTOVJournalList;
class KORTOVOutput;

// The log book: while it is active, the calls that create geometry and run operators are written, as
// the text of a program that replays them, to the file that "TOVLOGBOOK" names (or that Activate
// gives). A caller brackets its text with BeginItem and CloseItem, so that only the outermost
// recorded call writes. The log book remembers the variable under which each object was declared.
class KORTOVLogBook
{
public:
  // 0: active and idle; 1: inactive, or active inside an item. The first call reads "TOVLOGBOOK".
  static int GetStatus();
  // Starts a new recording into iFile; 0 while a recording is active or an item is open, or
  // without a file name.
  static int Activate(const char* iFile);
  // Closes the file; 0 when already inactive.
  static int Inactivate();
  // Sets 0 or 1 and returns the previous status; other values change nothing.
  static int SetStatus(int iStatus);
  // Ends the program, forgets every declared name and label, and stops.
  static void StopLog();
  // Deletes every label and operator instance of the journal objects.
  static void StopHistory();
  // The replay file, or the modeler's standard output when there is none.
  static KORTOVOutput& GetStream();

  // 1 when the caller opened an item and may write; 0 inside an item or while inactive.
  static int BeginItem();
  // Ends the open item; deletes the journal it is given unless journal is set.
  static void CloseItem(KORTOVJournalList*& ioReport);

  // iPrefix (or "_") followed by the next running number.
  static KORString GetTemporaryId(const char* iPrefix);
  // The container's declared name, "_", the class name without its first three characters and the
  // persistent tag (Fact3_LineTOV12), followed by "_2", "_3" ... when another object was declared
  // under that name; "NULL" for null.
  static KORString GetPersistentId(const KORGeometry* iGeometry);
  // Marks an object declared under iName (a geometry declared without name keeps its persistent name
  // of now).
  static void StoreRef(const KORBaseUnknown* iObject, const char* iName);
  static int IsLogged(const KORBaseUnknown* iObject);
  // The declared name, or the empty text.
  static KORString GetIdFromObj(const KORBaseUnknown* iObject);
  // Forgets an object that goes away.
  static void DeleteRef(KORBaseUnknown* iObject);
  // 1 while the log book keeps names or labels on objects: the objects that go away must be told
  // with DeleteRef.
  static int IsFollowingObjects();

  // The text as it must stand between double quotes in the replay program.
  static KORString EscapeText(const char* iText);
  // The function name of a replay file: its base name without extension, identifier characters only;
  // "KORTOVLogBook" when nothing is left.
  static KORString FunctionName(const char* iFile);

  // Back to the state at load: ends any recording, forgets the status and the running number.
  static void Reset();

  // Attribute key of the labels on geometry; 0 when the history is stopped.
  static int JournalKey;
  // When set, CloseItem keeps the journals it is given.
  static KORTOVJournalList* journal;
  // Prefix of the operator names in replay text.
  static const char* const ReplayString;

private:
  static void Initialize();
  // Initialises once while the status is 2; callers wait for a first initialisation to end.
  static void InitializeWhenNeeded();
  static void Start(const char* iFile, bool iActivation);
  static void WriteHeader(const char* iFile, bool iActivation);
  static void DeleteRegistry();

  static std::atomic<int> _Status;
  static KORTOVOutput* _Stream;
  static int _TemporaryCount;
  static bool _ItemOpen;
};

// Stays null: the journal callers hand to CloseItem when they have none.
extern KORTOVJournalList* addrnull;

#endif
