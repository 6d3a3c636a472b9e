#ifndef KORBrpTraces_h
#define KORBrpTraces_h

class KORBrpOStream;

// The trace switch of the naming graph, read from KORBRPTRACE when the library is loaded.
class KORBrpTraces
{
public:
  static long On;
  static long Decalage;
  static KORBrpOStream* Output;

  static long Init();
  static void Decale();
};

// Entry and exit lines of a traced operation ("--> name", "<-- name"), one space deeper per level.
class KORBrpTraceScope
{
public:
  explicit KORBrpTraceScope(const char* iName);
  ~KORBrpTraceScope();
  KORBrpTraceScope(const KORBrpTraceScope&) = delete;
  KORBrpTraceScope& operator=(const KORBrpTraceScope&) = delete;

private:
  const char* _name;
};

// An intermediate trace line, indented; nothing when traces are off.
void KORBrpTraceLine(const char* iText);

#endif
