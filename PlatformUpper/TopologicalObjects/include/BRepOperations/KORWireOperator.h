#ifndef KORWireOperator_h
#define KORWireOperator_h

class KORBRepBody;
class KORBRepFactory;
class KORLine;
class KORTOVJournalList;

// Makes a wire body of one line edge between the points of a line at its limits (MakeWire). Run
// raises KORInputError for a null line or one whose limits give no finite, distinct end points, and
// makes nothing then.
class KORWireOperator
{
public:
  KORWireOperator(KORBRepFactory& iFactory, const KORLine* iLine, KORTOVJournalList* iJournal = nullptr);
  ~KORWireOperator();
  KORWireOperator(const KORWireOperator&) = delete;
  KORWireOperator& operator=(const KORWireOperator&) = delete;

  void Run();
  // The body made by Run, handed over once: the caller holds its reference. Null before Run.
  KORBRepBody* GetResult();

private:
  KORBRepFactory& _factory;
  const KORLine* _line;
  KORTOVJournalList* _journal;
  KORBRepBody* _result = nullptr;
};

#endif
